// links: fox_ui fox_bench
// Scroll events of one widget width on a fast scroll layout over 100,000 items against the same
// events over 1,000 items (the baseline), in one run: the work of an event should not grow with the
// list. Counted: heap allocations per event and the widgets ever made (at most ColumnMaxCount).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <any>
#include <memory>
#include <vector>

#include "bench/support/TimeAgainstBaseline.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/ManualClock.h"
#include "engine/time/ManualStepper.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/layout/FastScrollHorizontalLayout.h"

namespace {

constexpr int kEventsPerRun = 800;
constexpr float kWidgetWidth = 100.0f;
// With the widget width this gives a pitch of 110 units, the distance that one event scrolls.
constexpr float kSpacing = 10.0f;
constexpr float kViewportWidth = 350.0f;

class BenchWidget : public fox::engine::MonoBehaviour, public fox::ui::IFastScrollLayoutWidget {
    FOX_INLINE_CLASS(BenchWidget, "Bench.FastScrollWidget", fox::engine::MonoBehaviour,
                     fox::ui::IFastScrollLayoutWidget)
public:
    long long shown = 0;
    int index = -1;

    bool IsActive() const override { return gameObject()->activeSelf(); }
    fox::engine::RectTransform* RectTransform() const override { return rect; }
    int LayoutIndex() const override { return index; }
    void SetLayoutIndex(int value) override { index = value; }
    // The pointer form of any_cast gives null for any other stored type, so the data must hold
    // exactly a long long, which is what InitializeData puts in the list.
    void Setup(const std::any& data) override { shown = *std::any_cast<long long>(&data); }
    float GetHeight() const override { return rect->rect().height; }
    float GetWidth() const override { return rect->rect().width; }

    fox::engine::RectTransform* rect = nullptr;
};

// Hands out widgets last in, first out, and builds one only when none is free. The source widget
// stays inactive and is never put in the free list, so Pop cannot return it and made does not
// count it.
class BenchPool : public fox::ui::IFastScrollLayoutWidgetPool {
public:
    BenchPool() : source_(Make()) {
        source_->gameObject()->SetActive(false);
        // Room for 64 returned widgets up front keeps the growth of this vector out of the
        // allocation counts.
        free_.reserve(64);
    }
    void Push(fox::ui::IFastScrollLayoutWidget* widget) override {
        auto* w = static_cast<BenchWidget*>(widget);
        w->gameObject()->SetActive(false);
        free_.push_back(w);
    }
    fox::ui::IFastScrollLayoutWidget* Pop() override {
        BenchWidget* w = nullptr;
        if (free_.empty()) {
            w = Make();
            // This rises only when every widget built so far is in use, so made is also the
            // largest number handed out at one time.
            ++made;
        } else {
            w = free_.back();
            free_.pop_back();
        }
        w->gameObject()->SetActive(true);
        return w;
    }
    fox::ui::IFastScrollLayoutWidget* GetSource() override { return source_; }

    int made = 0;

private:
    static BenchWidget* Make() {
        auto* go = fox::engine::GameObject::Create("Widget");
        auto* rect = go->AddComponent<fox::engine::RectTransform>();
        rect->set_sizeDelta({kWidgetWidth, 80});
        auto* w = go->AddComponent<BenchWidget>();
        w->rect = rect;
        return w;
    }

    BenchWidget* source_;
    std::vector<BenchWidget*> free_;
};

class BenchLayout : public fox::ui::FastScrollHorizontalLayout {
    FOX_INLINE_CLASS(BenchLayout, "Bench.FastScrollLayout", fox::ui::FastScrollHorizontalLayout)
public:
    long long count = 0;

