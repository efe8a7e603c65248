/*
 * Drives a tab group, its switches and its pages through engine frames and simulated pointer
 * events, and checks which tab, switch and page end up selected or shown. The fixture's helpers
 * build the parts; MakeGroup joins them as mappings whose position is the tab index. A group is on
 * its default tab by the end of its first frame, so tests step once after building it. A recording
 * animation lets them read the alpha a switch was last told to show.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/tabs/TabContainerView.h"
#include "ui/tabs/TabGroup.h"
#include "ui/tabs/TabSwitchAnimation.h"
#include "ui/tests/UiTest.h"

namespace fox::ui::testing {
namespace {

// A switch animation that keeps what it was last told to show.
class RecordingTabAnimation : public TabSwitchAnimation {
    FOX_INLINE_CLASS(RecordingTabAnimation, "Tests.RecordingTabAnimation", TabSwitchAnimation)
public:
    // Starts outside the 0 to 1 range of alpha, so a check for 0 or 1 cannot pass unless
    // SetAnimationValues has been called.
    float shown = -1.0f;

protected:
    void SetAnimationValues(float alpha) override { shown = alpha; }
};

class TabGroupTest : public UiTest {
protected:
    TabSwitch* MakeSwitch(const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::Button>();
        go->AddComponent<RecordingTabAnimation>();
        return go->AddComponent<TabSwitch>();
    }
    // A page whose container holds `items` children, `inactive` of them switched off.
    TabContent* MakeContent(const char* name, int items, int inactive = 0) {
        auto* go = engine::GameObject::Create(name);
        auto* content = go->AddComponent<TabContent>();
        auto* container = engine::GameObject::Create("Items", go->transform());
        container->AddComponent<TabContainerView>();
        for (int i = 0; i < items; ++i) {
            // The first children are the ones switched off: with items 3 and inactive 1, item 0 is
            // off while items 1 and 2 are on.
            engine::GameObject::Create("Item", container->transform())->SetActive(i >= inactive);
        }
        return content;
    }
    TabGroup* MakeGroup(std::vector<TabMapping> mappings, int defaultIndex = 0) {
        auto* go = engine::GameObject::Create("Tabs");
        // The object stays inactive until the mappings, the default index and the handler are in
        // place, so nothing that runs on activation sees a half-built group. The handler captures
        // the fixture, and groups made in one test add to the same changes_ count.
        go->SetActive(false);
        auto* group = go->AddComponent<TabGroup>();
        group->TabMappings = std::move(mappings);
        group->DefaultTabIndex = defaultIndex;
        group->OnTabChanged.Add([this] { ++changes_; });
        go->SetActive(true);
        return group;
    }
    static RecordingTabAnimation* Animation(TabSwitch* s) { return s->GetComponent<RecordingTabAnimation>(); }

    int changes_ = 0;
};

TEST_F(TabGroupTest, ASwitchServingTwoTabsIsSelectedForEitherAndItsClickSelectsTheFirst) {
    TabSwitch* a = MakeSwitch("A");
    TabSwitch* b = MakeSwitch("B");
    TabSwitch* c = MakeSwitch("C");
    TabGroup* group = MakeGroup({{a, MakeContent("0", 1)},
                                 {b, MakeContent("1", 1)},
                                 {c, MakeContent("2", 1)},
                                 {b, MakeContent("3", 1)}});
    step().Step();
    EXPECT_EQ(b->TabIndex, (std::vector<int>{1, 3}));
    EXPECT_EQ(b->Owner.get(), group);
    // Going from tab 1 to tab 3 leaves and enters through the same switch, so b has to stay
    // selected although one of its tabs was just left. The checks follow with no frame between,
    // because true asks for the change without a fade.
    for (int tab : {1, 3}) {
        group->SetSelectedTab(tab, true);
        EXPECT_TRUE(b->Selected) << tab;
        EXPECT_FALSE(a->Selected);
        EXPECT_FALSE(c->Selected);
        EXPECT_EQ(Animation(b)->shown, 1.0f);
        EXPECT_EQ(Animation(a)->shown, 0.0f);
        EXPECT_EQ(group->SelectedTab()->Switch.get(), b);
    }
    engine::PointerEventData data;
    // Tab 3 is current here, and the tap moves to 1, the first entry of b's {1, 3}.
    engine::EventSystem::Tap(b->gameObject(), data);
    EXPECT_EQ(group->CurrentTabIndex(), 1);
    engine::EventSystem::Tap(c->gameObject(), data);
    EXPECT_EQ(group->CurrentTabIndex(), 2);
}

TEST_F(TabGroupTest, PressingAnUnselectedSwitchFadesTowardsOneAndReleasingBack) {
    TabSwitch* a = MakeSwitch("A");
    TabSwitch* b = MakeSwitch("B");
    MakeGroup({{a, MakeContent("0", 1)}, {b, MakeContent("1", 1)}});
    step().Step();
    engine::PointerEventData data;
    engine::EventSystem::PointerDown(b->gameObject(), data);
    // The press sets the target at once; the shown alpha follows over later frames. Closing a
    // quarter of the gap per frame, three frames reach 1 - 0.75^3, about 0.58, which lies strictly
    // between the ends.
    EXPECT_EQ(Animation(b)->TargetAlpha(), 1.0f);
    step().StepFrames(3);
    EXPECT_GT(Animation(b)->shown, 0.0f);
    EXPECT_LT(Animation(b)->shown, 1.0f);
    engine::EventSystem::PointerUp(b->gameObject(), data);
    step().RunFor(1.0);
    EXPECT_EQ(Animation(b)->shown, 0.0f);

    // The selected switch keeps showing its selection whatever the pointer does.
    engine::EventSystem::PointerDown(a->gameObject(), data);
    engine::EventSystem::PointerUp(a->gameObject(), data);
    step().RunFor(1.0);
    EXPECT_EQ(Animation(a)->shown, 1.0f);
    EXPECT_EQ(Animation(a)->TargetAlpha(), 1.0f);
}

TEST_F(TabGroupTest, CheckTabStateShowsOnlySwitchesWhoseContentHasEveryItemActive) {
    struct Case {
        const char* what;
        int items, inactive;
        bool shown;
    };
    const Case cases[] = {
        {"empty container", 0, 0, false},
        {"one inactive item among active ones", 3, 1, false},
        {"all items active", 2, 0, true},
    };
    for (const Case& c : cases) {
        TabSwitch* s = MakeSwitch(c.what);
        MakeGroup({{s, MakeContent(c.what, c.items, c.inactive)}});
        step().Step();
        EXPECT_EQ(s->gameObject()->activeSelf(), c.shown) << c.what;
    }
    // A switch of two tabs stays shown when either has something, in any order.
    TabSwitch* shared = MakeSwitch("Shared");
    TabSwitch* other = MakeSwitch("Other");
    TabContent* page = MakeContent("Page", 0);
    TabGroup* group =
        MakeGroup({{shared, MakeContent("Full", 1)}, {other, page}, {shared, MakeContent("Empty", 0)}});
    step().Step();
    EXPECT_TRUE(shared->gameObject()->activeSelf());
    EXPECT_FALSE(other->gameObject()->activeSelf());
    // Child 0 of the page is the Items container that MakeContent created. The new child gives it
    // one active item, and CheckTabState then reads the containers again and shows the switch.
    engine::GameObject::Create("Item", page->transform()->GetChild(0));
    group->CheckTabState();
    EXPECT_TRUE(other->gameObject()->activeSelf());
}

TEST_F(TabGroupTest, ADampedFadeArrivesWithinASigmaAfterTwentyFiveFramesAndSnaps) {
    // At 15 a second and 60 frames a second each frame closes a quarter of the gap: 0.75^25 < 0.001.
    TabSwitch* s = MakeSwitch("A");
    RecordingTabAnimation* animation = Animation(s);
    auto* page = engine::GameObject::Create("Page");
    page->AddComponent<engine::RectTransform>()->set_anchoredPosition({40, 40});
    auto* group = page->AddComponent<engine::CanvasGroup>();
    auto* fade = page->AddComponent<TabContentCrossFade>();
    step().Step();
    EXPECT_EQ(page->GetComponent<engine::RectTransform>()->anchoredPosition(), engine::Vector2(0, 0));
    animation->Animate(1.0f, false);
    fade->SetSelected(true, false);
    // Starting from a gap of 1, 24 frames leave 0.75^24, about 0.001003, and the 25th leaves about
    // 0.00075. That is why a single frame separates a gap still above AlphaSigma from an exact 1,
    // and why a change to the damping rate or the frame length moves both counts.
    step().StepFrames(24);
    EXPECT_GT(1.0f - animation->shown, TabSwitchAnimation::AlphaSigma);
    EXPECT_GT(1.0f - group->alpha(), TabContentCrossFade::AlphaSigma);
    step().Step();
    EXPECT_EQ(animation->shown, 1.0f);
    EXPECT_EQ(group->alpha(), 1.0f);

    // A content faded out ends with its object off; a fade back switches it on again.
    fade->SetSelected(false, false);
    step().RunFor(1.0);
    EXPECT_FALSE(page->activeSelf());
    fade->SetSelected(true, false);
    EXPECT_TRUE(page->activeSelf());
}

TEST_F(TabGroupTest, AnUntouchedGroupEndsItsFirstFrameOnItsDefaultTabWithOneChange) {
    TabSwitch* a = MakeSwitch("A");
    TabSwitch* b = MakeSwitch("B");
    TabSwitch* c = MakeSwitch("C");
    TabGroup* group =
        MakeGroup({{a, MakeContent("0", 1)}, {b, MakeContent("1", 1)}, {c, MakeContent("2", 1)}}, 2);
    step().Step();
    EXPECT_TRUE(group->Initialized());
    EXPECT_EQ(group->CurrentTabIndex(), 2);
    EXPECT_TRUE(c->Selected);
    EXPECT_FALSE(a->Selected);
    EXPECT_EQ(changes_, 1);

    // A selection before the first frame is kept.
    TabSwitch* d = MakeSwitch("D");
    TabSwitch* e = MakeSwitch("E");
    TabGroup* early = MakeGroup({{d, MakeContent("0", 1)}, {e, MakeContent("1", 1)}}, 0);
    // The choice is made before a frame has run, so the first frame must not put the default index
    // 0 over it.
    early->SetSelectedTab(1, true);
    step().Step();
    EXPECT_EQ(early->CurrentTabIndex(), 1);
    EXPECT_TRUE(e->Selected);
}

}  // namespace
}  // namespace fox::ui::testing
