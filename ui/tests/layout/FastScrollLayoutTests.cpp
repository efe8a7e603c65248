/*
 * Exercises a horizontal list that keeps widgets only for the items in view and reuses them as the
 * content moves. The layout takes its items from InitializeData, sizes the content for all of
 * them, and pops widgets from a pool for the visible range, pushing back those that leave it. Each
 * test item equals its own index, so a widget's number, index and position can be checked against
 * one another. Fields and item count have to be set before Initialize, which builds the list once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/layout/FastScrollHorizontalLayout.h"
#include "ui/tests/UiTest.h"

namespace fox::ui::testing {
namespace {

// A widget that shows one number.
class NumberWidget : public engine::MonoBehaviour, public IFastScrollLayoutWidget {
    FOX_INLINE_CLASS(NumberWidget, "Tests.NumberWidget", engine::MonoBehaviour, IFastScrollLayoutWidget)
public:
    // The -1 marks a widget that has not been filled yet; it can match no real item.
    int shown = -1;
    // Counts the calls of Setup, to tell a refill from a widget left as it was.
    int fills = 0;
    int index = -1;

    bool IsActive() const override { return gameObject()->activeSelf(); }
    engine::RectTransform* RectTransform() const override { return GetComponent<engine::RectTransform>(); }
    int LayoutIndex() const override { return index; }
    void SetLayoutIndex(int value) override { index = value; }
    void Setup(const std::any& data) override {
        // The cast throws if the item is not exactly an int, so wrong data fails the test instead
        // of showing a wrong number.
        shown = std::any_cast<int>(data);
        ++fills;
    }
    float GetHeight() const override { return RectTransform()->rect().height; }
    float GetWidth() const override { return RectTransform()->rect().width; }
};

// Makes widgets on demand (100 x 40) and keeps the pushed ones, switched off, for the next pop.
class NumberWidgetPool : public IFastScrollLayoutWidgetPool {
public:
    // The source is a widget of its own, switched off from the start. Pop does not hand it out and
    // it is not counted in `made`.
    NumberWidgetPool() : source_(Make()) { source_->gameObject()->SetActive(false); }

    void Push(IFastScrollLayoutWidget* widget) override {
        // Valid because the widgets given out by Pop are all of this type.
        auto* w = static_cast<NumberWidget*>(widget);
        w->gameObject()->SetActive(false);
        free_.push_back(w);
    }
    IFastScrollLayoutWidget* Pop() override {
        NumberWidget* w = nullptr;
        if (free_.empty()) {
            w = Make();
            ++made;
        } else {
            // The widget pushed last is reused first. Such a reuse leaves `made` unchanged, which
            // is how the tests detect needless creation.
            w = free_.back();
            free_.pop_back();
        }
        w->gameObject()->SetActive(true);
        return w;
    }
    IFastScrollLayoutWidget* GetSource() override { return source_; }

    int made = 0;

private:
    static NumberWidget* Make() {
        auto* go = engine::GameObject::Create("Widget");
        go->AddComponent<engine::RectTransform>()->set_sizeDelta({100, 40});
        return go->AddComponent<NumberWidget>();
    }

    NumberWidget* source_;
    std::vector<NumberWidget*> free_;
};

class NumberLayout : public FastScrollHorizontalLayout {
    FOX_INLINE_CLASS(NumberLayout, "Tests.NumberLayout", FastScrollHorizontalLayout)
public:
    // Read once the layout is initialized, so it must be set before that.
    int count = 0;

    void InitializeData() override {
        // Adds to the list without clearing it, so a second run would double the items; the test
        // of a repeated Initialize checks the size for this.
        for (int i = 0; i < count; ++i) DataList.emplace_back(i);
    }
};

// A 350-wide viewport with its pivot on its left edge, widgets 100 wide and 10 apart after a left
// padding of 5: five widgets are alive at most.
class FastScrollLayoutTest : public UiTest {
protected:
    NumberLayout* MakeLayout(int count, float paddingDown = 0, float paddingUp = 0) {
        auto* go = engine::GameObject::Create("List");
        // Kept inactive until the fields are set, so that the layout wakes up fully configured.
        go->SetActive(false);
        auto* viewport = go->AddComponent<engine::RectTransform>();
        viewport->set_pivot({0, 0.5f});
        viewport->set_sizeDelta({350, 100});
        auto* row = engine::GameObject::Create("Row", go->transform());
        content_ = row->AddComponent<engine::RectTransform>();
        // Both anchors sit at the same point, so sizeDelta is the content's real size and not a
        // difference from its parent. With the pivot on the left, scrolling right means a negative
        // local x.
        content_->set_anchorMin({0, 0.5f});
        content_->set_anchorMax({0, 0.5f});
        content_->set_pivot({0, 0.5f});
        content_->set_sizeDelta({0, 100});
        scroll_ = go->AddComponent<engine::ScrollRect>();
        scroll_->set_content(content_);
        scroll_->set_vertical(false);
        auto* layout = go->AddComponent<NumberLayout>();
        layout->Viewport = viewport;
        layout->Content = content_;
        layout->PaddingLeft = 5;
        layout->PaddingRight = 7;
        layout->PaddingDown = paddingDown;
        layout->PaddingUp = paddingUp;
        layout->Spacing = 10;
        layout->count = count;
        // A child that stands in the content before the first build, to be cleared away by
        // Initialize.
        placeholder_ = engine::GameObject::Create("Placeholder", row->transform());
        go->SetActive(true);
        layout->Initialize(&pool_);
        return layout;
    }
    // Every alive widget shows its own item and stands in its place.
    static void ExpectPlaced(const NumberLayout& layout) {
        for (IFastScrollLayoutWidget* w : layout.WidgetList) {
            auto* n = static_cast<NumberWidget*>(w);
            EXPECT_EQ(n->shown, n->index);
            // The left padding of 5, then 110 per item: a width of 100 and a spacing of 10. Item 3
            // stands at 335.
            EXPECT_FLOAT_EQ(n->transform()->localPosition().x, 5.0f + 110.0f * static_cast<float>(n->index));
        }
    }
    // Returns the indices in the order of WidgetList. After scrolling this need not be ascending,
    // so the tests sort before they compare.
    std::vector<int> Indices(const NumberLayout& layout) const {
        std::vector<int> out;
        for (IFastScrollLayoutWidget* w : layout.WidgetList) out.push_back(w->LayoutIndex());
        return out;
    }

    // Shared by the layouts made within one test.
    NumberWidgetPool pool_;
    engine::Ref<engine::GameObject> placeholder_;
    engine::RectTransform* content_ = nullptr;
    engine::ScrollRect* scroll_ = nullptr;
};

TEST_F(FastScrollLayoutTest, TheContentIsAsWideAsItsItemsAndOnlyTheVisibleOnesHaveWidgets) {
    struct Case {
        int count;
        float width;
        std::vector<int> alive;
    };
    const Case cases[] = {
        {0, 12, {}},                  // the padding alone
        {1, 112, {0}},                // no spacing for one item
        {3, 332, {0, 1, 2}},          //
        {40, 4402, {0, 1, 2, 3, 4}},  // ColumnMaxCount: ceil(350 / 110) + 1
    };
    for (const Case& c : cases) {
        NumberLayout* layout = MakeLayout(c.count);
        EXPECT_EQ(layout->ColumnMaxCount(), 5);
        // The padding of 5 + 7 = 12, plus 100 per item and 10 between neighbours: three items give
        // 12 + 300 + 20 = 332, forty give 12 + 4000 + 390 = 4402.
        EXPECT_FLOAT_EQ(content_->sizeDelta().x, c.width) << c.count;
        EXPECT_EQ(Indices(*layout), c.alive) << c.count;
        ExpectPlaced(*layout);
    }
}

TEST_F(FastScrollLayoutTest, ScrollingReusesAtMostColumnMaxCountWidgetsToTheEnd) {
    NumberLayout* layout = MakeLayout(20);
    const int made = pool_.made;
    for (int step = 0; step <= 40; ++step) {
        // Twenty items make a content of 2202, which leaves 2202 - 350 = 1852 to scroll. One step
        // is thus about 46 pixels, less than an item, so the items enter and leave one after
        // another.
        scroll_->set_horizontalNormalizedPosition(static_cast<float>(step) / 40.0f);
        EXPECT_LE(layout->WidgetList.size(), 5u);
        ExpectPlaced(*layout);
    }
    EXPECT_EQ(pool_.made, made) << "no widget made after the first fill";
    // At the end: first = floor((5 + 1852) / 110) = 16, and the range stops at the last item.
    EXPECT_FLOAT_EQ(content_->transform()->localPosition().x, -1852.0f);
    // Sorted because reused widgets keep their places in the list while their indices change.
    std::vector<int> alive = Indices(*layout);
    std::sort(alive.begin(), alive.end());
    EXPECT_EQ(alive, (std::vector<int>{16, 17, 18, 19}));

    // Content pulled past its start shows the first items.
    content_->transform()->set_localPosition({50, 0, 0});
    // At x = 50 the same formula gives floor((5 - 50) / 110) = -1, which has to be held at item 0.
    layout->RefreshWidgets(false);
    alive = Indices(*layout);
    std::sort(alive.begin(), alive.end());
    EXPECT_EQ(alive, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(FastScrollLayoutTest, AnUnmovedPositionDoesNoWorkAndRebuildRefillsEveryWidget) {
    NumberLayout* layout = MakeLayout(20);
    std::vector<int> fills;
    for (IFastScrollLayoutWidget* w : layout->WidgetList)
        fills.push_back(static_cast<NumberWidget*>(w)->fills);
    // Without any scrolling, each widget keeps its place and index and gets exactly one more
    // Setup, so changed data would show.
    layout->Rebuild();
    ASSERT_EQ(layout->WidgetList.size(), fills.size());
    for (size_t i = 0; i < fills.size(); ++i) {
        EXPECT_EQ(static_cast<NumberWidget*>(layout->WidgetList[i])->fills, fills[i] + 1) << "kept its index";
    }

    const engine::Vector2 at = scroll_->normalizedPosition();
    // Makes this the last position seen, so the next call with it counts as unmoved.
    layout->Refresh(at);
    // Moves the content behind the layout's back, so a refresh that did any work would give itself
    // away by new indices.
    content_->transform()->set_localPosition({-600, 0, 0});
    layout->Refresh(at);
    std::vector<int> alive = Indices(*layout);
    EXPECT_EQ(alive.front(), 0) << "the same position as last time refreshes nothing";
    // A different x lets the refresh through: floor((5 + 600) / 110) = 5, so five widgets starting
    // at item 5.
    layout->Refresh({0.3f, at.y});
    alive = Indices(*layout);
    std::sort(alive.begin(), alive.end());
    EXPECT_EQ(alive, (std::vector<int>{5, 6, 7, 8, 9}));
    ExpectPlaced(*layout);

    layout->Rebuild();
    EXPECT_EQ(content_->transform()->localPosition().x, 0.0f) << "back at the start";
    alive = Indices(*layout);
    std::sort(alive.begin(), alive.end());
    EXPECT_EQ(alive, (std::vector<int>{0, 1, 2, 3, 4}));
    ExpectPlaced(*layout);
}

TEST_F(FastScrollLayoutTest, ASecondInitializeChangesNothingAndPlaceholdersGo) {
    NumberLayout* layout = MakeLayout(8);
    NumberWidgetPool other;
    const std::vector<int> before = Indices(*layout);
    const float width = content_->sizeDelta().x;
    // Another pool makes the call easy to detect: had it been taken, the pool pointer, the item
    // count or the number of widgets made would differ.
    layout->Initialize(&other);
    EXPECT_EQ(layout->WidgetPool, &pool_);
    EXPECT_EQ(Indices(*layout), before);
    EXPECT_EQ(content_->sizeDelta().x, width);
    EXPECT_EQ(layout->DataList.size(), 8u);
    EXPECT_EQ(other.made, 0);
    // The placeholder is still there because its destruction waits for the end of the frame.
    EXPECT_TRUE(placeholder_);
    step().Step();
    EXPECT_FALSE(placeholder_);
    // Nothing but the live widgets is left under the content.
    EXPECT_EQ(content_->transform()->childCount(), static_cast<int>(layout->WidgetList.size()));
}

TEST_F(FastScrollLayoutTest, WidgetsFollowTheContentHeightLessTheVerticalPadding) {
    NumberLayout* layout = MakeLayout(3, 4, 6);
    // The content's own height of 100 grows by 4 + 6 to 110, which leaves the widgets exactly 100.
    EXPECT_FLOAT_EQ(content_->sizeDelta().y, 110.0f);
    layout->Rebuild();
    EXPECT_FLOAT_EQ(content_->sizeDelta().y, 110.0f) << "a second build adds the padding once";
    // The pool makes them 40 high, so the 100 comes from the layout.
    for (IFastScrollLayoutWidget* w : layout->WidgetList) EXPECT_FLOAT_EQ(w->GetHeight(), 100.0f);
    step().Step();
    content_->set_sizeDelta({content_->sizeDelta().x, 150});
    step().Step();
    // A height of 150 less the padding of 10. No rebuild was asked for: the frame after the change
    // is enough.
    for (IFastScrollLayoutWidget* w : layout->WidgetList) EXPECT_FLOAT_EQ(w->GetHeight(), 140.0f);
}

}  // namespace
}  // namespace fox::ui::testing
