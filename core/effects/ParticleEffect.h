#pragma once

#include <vector>

#include "core/effects/VisualEffect.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace fox::core {

// An effect that plays the particle systems of its object and ends, deactivating itself, when the
// last particle is gone.
class ParticleEffect : public VisualEffect {
    FOX_CLASS(ParticleEffect, "Tools.VisualEffects.ParticleEffect", VisualEffect)

public:
    void Stop() override;
    void SetLifeTime(float lifetime);
    // Whether the particles are drawn (they are simulated either way).
    void ParticleEnabled(bool enabled);
    void TrailEnabled(bool enabled);
    // Stops the live particles where they are for the rest of their lifetime.
    void Pause();
    // The start speed's constant maximum.
    float GetParticleSpeed() const;
    int ParticlesAlive() const { return _ParticlesAlive; }
    engine::ParticleSystem* mainParticleSystem() const;

protected:
    engine::Coroutine PlayTask() override;
    virtual void OnParticleEffectStarted() {}
    virtual void OnParticleEffectStopped() {}
    virtual void OnParticleEffectComplete() {}

private:
    bool AnyAlive() const;

    std::vector<engine::Particle> _Particles;
    int _ParticlesAlive = 0;
};

// An effect that emits exactly one particle of its main system per play and stays active.
class SingleParticleEffect : public VisualEffect {
    FOX_CLASS(SingleParticleEffect, "Tools.VisualEffects.SingleParticleEffect", VisualEffect)

public:
    void Play() override;

protected:
    engine::Coroutine PlayTask() override;
};

}  // namespace fox::core
