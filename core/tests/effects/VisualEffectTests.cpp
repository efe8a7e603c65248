/*
 * Exercises the static effect pool behind VisualEffect in an engine that is stepped by hand. The
 * fixture registers three prefabs whose InitialCacheCount values set how many instances the pool
 * builds, and the tests reach those instances through VisualEffect's static methods. The pool
 * outlives a single test, so the fixture resets it before registering prefabs and again on the way
 * out. Particles age and destroyed objects vanish as frames are stepped, which is why several
 * checks come after step().
 */
#include <gtest/gtest.h>

#include "core/effects/ParticleEffect.h"
#include "core/pools/InitialCacheCount.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace fox::core::testing {
namespace {

// Adds nothing to ParticleEffect but a type of its own, which lets a test ask for the base and
// receive a derived effect, or ask for this type and receive null.
class OtherEffect final : public ParticleEffect {
    FOX_INLINE_CLASS(OtherEffect, "Test.Effects.OtherEffect", ParticleEffect)
};

class VisualEffectTest : public CoreEngineTest {
protected:
    VisualEffectTest() {
        VisualEffect::ResetCache();
        Template("Impact", 3);
        Template("Flash", 2);
        engine().resources().RegisterPrefab("Prefabs/Effects/Other", [](engine::GameObject& root) {
            root.AddComponent<InitialCacheCount>()->Count = 1;
            root.AddComponent<OtherEffect>();
        });
    }
    // Runs before the destructor of CoreEngineTest, so the cache is cleared while the base fixture
    // still exists.
    ~VisualEffectTest() override { VisualEffect::ResetCache(); }

    // The lambda may run after this method has returned, so count is captured by value; a
    // reference would dangle.
    void Template(const std::string& name, int count) {
        engine().resources().RegisterPrefab("Prefabs/Effects/" + name, [count](engine::GameObject& root) {
            engine::GameObject::Create("Particles", root.transform())
                ->AddComponent<engine::ParticleSystem>()
                ->set_startLifetime(0.05f);
            root.AddComponent<InitialCacheCount>()->Count = count;
            root.AddComponent<ParticleEffect>();
        });
    }
    // Idle instances are inactive but still count as children, so this is the number built, not
    // the number playing.
    static int HostChildren() { return VisualEffect::EffectsHost()->transform()->childCount(); }
};

TEST_F(VisualEffectTest, GetEffectHandsOutTheIdleInstanceUntilItPlays) {
    auto* first = VisualEffect::GetEffect<ParticleEffect>("Impact");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "Impact");  // named as the template, no suffix
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // Asking does not reserve an instance: the same idle one comes back until Play makes it busy.
    EXPECT_EQ(VisualEffect::GetEffect<ParticleEffect>("Impact"), first);

    first->Play();
    auto* second = VisualEffect::GetEffect<ParticleEffect>("Impact");
    EXPECT_NE(second, first);  // all busy: one more instance

    EXPECT_EQ(VisualEffect::GetEffect<ParticleEffect>("None"), nullptr);
    EXPECT_EQ(VisualEffect::GetEffect<OtherEffect>("Impact"), nullptr);    // of another type
    EXPECT_NE(VisualEffect::GetEffect<ParticleEffect>("Other"), nullptr);  // a derived one serves

    // The played effect ends with its last particle and is idle again.
    for (int i = 0; i < 20 && first->gameObject()->activeSelf(); ++i) step().Step();
    // The loop gives up after 20 frames, so an effect that never ends fails here instead of
    // hanging the run.
    EXPECT_FALSE(first->gameObject()->activeSelf());
}

