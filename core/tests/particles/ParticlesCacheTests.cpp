/*
 * Drives a ParticlesCache through the test engine: proxies ask it for a named particle system,
 * enabling one adds a reference to that system's entry, and a frame then brings the live particles
 * in line with the references. The fixture sets up one cache with one system, Sparks, and puts it
 * in the container where proxies find it. Tests enable, disable, move or turn proxies, run frames
 * with step().Step() and read the particles back. The number of frames matters, because a disabled
 * proxy's reference can outlast the first one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/di/EngineObjectPtr.h"
#include "core/particles/ParticlesCache.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/math/Quaternion.h"

namespace fox::core::testing {
namespace {

class ParticlesCacheTest : public CoreEngineTest {
protected:
    ParticlesCacheTest() {
        auto* root = engine::GameObject::Create("Cache");
        root->SetActive(false);  // set up once its systems are there
        sparks =
            engine::GameObject::Create("Sparks", root->transform())->AddComponent<engine::ParticleSystem>();
        // A non-zero offset lets the first test see that the set-up moves the system back to the
        // origin.
        sparks->transform()->set_localPosition({5, 0, 0});
        // Long enough that no particle dies of age within the few frames a test runs, so a drop in
        // the count comes from the cache.
        sparks->set_startLifetime(1000.0f);
        cache = root->AddComponent<ParticlesCache>();
        root->SetActive(true);
        container().RegisterInstance<ParticlesCache>(ShareEngineObject(cache));
    }

    // The object stays inactive until its position and system name are set, because enabling the
    // proxy is what makes it look up the system. Pass enable as false to fill in further fields
    // first; the caller then activates the object itself.
    template <class P = ParticlesCacheProxy>
    P* Proxy(const std::string& system, engine::Vector3 at, bool enable = true) {
        auto* go = engine::GameObject::Create("Effect");
        go->SetActive(false);
        go->transform()->set_position(at);
        auto* proxy = go->AddComponent<P>();
        proxy->ParticleSystemName = system;
        if (enable) go->SetActive(true);
        return proxy;
    }
    std::vector<engine::Particle> Live() const {
        std::vector<engine::Particle> out(static_cast<std::size_t>(sparks->particleCount()));
        sparks->GetParticles(out.data(), static_cast<int>(out.size()));
        return out;
    }

    engine::ParticleSystem* sparks = nullptr;
    ParticlesCache* cache = nullptr;
};

TEST_F(ParticlesCacheTest, EachProxyOwnsAParticleThatFollowsIt) {
    EXPECT_EQ(sparks->transform()->localPosition(), (engine::Vector3{}));  // reset by the set-up
    auto* a = Proxy("Sparks", {1, 0, 0});
    auto* b = Proxy("Sparks", {2, 0, 0});
    // Set after the proxy was enabled and still found on the particle, so a frame picks up later
    // changes to these fields.
    b->StartColor = {255, 0, 0, 128};
    b->StartSize = 3.0f;
    EXPECT_EQ(a->Cache.get(), cache);  // from the container
    step().Step();
    auto live = Live();
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[1].position, (engine::Vector3{2, 0, 0}));
    EXPECT_EQ(live[1].startColor, (engine::Color32{255, 0, 0, 128}));
    EXPECT_FLOAT_EQ(live[1].startSize, 3.0f);

    a->transform()->set_position({1, 7, 0});
    a->ApplyRotation = true;
    a->transform()->set_rotation(engine::Quaternion::Euler(0, 90, 0));
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);  // a new reference with the rotation flag
    step().Step();
    step().Step();  // the old reference may go one late frame later
    live = Live();
    ASSERT_EQ(live.size(), 2u);
    bool rotated = false;
    for (const auto& p : live) rotated |= p.position.y == 7 && std::abs(p.rotation3D.y - 90.0f) < 1e-3f;
    EXPECT_TRUE(rotated);
}

TEST_F(ParticlesCacheTest, DisablingOneOfTwoLeavesOneParticleAndSurplusParticlesDie) {
    auto* a = Proxy("Sparks", {1, 0, 0});
    Proxy("Sparks", {2, 0, 0});
    step().Step();
    a->gameObject()->SetActive(false);
    step().Step();
    step().Step();
    ASSERT_EQ(Live().size(), 1u);
    EXPECT_EQ(Live()[0].position, (engine::Vector3{2, 0, 0}));
    EXPECT_EQ(cache->Entry("Sparks")->References.size(), 1u);

    sparks->Emit(4);  // more live particles than references
    step().Step();
    EXPECT_EQ(Live().size(), 1u);
}

TEST_F(ParticlesCacheTest, AKilledReferenceMovedIntoAPassedSlotGoesOneLateFrameLater) {
    auto* a = Proxy("Sparks", {1, 0, 0});
    Proxy("Sparks", {2, 0, 0});
    auto* c = Proxy("Sparks", {3, 0, 0});
    step().Step();
    // Slots hold a, b, c. The pass removes a, fills slot 0 with c and carries on from slot 1, so c
    // is not looked at again and two references remain. The next frame finds c in slot 0 and
    // leaves just b.
    a->gameObject()->SetActive(false);
    c->gameObject()->SetActive(false);  // the last one, moved into slot 0
    step().Step();
    EXPECT_EQ(cache->Entry("Sparks")->References.size(), 2u);
    step().Step();
    EXPECT_EQ(cache->Entry("Sparks")->References.size(), 1u);
    EXPECT_EQ(Live().size(), 1u);
}

// The late frame looks for kills a block of references at a time: kills anywhere in a long list, the
// first and the last included, go as in a short one, and the particles follow the references left.
TEST_F(ParticlesCacheTest, KillsAnywhereInALongListGoAndTheRestKeepTheirParticles) {
    std::vector<ParticlesCacheProxy*> proxies;
    // The x position equals the index, so the positions left at the end tell which proxies
    // survived.
    for (int i = 0; i < 21; ++i) proxies.push_back(Proxy("Sparks", {static_cast<float>(i), 0, 0}));
    step().Step();
    ASSERT_EQ(Live().size(), 21u);
    for (int i : {0, 9, 15, 20}) proxies[static_cast<std::size_t>(i)]->gameObject()->SetActive(false);
    step().Step();
    step().Step();  // a kill moved into a passed slot goes a late frame later
    EXPECT_EQ(cache->Entry("Sparks")->References.size(), 17u);
    const auto live = Live();
    ASSERT_EQ(live.size(), 17u);
    // Removal fills gaps from the end of the list, so the original order is lost; sorting makes
    // the comparison independent of it.
    std::vector<float> xs;
    for (const auto& p : live) xs.push_back(p.position.x);
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 16, 17, 18, 19}));
}

TEST_F(ParticlesCacheTest, AnUnknownSystemIsAnErrorAndTheProxyStaysIdle) {
    auto* proxy = Proxy("Smoke", {0, 0, 0});
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Cache doesn't contain Smoke"));
    EXPECT_EQ(proxy->Reference(), nullptr);
    step().Step();
    EXPECT_EQ(sparks->particleCount(), 0);
}

TEST_F(ParticlesCacheTest, AnAngleDependentProxyFacingAwayUsesTheCurveAtZero) {
    auto stack = std::make_shared<CameraStack>();
    container().RegisterInstance<CameraStack>(stack);
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    stack->Push(camera);  // looks along +z
    auto* proxy = Proxy<ParticlesCacheProxyAngleDependent>("Sparks", {0, 0, 4}, false);
    proxy->Curve = engine::AnimationCurve::Linear(0.0f, 0.25f, 1.0f, 1.0f);
    proxy->StartSize = 2.0f;
    proxy->StartColor = {10, 20, 30, 255};
    proxy->gameObject()->SetActive(true);  // faces +z too: away from the camera
    step().Step();
    auto live = Live();
    ASSERT_EQ(live.size(), 1u);
    // The curve at 0 gives 0.25: alpha is 255 * 0.25 = 63.75, rounded to 64, and size is 2 * 0.25
    // = 0.5. Red, green and blue are not scaled.
    EXPECT_EQ(live[0].startColor, (engine::Color32{10, 20, 30, 64}));
    EXPECT_FLOAT_EQ(live[0].startSize, 0.5f);

    // Facing the camera reads the curve at 1, which gives the full alpha and size. The proxy is
    // not enabled again, so the factor follows its rotation from frame to frame.
    proxy->transform()->set_rotation(engine::Quaternion::Euler(0, 180, 0));  // towards the camera
    step().Step();
    EXPECT_EQ(Live()[0].startColor.a, 255);
    EXPECT_FLOAT_EQ(Live()[0].startSize, 2.0f);
}

TEST_F(ParticlesCacheTest, ALaterChildWithTheSameNameIsTheOneUsed) {
    auto* root = engine::GameObject::Create("Other");
    root->SetActive(false);
    engine::GameObject::Create("Dup", root->transform())->AddComponent<engine::ParticleSystem>();
    auto* second =
        engine::GameObject::Create("Dup", root->transform())->AddComponent<engine::ParticleSystem>();
    auto* other = root->AddComponent<ParticlesCache>();
    root->SetActive(true);
    EXPECT_EQ(other->Entry("Dup")->System.get(), second);
    // Goes straight to the cache without a proxy; the particle counts at once, with no frame in
    // between.
    EXPECT_NE(other->AddParticle("Dup", {}, {}, false, {}), nullptr);
    EXPECT_EQ(second->particleCount(), 1);
}

TEST_F(ParticlesCacheTest, ACopiedCacheSetsItselfUpAndLeavesTheOriginalsReferencesAlone) {
    auto* proxy = Proxy("Sparks", {1, 0, 0});
    auto* copy = engine::Object::Instantiate(cache->gameObject());
    auto* copied = copy->GetComponent<ParticlesCache>();
    ASSERT_NE(copied->Entry("Sparks"), nullptr);
    EXPECT_TRUE(copied->Entry("Sparks")->References.empty());
    // Destroys the copy at once, so its teardown has run before the check that the proxy's
    // reference is still alive.
    engine::Object::DestroyImmediate(copy);
    EXPECT_NE(proxy->Reference()->get(), nullptr);
}

}  // namespace
}  // namespace fox::core::testing
