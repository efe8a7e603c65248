/*
 * Builds a small canvas with one shared panel and two ordinary ones, then checks three build steps
 * on it: merging elements of one name into the shared panel, deleting marked objects, and a full
 * build. The aggregators work in two phases: Validate gathers the marks, and BuildEvents acts on
 * what was gathered, so marks have to be placed before Validate. The fixture's raw pointers refer
 * to components on root or on its children.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelsContainer.h"
#include "engine/scene/GameObject.h"
#include "ui/building/UIBuilder.h"
#include "ui/panels/SharedPanel.h"
#include "ui/tests/UiTest.h"

namespace fox::ui::testing {
namespace {

using engine::GameObject;

class BuildPanel final : public core::Panel {
    FOX_INLINE_CLASS(BuildPanel, "Tests.BuildPanel", core::Panel)
};

class UIBuilderTest : public UiTest {
protected:
    UIBuilderTest() {
        canvas = root->AddComponent<core::PanelsContainer>();
        shared = Add<SharedPanel>("Shared");
        first = Add<BuildPanel>("First");
        second = Add<BuildPanel>("Second");
        sharing = root->AddComponent<SharedBuildEventsAggregator>();
        deleting = root->AddComponent<DeleteOnBuildEventsAggregator>();
    }

    template <class T>
    T* Add(const std::string& name) {
        T* panel = GameObject::Create(name, root->transform())->template AddComponent<T>();
        canvas->AddView(panel);
        return panel;
    }

    // An element marked as shared inside a panel.
    GameObject* Shared(core::Panel* panel, const std::string& name) {
        GameObject* element = GameObject::Create(name, panel->transform());
        element->AddComponent<core::View>();
        element->AddComponent<SharedElementBuildEvent>();
        return element;
    }

    // Initialised before the constructor body runs, so the body can already hang components and
    // panels on it.
    GameObject* root = GameObject::Create("GameCanvas");
    core::PanelsContainer* canvas = nullptr;
    SharedPanel* shared = nullptr;
    BuildPanel* first = nullptr;
    BuildPanel* second = nullptr;
    SharedBuildEventsAggregator* sharing = nullptr;
    DeleteOnBuildEventsAggregator* deleting = nullptr;
};

TEST_F(UIBuilderTest, ElementsOfOneNameBecomeOneElementNamedByEachOfItsPanels) {
    Shared(first, "Wallet");
    Shared(second, "Wallet");
    GameObject* twice = Shared(first, "TopBar");
    twice->AddComponent<SharedElementBuildEvent>();  // marked twice within one panel
    sharing->Validate();
    // Counted per panel, not per mark: first carries three marks and second one, yet there are two
    // entries.
    ASSERT_EQ(sharing->PanelBuildEvents().size(), 2u);
    sharing->BuildEvents(nullptr);

    std::vector<std::string> records;
    for (const auto& view : shared->SharedViews)
        records.push_back(view->Data.View->gameObject()->name() + "@" +
                          view->Data.Panel->gameObject()->name());
    // Records come panel by panel, and by element within a panel; the second mark on TopBar yields
    // a second record for the same panel.
    EXPECT_EQ(records,
              (std::vector<std::string>{"Wallet@First", "TopBar@First", "TopBar@First", "Wallet@Second"}));
    // One wallet survives, below the shared panel, and both of its records name it.
    int wallets = 0;
    for (int i = 0; i < shared->transform()->childCount(); ++i)
        wallets += shared->transform()->GetChild(i)->gameObject()->name() == "Wallet" ? 1 : 0;
    EXPECT_EQ(wallets, 1);
    // Records 0 and 3 are the wallets of First and Second, which must now point to one and the
    // same view.
    EXPECT_EQ(shared->SharedViews[0]->Data.View.get(), shared->SharedViews[3]->Data.View.get());
    EXPECT_EQ(first->transform()->childCount(), 0);
}

TEST_F(UIBuilderTest, TheDeleteBuildRemovesMarkedObjectsAndSkipsGoneOnes) {
    GameObject* a = GameObject::Create("EditorOnlyA", first->transform());
    a->AddComponent<DeleteOnBuildEvent>();
    GameObject* b = GameObject::Create("EditorOnlyB", second->transform());
    b->AddComponent<DeleteOnBuildEvent>();
    deleting->Validate();
    // Destroyed between the two phases, so BuildEvents meets an entry whose object is gone and
    // must still go on to delete b.
    engine::Object::DestroyImmediate(a);
    deleting->BuildEvents(nullptr);
    EXPECT_EQ(first->transform()->childCount(), 0);
    EXPECT_EQ(second->transform()->childCount(), 0);
}

TEST_F(UIBuilderTest, ABuildRunsOnACopyAndLeavesTheTemplate) {
    Shared(first, "Wallet");
    auto* builder = root->AddComponent<UIBuilder>();
    builder->Validate();
    builder->RequestBuild();
    // The wallet has not moved out of its panel and no record was written, unlike after
    // BuildEvents in the first test, which works in place.
    EXPECT_EQ(first->transform()->childCount(), 1);
    EXPECT_TRUE(shared->SharedViews.empty());
}

}  // namespace
}  // namespace fox::ui::testing
