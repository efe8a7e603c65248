/*
 * Checks two ways of keeping one instance of a component. A singleton behaviour registers itself
 * when it is made in play mode, refuses a second one with a logged exception, and frees the place
 * when the registered one is destroyed. The pool host is instead made by asking for it. Instances
 * are destroyed immediately, so the next line already sees the result.
 */
#include <gtest/gtest.h>

#include "core/tests/CoreEngineTest.h"
#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "scene-scripts/singletons/InstancedBehaviour.h"
#include "scene-scripts/singletons/PoolHost.h"
#include "scene-scripts/singletons/SingletonBehaviour.h"

namespace fox::scenescripts {
namespace {

using engine::GameObject;
using engine::Object;

class SoloSingleton final : public SingletonBehaviour<SoloSingleton> {
    FOX_INLINE_CLASS(SoloSingleton, "Tests.SoloSingleton", SingletonBehaviour<SoloSingleton>)
};

class SingletonTest : public core::testing::CoreEngineTest {
protected:
    static SoloSingleton* Make(const char* name) {
        return GameObject::Create(name)->AddComponent<SoloSingleton>();
    }
    // The type name in this text is the one given to FOX_INLINE_CLASS above, so the two have to be
    // changed together.
    static constexpr const char* kSecond =
        "Attempted to register second singleton instance of type Tests.SoloSingleton";
};

TEST_F(SingletonTest, TheFirstStaysRegisteredThroughDisablingAndASecondOneIsRefused) {
    SoloSingleton* first = Make("First");
    EXPECT_EQ(SoloSingleton::Instance(), first);
    first->set_enabled(false);
    first->set_enabled(true);
    EXPECT_EQ(SoloSingleton::Instance(), first);
    // Switching the registered one off and on must not be taken for the arrival of a second one.
    EXPECT_FALSE(log().Contains(kSecond));

    SoloSingleton* second = Make("Second");
    EXPECT_EQ(log().Lines(engine::LogType::Exception).size(), 2u) << "at its creation and its enabling";
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, kSecond));
    EXPECT_EQ(SoloSingleton::Instance(), first);

    // The refused one going leaves the registered one in place.
    Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(SoloSingleton::Instance(), first);
    Object::DestroyImmediate(first->gameObject());
    // Asking for the instance does not create one here, unlike the pool host further down; a new
    // one has to be made to fill the place.
    EXPECT_EQ(SoloSingleton::Instance(), nullptr);
    SoloSingleton* third = Make("Third");
    EXPECT_EQ(SoloSingleton::Instance(), third);
}

TEST_F(SingletonTest, OutsideOfPlayNothingRegisters) {
    engine::Application::Current().SetIsPlaying(false);
    Make("Edited");
    EXPECT_EQ(SoloSingleton::Instance(), nullptr);
    // Play mode is on when a test starts, as the registrations above rely on, so it is put back
    // before the fixture is torn down.
    engine::Application::Current().SetIsPlaying(true);
}

TEST_F(SingletonTest, ThePoolHostIsMadeOnFirstUseAndAgainAfterItWasDestroyed) {
    PoolHost* host = PoolHost::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->gameObject()->name(), "PoolHost");
    EXPECT_EQ(PoolHost::Instance(), host);
    // The two calls have made one host between them, not one each.
    EXPECT_EQ(Object::FindObjectsOfType<PoolHost>().size(), 1u);

    Object::DestroyImmediate(host->gameObject());
    PoolHost* again = PoolHost::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, host);
    EXPECT_EQ(again->gameObject()->name(), "PoolHost");
    EXPECT_EQ(Object::FindObjectsOfType<PoolHost>().size(), 1u);
}

}  // namespace
}  // namespace fox::scenescripts