    // Each item carries its own index, so the value a widget shows tells which item it stands for.
    void InitializeData() override {
        DataList.reserve(static_cast<size_t>(count));
        for (long long i = 0; i < count; ++i) DataList.emplace_back(i);
    }
};

// One list in its own scroll view; Scroll() sends a run of events, each one widget further, starting
// in the middle of the list.
struct BenchList {
    explicit BenchList(long long items) {
        auto* go = fox::engine::GameObject::Create("List");
        // The object stays inactive while its parts are put together, and is activated once the
        // layout has its viewport, content, spacing and count.
        go->SetActive(false);
        auto* viewport = go->AddComponent<fox::engine::RectTransform>();
        viewport->set_pivot({0, 0.5f});
        viewport->set_sizeDelta({kViewportWidth, 100});
        auto* row = fox::engine::GameObject::Create("Row", go->transform());
        content = row->AddComponent<fox::engine::RectTransform>();
        content->set_anchorMin({0, 0.5f});
        content->set_anchorMax({0, 0.5f});
        content->set_pivot({0, 0.5f});
        content->set_sizeDelta({0, 100});
        scroll = go->AddComponent<fox::engine::ScrollRect>();
        scroll->set_content(content);
        scroll->set_vertical(false);
        layout = go->AddComponent<BenchLayout>();
        layout->Viewport = viewport;
        layout->Content = content;
        layout->Spacing = kSpacing;
        // InitializeData reads the count to fill the list, so it is set before the object is
        // activated and initialized.
        layout->count = items;
        go->SetActive(true);
        layout->Initialize(&pool);
        // Centres the run of 800 events in the list: 100,000 items give 49,600 to 50,399, and
        // 1,000 items give 100 to 899. Fewer than 800 items would make the start negative.
        start = static_cast<int>(items / 2) - kEventsPerRun / 2;
        // The distance the content can travel under the viewport. It is read after Initialize
        // because the content was created with width 0, which would give -350.
        hidden = content->rect().width - kViewportWidth;
    }

    // Each run begins at the same item, so a repeated run opens with a jump back over 799 widgets,
    // 87,890 units, and then moves on by one widget per event. The jump is part of the measured
    // work for both lists.
    long long Scroll() {
        long long sink = 0;
        for (int e = 0; e < kEventsPerRun; ++e) {
            const float x = (kWidgetWidth + kSpacing) * static_cast<float>(start + e);
            // The scroll view takes a fraction of the hidden width, not a distance, so the offset
            // is divided by it.
            scroll->set_horizontalNormalizedPosition(x / hidden);
            // Reading the first widget ties the returned sum to what the layout did. The cast
            // holds because the layout gets its widgets from BenchPool, and the list must not be
            // empty here.
            sink += static_cast<BenchWidget*>(layout->WidgetList.front())->shown;
            alive = std::max(alive, static_cast<int>(layout->WidgetList.size()));
        }
        return sink;
    }

    // The layout is given the address of this member, so a BenchList must stay where it was built
    // while its layout is in use.
    BenchPool pool;
    fox::engine::RectTransform* content = nullptr;
    fox::engine::ScrollRect* scroll = nullptr;
    BenchLayout* layout = nullptr;
    int start = 0;
    float hidden = 1;
    int alive = 0;
};

void BM_FastScrollEvents(benchmark::State& state) {
    fox::engine::Engine::Options options;
    auto clock = std::make_shared<fox::engine::ManualClock>();
    options.clock = clock;
    options.consoleToSpdlog = false;
    fox::engine::Engine engine(options);
    fox::engine::ManualStepper step(engine, *clock);
    // The lists create game objects as they are built, so the engine has to exist first.
    BenchList large(100000);
    BenchList small(1000);
    step.Step(1.0 / 60.0);
    large.Scroll();  // every vector at its working size
    small.Scroll();

    // TimeAgainstBaseline counts allocations for the large list only, so one run of the small list
    // is counted separately here, after the warm-up. For example, 1,600 allocations over 800
    // events would be reported as 2.
    const long long before = fox::bench::Allocations();
    small.Scroll();
    const long long baselineAllocations = fox::bench::Allocations() - before;

    fox::bench::TimeAgainstBaseline(
        state, kEventsPerRun, "allocs_per_event", [&] { return large.Scroll(); },
        [&] { return small.Scroll(); });
    state.counters["baseline_allocs_per_event"] =
        static_cast<double>(baselineAllocations) / static_cast<double>(kEventsPerRun);
    state.counters["widgets_alive_max"] = std::max(large.alive, small.alive);
    state.counters["widgets_made_max"] = std::max(large.pool.made, small.pool.made);
    state.counters["column_max"] = large.layout->ColumnMaxCount();
    // The pool's count covers the warm-up as well as the timed runs, so one widget too many at any
    // point marks the benchmark as failed.
    if (large.pool.made > large.layout->ColumnMaxCount())
        state.SkipWithError("more widgets than ColumnMaxCount");
}

}  // namespace

BENCHMARK(BM_FastScrollEvents)->UseManualTime();
