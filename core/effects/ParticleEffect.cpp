#include "core/effects/ParticleEffect.h"

#include "engine/coroutine/YieldInstructions.h"
#include "engine/scene/GameObject.h"

namespace fox::core {

engine::ParticleSystem* ParticleEffect::mainParticleSystem() const {
    return gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
}

bool ParticleEffect::AnyAlive() const {
    for (engine::ParticleSystem* system :
         gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        if (system->particleCount() > 0) return true;
    }
    return false;
}

engine::Coroutine ParticleEffect::PlayTask() {
    // A headless system plays as one burst of a particle per system.
    for (engine::ParticleSystem* system : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        system->Emit(1);
    OnParticleEffectStarted();
    while (AnyAlive()) co_await engine::NextFrame{};
    OnParticleEffectComplete();
    gameObject()->SetActive(false);
}

void ParticleEffect::Stop() {
    OnParticleEffectStopped();
    gameObject()->SetActive(false);
}

void ParticleEffect::SetLifeTime(float lifetime) {
    if (engine::ParticleSystem* system = mainParticleSystem()) system->set_startLifetime(lifetime);
}

void SingleParticleEffect::Play() {
    gameObject()->SetActive(true);
    if (auto* system = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true)) system->Emit(1);
}

engine::Coroutine SingleParticleEffect::PlayTask() {
    co_return;
}

}  // namespace fox::core

FOX_TYPE(fox::core::ParticleEffect)
FOX_TYPE(fox::core::SingleParticleEffect)
