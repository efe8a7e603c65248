/*
 * Checks a holder that keeps one panel set per path string, from adding and lookup to unloading,
 * and how it copes with sets destroyed behind its back. The fixture owns a fresh holder for each
 * test, and the outcomes are read through lookups and the engine log.
 */
#include <gtest/gtest.h>

#include "core/tests/CoreEngineTest.h"
#include "core/ui/UIHolderService.h"

namespace fox::core::testing {
namespace {

class UIHolderServiceTest : public CoreEngineTest {
protected:
    PanelsContainer* MakeSet(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<PanelsContainer>();
    }
    UIHolderService holder;
};

TEST_F(UIHolderServiceTest, KeepsTheFirstSetOfAPathAndUnloadDestroysIt) {
    PanelsContainer* first = MakeSet("First");
    holder.AddUI("Prefabs/UI/Builds/MenuCanvas", first);
    // The rejected set only causes an error entry; the lookup below still returns the first one.
    holder.AddUI("Prefabs/UI/Builds/MenuCanvas", MakeSet("Second"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Already have UI -=Prefabs/UI/Builds/MenuCanvas=-"));
    PanelsContainer* held = nullptr;
    ASSERT_TRUE(holder.TryGetUI("Prefabs/UI/Builds/MenuCanvas", held));
    EXPECT_EQ(held, first);
    EXPECT_FALSE(holder.TryGetUI("Prefabs/UI/Builds/GameCanvas", held));
    EXPECT_EQ(held, nullptr);

    // Taken before the unload, because this reference turns false once the object is destroyed,
    // while the raw pointer would dangle.
    engine::Ref<engine::GameObject> object(first->gameObject());
    holder.UnloadUI("Prefabs/UI/Builds/MenuCanvas");
    step().Step();
    EXPECT_FALSE(object);
    EXPECT_FALSE(holder.TryGetUI("Prefabs/UI/Builds/MenuCanvas", held));

    // Cleared so that the match below can only come from the second unload.
    log().Clear();
    holder.UnloadUI("Prefabs/UI/Builds/MenuCanvas");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Dont have UI -=Prefabs/UI/Builds/MenuCanvas=-"));
}

TEST_F(UIHolderServiceTest, ASetTheEngineDestroyedIsNoLongerHeld) {
    PanelsContainer* first = MakeSet("First");
    holder.AddUI("Canvas", first);
    // Bypasses the holder, so its entry now refers to a dead object; the path must count as free
    // again.
    engine::Object::DestroyImmediate(first->gameObject());
    PanelsContainer* held = nullptr;
    EXPECT_FALSE(holder.TryGetUI("Canvas", held));
    PanelsContainer* second = MakeSet("Second");
    holder.AddUI("Canvas", second);
    ASSERT_TRUE(holder.TryGetUI("Canvas", held));
    EXPECT_EQ(held, second);
}

}  // namespace
}  // namespace fox::core::testing
