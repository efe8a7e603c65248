#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::engine {

// One live particle as scripts read and write it. A remaining lifetime at or below zero removes it.
struct Particle {
    Vector3 position;
    Color32 startColor{255, 255, 255, 255};
    float startSize = 1.0f;
    Vector3 rotation3D;  // Euler angles in degrees
    float remainingLifetime = 0.0f;
};

// A particle system without drawing: live particles as readable state, emitted by scripts, aged by
// game time every frame and dropped when their lifetime runs out or the system is full.
class ParticleSystem final : public MonoBehaviour {
    FOX_CLASS(ParticleSystem, "Engine.ParticleSystem", MonoBehaviour)
public:
    struct EmitParams {
        Vector3 position;
        Color32 startColor{255, 255, 255, 255};
    };

    int maxParticles() const { return max_particles_; }
    // Lowering it drops the newest particles beyond the limit.
    void set_maxParticles(int value);
    float startLifetime() const { return start_lifetime_; }
    void set_startLifetime(float seconds) { start_lifetime_ = seconds; }
    float startSize() const { return start_size_; }
    void set_startSize(float size) { start_size_ = size; }

    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Emits at the given place and colour; particles beyond the maximum are not made.
    void Emit(const EmitParams& params, int count);
    void Emit(int count) { Emit(EmitParams{}, count); }
    // Copies up to `size` live particles into `out`, in the system's order; answers how many.
    int GetParticles(Particle* out, int size) const;
    // Replaces the live particles with the first `count` of `in`, leaving out those whose
    // remaining lifetime is not positive.
    void SetParticles(const Particle* in, int count);
    // The live particles for a writer that rewrites them all every frame, in place of a copy out and
    // back; valid until the count changes. A lifetime written at or below zero takes effect at the
    // next KeepParticles, Simulate or SetParticles.
    Particle* particles() { return particles_.data(); }
    // What SetParticles(particles(), count) leaves: the first `count` particles, without those whose
    // remaining lifetime is not positive.
    void KeepParticles(int count);
    void Clear() { particles_.clear(); }

    // Whether it is playing, as scripts start and stop it (from its creation on by default). The
    // particles alive stay when it stops; scripts emit, so nothing else follows from the flag.
    bool isPlaying() const { return is_playing_; }
    void Play() { is_playing_ = true; }
    void Stop() { is_playing_ = false; }

    // Ages every particle by `dt` seconds, dropping the expired ones; Update does it by game time.
    void Simulate(float dt);
    void Update() override;

private:
    std::vector<Particle> particles_;
    int max_particles_ = 1000;
    float start_lifetime_ = 5.0f;
    float start_size_ = 1.0f;
    bool is_playing_ = true;
};

}  // namespace fox::engine
