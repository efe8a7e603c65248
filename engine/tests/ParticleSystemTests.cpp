/*
 * Checks a particle system through the calls that emit, copy out, write back and trim its live
 * particles, and through their ageing by game time. Particles are told apart by values planted in
 * them, such as a size or colour, so the tests see which ones survived and not only how many.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/tests/EngineTestSupport.h"

namespace fox::engine::testing {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // Member initialisers run after the EngineTest base is built, so the base's set-up is done
    // before this creates an object.
    ParticleSystem* system = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, EmitsAtAPlaceWithAColourUpToTheMaximum) {
    system->set_maxParticles(3);
    system->set_startSize(0.5f);
    system->Emit({Vector3{1, 2, 3}, Color32{10, 20, 30, 40}}, 2);
    // Two are alive and the maximum is 3, so only one of these five is made. It takes the default
    // white, while the first two keep the colour given.
    system->Emit(5);
    EXPECT_EQ(system->particleCount(), 3);
    std::vector<Particle> buffer(8);
    ASSERT_EQ(system->GetParticles(buffer.data(), 8), 3);
    EXPECT_EQ(buffer[0].position, (Vector3{1, 2, 3}));
    EXPECT_EQ(buffer[1].startColor, (Color32{10, 20, 30, 40}));
    EXPECT_FLOAT_EQ(buffer[0].startSize, 0.5f);
    EXPECT_EQ(buffer[2].startColor, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(system->GetParticles(buffer.data(), 1), 1);  // no more than the buffer holds
    system->set_maxParticles(1);
    // Lowering the maximum removes live particles at once, without a step.
    EXPECT_EQ(system->particleCount(), 1);
}

TEST_F(ParticleSystemTest, WrittenParticlesReplaceTheLiveOnesAndNonPositiveLifetimesRemove) {
    system->Emit(3);
    std::vector<Particle> buffer(3);
    system->GetParticles(buffer.data(), 3);
    buffer[0].rotation3D = {0, 90, 0};
    buffer[0].startSize = 2.0f;
    buffer[1].remainingLifetime = -1.0f;
    // Zero counts as dead just like a negative lifetime, so only the first of the three stays.
    buffer[2].remainingLifetime = 0.0f;
    system->SetParticles(buffer.data(), 3);
    ASSERT_EQ(system->particleCount(), 1);
    Particle p;
    system->GetParticles(&p, 1);
    EXPECT_EQ(p.rotation3D, (Vector3{0, 90, 0}));
    EXPECT_FLOAT_EQ(p.startSize, 2.0f);
}

TEST_F(ParticleSystemTest, ParticlesRewrittenInPlaceKeepTheFirstOnesStillAlive) {
    system->Emit(6);
    Particle* live = system->particles();
    // Each size holds the particle's index, which shows below that 0, 2 and 3 remain, in their old
    // order.
    for (int i = 0; i < 6; ++i) live[i].startSize = static_cast<float>(i);
    live[1].remainingLifetime = 0.0f;
    system->KeepParticles(4);  // drops 1 (no lifetime left) and 4, 5 (beyond the count)
    std::vector<Particle> out(8);
    ASSERT_EQ(system->GetParticles(out.data(), 8), 3);
    EXPECT_FLOAT_EQ(out[0].startSize, 0.0f);
    EXPECT_FLOAT_EQ(out[1].startSize, 2.0f);
    EXPECT_FLOAT_EQ(out[2].startSize, 3.0f);
    system->KeepParticles(9);  // more than there are: all stay
    EXPECT_EQ(system->particleCount(), 3);
}

TEST_F(ParticleSystemTest, ParticlesAgeByGameTimeAndExpire) {
    system->set_startLifetime(1.0f);
    system->Emit(2);
    step().RunFor(0.5, 0.1);
    EXPECT_EQ(system->particleCount(), 2);
    // By now 1.1 seconds have passed against a lifetime of 1.
    step().RunFor(0.6, 0.1);
    EXPECT_EQ(system->particleCount(), 0);
}

}  // namespace
}  // namespace fox::engine::testing
