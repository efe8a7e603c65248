#include "battle/hud/vfx/VfxLifetimeController.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace fox::battle::hud {

namespace {

void PlaceAndPlay(core::ParticleEffect* effect, engine::Vector3 position, engine::Quaternion rotation,
                  float lifetime) {
    effect->transform()->SetPositionAndRotation(position, rotation);
    effect->SetLifeTime(lifetime);
    effect->Play();
}

}  // namespace

void VfxLifetimeController::AddNewBullet(core::ParticleEffect* bullet, core::ParticleEffect* trail,
                                         engine::Vector3 position, engine::Quaternion rotation,
                                         float bulletLifeTime, float trailLifeTime) {
    const float now = engine::Time::time();
    if (bullet) {
        bullet->TrailEnabled(false);
        bullet->ParticleEnabled(true);
        PlaceAndPlay(bullet, position, rotation, bulletLifeTime);
    }
    _BulletParticleLifeTime.push_back(now + bulletLifeTime);
    if (trail) {
        trail->TrailEnabled(true);
        trail->ParticleEnabled(false);
        PlaceAndPlay(trail, position, rotation, trailLifeTime);
    }
    _TrailParticles.emplace_back(trail);
    _TrailLifeTime.push_back(now + trailLifeTime);
}

void VfxLifetimeController::Update() {
    const float now = engine::Time::time();
    // In firing order: a later shot's pause waits for the earlier ones even when it is due.
    while (_StopIndex < _BulletParticleLifeTime.size() && _BulletParticleLifeTime[_StopIndex] < now) {
        if (core::ParticleEffect* trail = _TrailParticles[_StopIndex].get()) trail->Pause();
        ++_StopIndex;
    }
    while (_TrailIndex < _TrailLifeTime.size() && _TrailLifeTime[_TrailIndex] < now) {
        if (core::ParticleEffect* trail = _TrailParticles[_TrailIndex].get()) trail->Stop();
        ++_TrailIndex;
    }
    // Entries both indices have passed are done with, so sustained fire keeps only the live trails
    // rather than every trail since the last quiet moment.
    const std::size_t done = std::min(_StopIndex, _TrailIndex);
    if (done == _TrailParticles.size()) {
        _TrailParticles.clear();
        _BulletParticleLifeTime.clear();
        _TrailLifeTime.clear();
        _StopIndex = _TrailIndex = 0;
        return;
    }
    // A few at a time: shifting the lists for every retired trail would cost more than it keeps.
    if (done < kCompactAt) return;
    const auto drop = static_cast<std::ptrdiff_t>(done);
    _TrailParticles.erase(_TrailParticles.begin(), _TrailParticles.begin() + drop);
    _BulletParticleLifeTime.erase(_BulletParticleLifeTime.begin(), _BulletParticleLifeTime.begin() + drop);
    _TrailLifeTime.erase(_TrailLifeTime.begin(), _TrailLifeTime.begin() + drop);
    _StopIndex -= done;
    _TrailIndex -= done;
}

}  // namespace fox::battle::hud
