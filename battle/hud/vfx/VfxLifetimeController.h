#pragma once

#include <cstddef>
#include <vector>

#include "core/effects/ParticleEffect.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace fox::battle::hud {

// Freezes each bullet trail where its bullet reached the target and retires it shortly after. The
// three lists grow in step, in firing order; times are game time in seconds.
class VfxLifetimeController {
public:
    // Retired entries are dropped once this many have gathered (or all are retired).
    static constexpr std::size_t kCompactAt = 4;

    // Plays the bullet (particles drawn, no trail) and the trail (trail drawn, no particles) from one
    // place: the trail pauses at now + bulletLifeTime and stops at now + trailLifeTime.
    void AddNewBullet(core::ParticleEffect* bullet, core::ParticleEffect* trail, engine::Vector3 position,
                      engine::Quaternion rotation, float bulletLifeTime, float trailLifeTime);
    void Update();

    std::size_t Tracked() const { return _TrailParticles.size(); }
    const std::vector<engine::Ref<core::ParticleEffect>>& TrailParticles() const { return _TrailParticles; }

private:
    std::vector<engine::Ref<core::ParticleEffect>> _TrailParticles;
    std::vector<float> _BulletParticleLifeTime;
    std::vector<float> _TrailLifeTime;
    std::size_t _StopIndex = 0;
    std::size_t _TrailIndex = 0;
};

}  // namespace fox::battle::hud
