/*
 * Holds the live particles in one vector, in the order they were emitted. The emit methods append
 * to it up to the maximum, and Simulate ages and moves what is there. Scripts can swap the
 * contents through GetParticles and SetParticles, or write in place and finish with KeepParticles.
 * Removing expired particles keeps the order of the rest.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace fox::engine {

void ParticleSystem::set_maxParticles(int value) {
    max_particles_ = std::max(0, value);
    // Emission appends, so cutting from the back loses the newest. Raising the limit leaves the
    // vector alone.
    if (particleCount() > max_particles_) particles_.resize(static_cast<std::size_t>(max_particles_));
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    // Taken once before the loop, because particleCount grows with each push. With a maximum of
    // 1000 and 998 alive, a count of 5 makes two; a negative count makes none.
    const int room = max_particles_ - particleCount();
    for (int i = 0; i < std::min(count, room); ++i) {
        Particle p;
        p.position = params.position;
        p.startColor = params.startColor;
        p.startSize = start_size_;
        p.remainingLifetime = start_lifetime_;
        particles_.push_back(p);
    }
}

void ParticleSystem::EmitFromSource(int count) {
    const int n = std::min(count, max_particles_ - particleCount());
    if (n <= 0) return;
    const Vector3 from = transform()->position();
    const Vector3 forward = transform()->forward();
    for (int i = 0; i < n; ++i) {
        // Spread over the particles really made, after the cap. Speeds 2 to 6 with n = 3 give 2, 4
        // and 6; a single one gets 4, and its own case avoids dividing by zero.
        const float t = n == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(n - 1);
        Particle p;
        p.position = from;
        p.startSize = start_size_;
        p.remainingLifetime = start_lifetime_;
        p.velocity = forward * (start_speed_min_ + (start_speed_max_ - start_speed_min_) * t);
        particles_.push_back(p);
    }
}

int ParticleSystem::GetParticles(Particle* out, int size) const {
    const int n = std::min(std::max(size, 0), particleCount());
    if (n > 0) std::copy_n(particles_.data(), n, out);
    return n;
}

namespace {

// Whether any of the first `count` particles has run out, without a branch per particle: most
// writes remove nothing.
bool AnyExpired(const Particle* in, int count) {
    // Four separate minimums, joined at the end. Starting at 1 is enough because only the
    // comparison with zero matters, and an empty input answers false.
    float least[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        for (int k = 0; k < 4; ++k) least[k] = std::min(least[k], in[i + k].remainingLifetime);
    }
    for (; i < count; ++i) least[0] = std::min(least[0], in[i].remainingLifetime);
    return !(std::min(std::min(least[0], least[1]), std::min(least[2], least[3])) > 0.0f);
}

}  // namespace

void ParticleSystem::SetParticles(const Particle* in, int count) {
    count = std::min(std::max(count, 0), max_particles_);
    // Sized once to the largest count seen, so a steady writer allocates nothing.
    particles_.resize(static_cast<std::size_t>(count));
    if (!AnyExpired(in, count)) {
        if (count > 0) std::copy_n(in, count, particles_.data());
        return;
    }
    std::size_t kept = 0;
    for (int j = 0; j < count; ++j) {
        // Survivors close up in order: lifetimes 2, 0, 3 leave 2, 3 with kept = 2, and the resize
        // below cuts the leftover tail.
        if (in[j].remainingLifetime > 0.0f) particles_[kept++] = in[j];
    }
    particles_.resize(kept);
}

void ParticleSystem::KeepParticles(int count) {
    // Capped at the current count, so this can shrink the vector but not add particles.
    count = std::min(std::max(count, 0), particleCount());
    particles_.resize(static_cast<std::size_t>(count));
    if (AnyExpired(particles_.data(), count)) {
        std::erase_if(particles_, [](const Particle& p) { return !(p.remainingLifetime > 0.0f); });
    }
}

void ParticleSystem::Simulate(float dt) {
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        p.position = p.position + p.velocity * dt;
    }
    // A particle that lands exactly on zero goes too: 0.5 seconds left and a dt of 0.5 removes it
    // in this call.
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::ParticleSystem)
