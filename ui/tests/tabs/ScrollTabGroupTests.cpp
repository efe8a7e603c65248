/*
 * Tests a scrolling row of tabs and the bar that underlines the selected tab. The first fixture
 * builds a row of five pages with a switch for each, and its tests check both directions:
 * selecting a tab moves the scroll position, and moving the scroll position selects a tab, except
 * while a smooth scroll is under way. The second fixture builds separate tabs with an anchor each
 * and follows the bar frame by frame as it moves between them. Both build their objects inactive
 * and activate them once the references are set.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/tabs/ScrollTabGroup.h"
#include "ui/tabs/TabContainerView.h"
#include "ui/tabs/TabSwitchUnderlined.h"
#include "ui/tests/UiTest.h"

namespace fox::ui::testing {
namespace {

using shared::ShopTabType;

// A 100-wide viewport over a 500-wide row of five pages centred at 50, 150 ... 450: with the page
// placed at the viewport's centre their positions are 0, 0.25, 0.5, 0.75 and 1.
class ScrollTabGroupTest : public UiTest {
protected:
    ScrollTabGroupTest() {
        view_ = engine::GameObject::Create("Shop");
        // Kept inactive until the mappings and positions are complete, so the group does not
        // become active with an empty list.
        view_->SetActive(false);
        view_->AddComponent<engine::RectTransform>()->set_sizeDelta({100, 100});
        auto* row = engine::GameObject::Create("Row", view_->transform());
        content_ = row->AddComponent<engine::RectTransform>();
        // Anchors and pivot sit on the row's left edge, so a page's local x is its distance from
        // that edge.
        content_->set_anchorMin({0, 0.5f});
        content_->set_anchorMax({0, 0.5f});
        content_->set_pivot({0, 0.5f});
        content_->set_sizeDelta({500, 100});
        content_->set_anchoredPosition({0, 0});
        auto* scroll = view_->AddComponent<engine::ScrollRect>();
        scroll->set_content(content_);
        scroll_ = scroll;
        group_ = view_->AddComponent<ScrollTabGroup>();
        // VerticalChests is left out of this list; a later test uses it as the type that no page
        // has.
        const ShopTabType types[] = {ShopTabType::Offers, ShopTabType::Daily, ShopTabType::Chests,
                                     ShopTabType::Soft, ShopTabType::Hard};
        for (int i = 0; i < 5; ++i) {
            auto* page = engine::GameObject::Create("Page", row->transform());
            page->transform()->set_localPosition({50.0f + 100.0f * static_cast<float>(i), 0, 0});
            auto* content = page->AddComponent<TabContent>();
            content->shopTabType = types[i];
            auto* items = engine::GameObject::Create("Items", page->transform());
            items->AddComponent<TabContainerView>();
            engine::GameObject::Create("Item", items->transform());
            auto* button = engine::GameObject::Create("Switch");
            button->AddComponent<engine::Button>();
            switches_.push_back(button->AddComponent<TabSwitch>());
            // The place in this list is the tab index used throughout the tests. The switch stands
            // outside the page's hierarchy, so it can be deactivated without hiding the page.
            group_->TabMappings.push_back({switches_.back(), content});
        }
        // Has to follow the loop, as it works from the pages. A position is the page's centre less
        // half the viewport, over the scrollable width: page 3 gives (350 - 50) / (500 - 100) =
        // 0.75.
        group_->OnRecalculateNomalizedPositions();
        view_->SetActive(true);
        step().Step();
    }

    engine::GameObject* view_ = nullptr;
    engine::RectTransform* content_ = nullptr;
    engine::ScrollRect* scroll_ = nullptr;
    ScrollTabGroup* group_ = nullptr;
    std::vector<TabSwitch*> switches_;
};

TEST_F(ScrollTabGroupTest, SelectingByShopTabTypeScrollsToThePageAndAnUnknownTypeChangesNothing) {
    ASSERT_TRUE(group_->NormalizedPositions);
    EXPECT_EQ(*group_->NormalizedPositions, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    // With true the jump is immediate: the position is checked without a single step in between.
    group_->SetSelectedTab(ShopTabType::Soft, true);
    EXPECT_EQ(group_->CurrentTabIndex(), 3);
    EXPECT_FLOAT_EQ(scroll_->horizontalNormalizedPosition(), 0.75f);

    int changes = 0;
    // Added after the valid selection, so any count could come only from the unknown type.
    group_->OnTabChanged.Add([&] { ++changes; });
    group_->SetSelectedTab(ShopTabType::VerticalChests, true);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(group_->CurrentTabIndex(), 3);
    EXPECT_FLOAT_EQ(scroll_->horizontalNormalizedPosition(), 0.75f);
}

TEST_F(ScrollTabGroupTest, ScrollingByHandSelectsTheNearestActiveTabAndTiesGoLeft) {
    struct Case {
        float position;
        int tab;
    };
    // 0.125 and 0.875 lie midway between two pages and must go to the lower index. 0.6 is 0.1 from
    // page 2 and 0.15 from page 3, so it gives 2.
    for (const Case c : {Case{0.125f, 0}, Case{0.6f, 2}, Case{0.875f, 3}, Case{1.0f, 4}}) {
        scroll_->set_horizontalNormalizedPosition(c.position);
        EXPECT_EQ(group_->CurrentTabIndex(), c.tab) << c.position;
    }
    EXPECT_FALSE(group_->ScrollingToTarget()) << "scrolling by hand never starts a smooth scroll";
    // Tab 1 at 0.25 would be nearest to 0.3, only 0.05 away. With its switch inactive the choice
    // is between tab 0, 0.3 away, and tab 2, 0.2 away.
    switches_[1]->gameObject()->SetActive(false);
    scroll_->set_horizontalNormalizedPosition(0.3f);
    EXPECT_EQ(group_->CurrentTabIndex(), 2) << "the inactive tab is nearer";
    group_->SetFirstActiveTabSelected();
    EXPECT_EQ(group_->CurrentTabIndex(), 0);
}

// On its way from 0 to 1 the row passes tabs 1 to 3. If scroll changes still selected during the
// move, the index would drop back from 4, so it is checked on each frame.
TEST_F(ScrollTabGroupTest, ASmoothScrollKeepsItsSelectionUntilArrivalAndATouchStopsIt) {
    group_->SetSelectedTab(4, false);
    EXPECT_TRUE(group_->ScrollingToTarget());
    int frames = 0;
    // The frame limit ends the loop if the scroll never arrives; the check after it then fails
    // instead of the test hanging.
    while (group_->ScrollingToTarget() && frames < 2000) {
        step().Step();
        EXPECT_EQ(group_->CurrentTabIndex(), 4) << "frame " << frames;
        ++frames;
    }
    EXPECT_FALSE(group_->ScrollingToTarget());
    EXPECT_NEAR(scroll_->horizontalNormalizedPosition(), 1.0f, 0.001f);
    scroll_->set_horizontalNormalizedPosition(0.25f);
    EXPECT_EQ(group_->CurrentTabIndex(), 1) << "after arrival scrolling selects again";

    group_->SetSelectedTab(4, false);
    step().StepFrames(10);
    const float stopped = scroll_->horizontalNormalizedPosition();
    EXPECT_GT(stopped, 0.25f);
    engine::PointerEventData data;
    // This event comes when the pointer goes down, before any drag, so a touch alone must halt the
    // scroll.
    engine::EventSystem::InitializePotentialDrag(view_, data);
    EXPECT_FALSE(group_->ScrollingToTarget());
    step().StepFrames(5);
    // Compared exactly, because a stopped scroll must not creep at all.
    EXPECT_EQ(scroll_->horizontalNormalizedPosition(), stopped);
}

TEST_F(ScrollTabGroupTest, ARowNoWiderThanItsViewportPutsEveryPageAtTheStart) {
    // The scrollable width would now be 80 - 100 = -20, which is no use as a divisor, so the
    // result has to be 0 for each of the five pages.
    content_->set_sizeDelta({80, 100});
    group_->OnRecalculateNomalizedPositions();
    EXPECT_EQ(*group_->NormalizedPositions, (std::vector<float>(5, 0.0f)));
}

class UnderlineTest : public UiTest {
protected:
    // The anchor, not the tab, gives the bar its place and width: x is its world position and
    // width its size before the multiplier. The tab is activated last, when UnderlinedTransform is
    // already set.
    TabSwitchUnderlined* MakeTab(float x, float width) {
        auto* go = engine::GameObject::Create("Tab");
        go->SetActive(false);
        go->AddComponent<engine::Button>();
        auto* tab = go->AddComponent<TabSwitchUnderlined>();
        auto* anchor = engine::GameObject::Create("Anchor", go->transform());
        anchor->AddComponent<engine::RectTransform>()->set_sizeDelta({width, 4});
        anchor->transform()->set_position({x, -20, 0});
        tab->UnderlinedTransform = anchor->AddComponent<TabSwitchUnderlinedTrigger>();
        go->SetActive(true);
        return tab;
    }
};

TEST_F(UnderlineTest, TheBarGlidesToTheSelectedTabFadingNoLowerThanMinAlpha) {
    TabSwitchUnderlined* left = MakeTab(0, 80);
    TabSwitchUnderlined* right = MakeTab(1000, 120);
    auto* barObject = engine::GameObject::Create("Underline");
    barObject->SetActive(false);
    auto* rect = barObject->AddComponent<engine::RectTransform>();
    auto* alpha = barObject->AddComponent<engine::CanvasGroup>();
    auto* bar = barObject->AddComponent<UnderlineTabWidget>();
    bar->TabSwitches = {left, right};
    bar->WidthMultiplier = 0.5f;
    barObject->SetActive(true);
    left->SetSelected(true, true);
    // Long enough for the bar to settle on the left tab, whose width gives 80 * 0.5 = 40.
    step().RunFor(10.0);
    EXPECT_NEAR(rect->rect().width, 40.0f, 1e-3f);

    right->SetSelected(true, false);
    EXPECT_FLOAT_EQ(bar->TargetPosition().x, 1000.0f);
    // Runs a frame with no elapsed time: the target is already at 1000, but the bar must still
    // stand at 0.
    step().Step(0.0);
    EXPECT_NEAR(barObject->transform()->position().x, 0.0f, 1e-3f) << "no time, no move";
    float previous = 0.0f;
    // Each frame may only bring the bar closer or leave it in place, so moving back fails. Alpha
    // stays at or above MinAlpha throughout, and below 1 while the bar is more than 1 unit short
    // of the target.
    for (int frame = 0; frame < 600; ++frame) {
        step().Step();
        const float x = barObject->transform()->position().x;
        EXPECT_GE(x, previous);
        EXPECT_GE(alpha->alpha(), bar->MinAlpha);
        if (x < 1000.0f - 1.0f) {
            EXPECT_LT(alpha->alpha(), 1.0f);
        }
        previous = x;
    }
    EXPECT_NEAR(previous, 1000.0f, 1e-2f);
    EXPECT_NEAR(rect->rect().width, 60.0f, 1e-3f);
    EXPECT_NEAR(alpha->alpha(), 1.0f, 1e-5f);

    // An anchor that changes size draws the bar even to a tab that is not selected.
    left->UnderlinedTransform->GetComponent<engine::RectTransform>()->set_sizeDelta({200, 4});
    // The right tab is still the selected one, yet the target returns to the left anchor at x 0
    // without a step, with a width of 200 * 0.5 = 100.
    EXPECT_FLOAT_EQ(bar->TargetPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(bar->TargetWidth(), 100.0f);
}

}  // namespace
}  // namespace fox::ui::testing