TEST_F(VisualEffectTest, InstancesThePlanInBatches) {
    VisualEffect::LoadEffectResources();
    VisualEffect::ConfigurateResourcesForLoad();
    ASSERT_EQ(VisualEffect::DownloadListSize(), 6u);  // 2 + 3 + 1, in load order
    // A batch of 4 from index 0 covers entries 0 to 3 of 6, so work remains and the result is
    // false. From index 4 only two are left, so the next call builds those and returns true.
    EXPECT_FALSE(VisualEffect::InstanceResources(4, 0));
    EXPECT_EQ(HostChildren(), 4);
    EXPECT_TRUE(VisualEffect::InstanceResources(4, 4));
    EXPECT_EQ(HostChildren(), 6);
    EXPECT_TRUE(VisualEffect::InstanceResources(4, 8));  // beyond the plan: nothing more
    EXPECT_EQ(HostChildren(), 6);
    EXPECT_TRUE(VisualEffect::PreWarmed());
    EXPECT_EQ(VisualEffect::GetCachedVfxResourceNames(),
              (std::vector<std::string>{"Flash", "Impact", "Other"}));
    // One effect per template, not per instance: 3 here against 6 children.
    EXPECT_EQ(VisualEffect::EffectsForTextureAndShaderPrewarm().size(), 3u);
    EXPECT_TRUE(VisualEffect::IsInCache("Flash"));
    EXPECT_FALSE(VisualEffect::IsInCache("Smoke"));
}

TEST_F(VisualEffectTest, UnloadDestroysTheInstancesAndAPrewarmBuildsThemAgain) {
    VisualEffect::TryPrewarmSystem();
    engine::GameObject* host = VisualEffect::EffectsHost();
    EXPECT_EQ(host->transform()->childCount(), 6);
    VisualEffect::TryPrewarmSystem();  // pre-warmed: nothing more
    EXPECT_EQ(host->transform()->childCount(), 6);

    VisualEffect::TryUnload();
    // Gives the destruction requested by the unload a frame to take effect before the pool is
    // built again.
    step().Step();
    EXPECT_FALSE(VisualEffect::PreWarmed());
    EXPECT_TRUE(VisualEffect::EffectsForTextureAndShaderPrewarm().empty());

    VisualEffect::TryPrewarmSystem();
    // The host is fetched anew because the pointer from before the unload may no longer be valid.
    engine::GameObject* again = VisualEffect::EffectsHost();
    EXPECT_EQ(again->name(), "Effects");
    EXPECT_EQ(again->transform()->childCount(), 6);
}

TEST_F(VisualEffectTest, APausedEffectsParticlesStayWhereTheyAre) {
    auto* effect = VisualEffect::GetEffect<ParticleEffect>("Impact");
    ASSERT_NE(effect, nullptr);
    engine::ParticleSystem* system = effect->mainParticleSystem();
    system->set_startSpeed(10.0f, 30.0f);
    // Long enough that the particle cannot expire during the few frames stepped below.
    system->set_startLifetime(5.0f);
    EXPECT_FLOAT_EQ(effect->GetParticleSpeed(), 30.0f);  // the constant maximum

    // The two switches are set to opposite values and then swapped, which shows that neither drags
    // the other along.
    effect->ParticleEnabled(false);
    effect->TrailEnabled(true);
    EXPECT_EQ(system->renderMode(), engine::ParticleSystemRenderMode::None);
    EXPECT_TRUE(system->trailsEnabled());
    effect->ParticleEnabled(true);
    effect->TrailEnabled(false);
    EXPECT_EQ(system->renderMode(), engine::ParticleSystemRenderMode::Mesh);
    EXPECT_FALSE(system->trailsEnabled());

    effect->Play();
    step().Step();
    step().Step();
    engine::Particle flying{};
    // Must be fatal: without a particle, flying would keep its zeroed fields and the next check
    // would say nothing about motion.
    ASSERT_EQ(system->GetParticles(&flying, 1), 1);
    EXPECT_GT(flying.position.z, 0.0f);  // flies along the effect's forward axis at the middle speed

    effect->Pause();
    EXPECT_EQ(effect->ParticlesAlive(), 1);
    engine::Particle paused{};
    system->GetParticles(&paused, 1);
    for (int i = 0; i < 5; ++i) step().Step();
    engine::Particle later{};
    ASSERT_EQ(system->GetParticles(&later, 1), 1);
    EXPECT_FLOAT_EQ(later.position.z, paused.position.z);
    EXPECT_LT(later.remainingLifetime, paused.remainingLifetime);  // still ageing
}

}  // namespace
}  // namespace fox::core::testing
