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
    Vector3 velocity;  // world units a second
};

// How particles are drawn, numbered as the engine numbers it; None keeps simulating them unseen.
enum class ParticleSystemRenderMode {
    Billboard = 0,
    Stretch = 1,
    HorizontalBillboard = 2,
    VerticalBillboard = 3,
    Mesh = 4,
    None = 5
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

    // The start speed's constant range; a particle emitted from the source takes a speed within it.
    float startSpeedMin() const { return start_speed_min_; }
    float startSpeedMax() const { return start_speed_max_; }
    void set_startSpeed(float min, float max) {
        start_speed_min_ = min;
        start_speed_max_ = max;
    }
    void set_startSpeed(float speed) { set_startSpeed(speed, speed); }
    // The trail module and the renderer's mode: state for whoever draws.
    bool trailsEnabled() const { return trails_enabled_; }
    void set_trailsEnabled(bool value) { trails_enabled_ = value; }
    ParticleSystemRenderMode renderMode() const { return render_mode_; }
    void set_renderMode(ParticleSystemRenderMode mode) { render_mode_ = mode; }
    // The emission cone's angle (degrees) and the shape's scale.
    float shapeAngle() const { return shape_angle_; }
    void set_shapeAngle(float degrees) { shape_angle_ = degrees; }
    const Vector3& shapeScale() const { return shape_scale_; }
    void set_shapeScale(const Vector3& scale) { shape_scale_ = scale; }

    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Emits at the given place and colour; particles beyond the maximum are not made.
    void Emit(const EmitParams& params, int count);
    void Emit(int count) { Emit(EmitParams{}, count); }
    // Emits from the system's own place along its forward axis, each at a speed of the start range
    // (evenly spread over it, the range's middle for one).
    void EmitFromSource(int count);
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

    // The emission module's switch, as effects turn their emission on and off: state for whoever
    // emits; the particles alive stay either way.
    bool emissionEnabled() const { return emission_enabled_; }
    void set_emissionEnabled(bool value) { emission_enabled_ = value; }

    // Ages and moves every particle by `dt` seconds, dropping the expired ones; Update does it by
    // game time.
    void Simulate(float dt);
    void Update() override;

private:
    std::vector<Particle> particles_;
    int max_particles_ = 1000;
    float start_lifetime_ = 5.0f;
    float start_size_ = 1.0f;
    float start_speed_min_ = 0.0f;
    float start_speed_max_ = 0.0f;
    float shape_angle_ = 25.0f;
    Vector3 shape_scale_{1, 1, 1};
    ParticleSystemRenderMode render_mode_ = ParticleSystemRenderMode::Billboard;
    bool trails_enabled_ = false;
    bool is_playing_ = true;
    bool emission_enabled_ = true;
};

}  // namespace fox::engine
