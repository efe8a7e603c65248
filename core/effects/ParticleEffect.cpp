/*
 * Plays the particle systems under an effect's object and lets callers adjust the main one. The
 * play coroutine starts the systems, looks once a frame whether a particle is left, then runs the
 * completion hook and deactivates the object, which makes the instance idle for the effect cache.
 * Stop ends the effect early and runs its own hook instead. The setters, Pause and the speed query
 * work on the system that mainParticleSystem finds, and without one they change nothing.
 */
#include "core/effects/ParticleEffect.h"

#include <algorithm>

#include "engine/coroutine/YieldInstructions.h"
#include "engine/scene/GameObject.h"

namespace fox::core {
namespace {

// The particle systems of `root` and its descendants, inactive ones too, in the order
// GetComponentsInChildren gives them, without the list: a playing effect asks every frame. `f`
// returns false to stop.
template <class F>
void ForEachParticleSystemUnder(const engine::GameObject& root, F&& f) {
    root.ForEachInHierarchy(true, [&f](engine::GameObject* go) {
        for (const auto& component : go->components()) {
            if (auto* system = dynamic_cast<engine::ParticleSystem*>(component.get()); system && !f(*system))
                return false;
        }
        return true;
    });
}

}  // namespace

engine::ParticleSystem* ParticleEffect::mainParticleSystem() const {
    return gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
}

bool ParticleEffect::AnyAlive() const {
    bool alive = false;
    ForEachParticleSystemUnder(*gameObject(), [&alive](engine::ParticleSystem& system) {
        // Overwriting the flag at each visit is enough, because the walk ends at the first system
        // with a particle. With no system at all it stays false.
        alive = system.particleCount() > 0;
        return !alive;
    });
    return alive;
}

engine::Coroutine ParticleEffect::PlayTask() {
    // A headless system plays as one burst of a particle per system, from its own place.
    ForEachParticleSystemUnder(*gameObject(), [](engine::ParticleSystem& system) {
        system.Play();
        system.EmitFromSource(1);
        return true;
    });
    // Runs after the emission and before the first check, so it is called even when nothing was
    // emitted; completion then follows without waiting a frame.
    OnParticleEffectStarted();
    while (AnyAlive()) co_await engine::NextFrame{};
    // The hook comes before the deactivation, so an override still finds the object active.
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

void ParticleEffect::ParticleEnabled(bool enabled) {
    if (engine::ParticleSystem* system = mainParticleSystem())
        system->set_renderMode(enabled ? engine::ParticleSystemRenderMode::Mesh
                                       : engine::ParticleSystemRenderMode::None);
}

void ParticleEffect::TrailEnabled(bool enabled) {
    if (engine::ParticleSystem* system = mainParticleSystem()) system->set_trailsEnabled(enabled);
}

void ParticleEffect::Pause() {
    engine::ParticleSystem* system = mainParticleSystem();
    if (!system) return;
    // Allocated by the first pause and reused by later ones. The floor of 1 leaves the buffer
    // non-empty even for a limit of 0.
    if (_Particles.empty()) _Particles.resize(static_cast<std::size_t>(std::max(system->maxParticles(), 1)));
    _ParticlesAlive = system->GetParticles(_Particles.data(), static_cast<int>(_Particles.size()));
    // Only the first _ParticlesAlive entries were filled by this call, so only they are changed
    // and written back.
    for (int i = 0; i < _ParticlesAlive; ++i) _Particles[static_cast<std::size_t>(i)].velocity = {};
    system->SetParticles(_Particles.data(), _ParticlesAlive);
}

float ParticleEffect::GetParticleSpeed() const {
    engine::ParticleSystem* system = mainParticleSystem();
    return system ? system->startSpeedMax() : 0.0f;
}

void SingleParticleEffect::Play() {
    // Nothing in this class deactivates the object after the emission, so GetEffect's default test
    // sees the instance as busy until Stop or another caller does.
    gameObject()->SetActive(true);
    if (auto* system = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true))
        system->EmitFromSource(1);
}

// Play above starts no coroutine; this body exists because the base declares PlayTask pure
// virtual.
engine::Coroutine SingleParticleEffect::PlayTask() {
    co_return;
}

}  // namespace fox::core

FOX_TYPE(fox::core::ParticleEffect)
FOX_TYPE(fox::core::SingleParticleEffect)
