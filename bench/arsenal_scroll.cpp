// links: fox_menu fox_bench GTest::gtest
// A scroll event on an arsenal item list of 200 cards, 6 of them in view and filled: the list's
// position listener looks each listed card up by name, skips the filled ones and tests the others'
// four world corners against the screen. Against, in the same run, the plain geometry of the same
// cards: each one's four world corners and an axis-aligned overlap test with the screen.
#include <benchmark/benchmark.h>

#ifndef FOX_TEST_FIXTURES
// Fallback for builds that don't pass the macro themselves. It stands above the includes so that
// the test support header already sees it, and it needs FOX_SOURCE_DIR to be a string literal,
// since the two literals are joined by adjacency.
#define FOX_TEST_FIXTURES FOX_SOURCE_DIR "/core/tests/fixtures"
#endif

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/TimeAgainstBaseline.h"
#include "engine/app/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "menu/arsenal/widgets/RouletteScrollController.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "shared-logic/definitions/records/ItemNameDef.h"

namespace {

using namespace fox;

constexpr int kCards = 200;

// 200 cards that draw nothing.
class BenchScrollList final : public menu::RouletteScrollController {
public:
    // Its Process is empty, so a card that gets filled adds no drawing work to an event.
    class Nothing final : public menu::ItemWidgetProcessor<DefGroupPtr> {
    public:
        Nothing(std::shared_ptr<matchnet::ClientContextDataGroup> data, std::shared_ptr<core::SignalBus> bus,
                ui::ItemWidgetView* view)
            : ItemWidgetProcessor(std::move(data), std::move(bus), nullptr, view) {}
        void Process(const DefGroupPtr&) override {}
    };

    BenchScrollList(std::shared_ptr<core::Context> context, std::shared_ptr<core::SignalBus> bus,
                    std::shared_ptr<core::IResourceLoaderService> loader, std::shared_ptr<UiService> ui,
                    core::ViewsContainer* panel)
        : RouletteScrollController(
              "BenchScrollList", menu::ScrollListInputs{std::move(context), std::move(bus), std::move(loader),
                                                        std::move(ui), panel, nullptr}) {}

protected:
    std::string GetItemGroup() const override { return "Cards"; }
    // The names run from CARD_0 to CARD_199 and have to differ, because the list keeps its cards
    // by name and the benchmark checks that it holds kCards of them.
    std::vector<DefGroupPtr> GetItems() override {
        std::vector<DefGroupPtr> items;
        for (int i = 0; i < kCards; ++i) {
            auto group = std::make_shared<menu::ItemDefGroup>();
            group->NameDef = std::make_shared<shared::ItemNameDef>();
            group->NameDef->Name = "CARD_" + std::to_string(i);
            items.push_back(group);
        }
        return items;
    }
    std::shared_ptr<menu::ItemWidgetProcessor<DefGroupPtr>> GetProcessor(
        std::shared_ptr<matchnet::ClientContextDataGroup> data, std::shared_ptr<core::SignalBus> bus,
        std::shared_ptr<core::IResourceLoaderService>, ui::ItemWidgetView* view) override {
        return std::make_shared<Nothing>(std::move(data), std::move(bus), view);
    }
};

// Borrows the test fixture outside a gtest run, so the constructor and destructor call SetUp and
// TearDown themselves, and TestBody is there only because gtest declares it pure virtual.
class ScrollBench final : public menu::testing::ArsenalContextTest {
public:
    ScrollBench() {
        SetUp();
        // Overlaps repeats 1000 and 600 as literals, so a change of resolution has to be made in
        // both places.
        engine::Screen::SetResolution(1000, 600);
        // Registered before UpdateCards runs, so the list finds this prefab when it builds its
        // cards. The height of 100 equals the step between cards in the layout below.
        engine().resources().RegisterPrefab("Prefabs/UI/Menu/ItemWidgetMedium", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>()->set_sizeDelta({200, 100});
            auto* card = root.AddComponent<ui::ItemWidgetView>();
            card->Wrapper =
                engine::Ref<engine::GameObject>(engine::GameObject::Create("Wrapper", root.transform()));
            // Starts inactive because Filled takes an active Wrapper as the sign of a filled card.
            card->Wrapper->SetActive(false);
        });
        auto* panel = ui->GetPanel<ui::ItemPanel>();
        auto* scrollView = menu::testing::ArsenalTestView<ui::StandartScrollRect>(*panel, "Scroll");
        scrollView->gameObject()->AddComponent<engine::RectTransform>();
        auto* scroll = scrollView->gameObject()->AddComponent<engine::ScrollRect>();
        auto* contentObject = engine::GameObject::Create("Content", scrollView->transform());
        content = contentObject->AddComponent<engine::RectTransform>();
        panel->AddView(contentObject->AddComponent<ui::LayoutUIView>());
        scroll->set_content(content);
        scrollView->OnValidate();
        list = std::make_unique<BenchScrollList>(
            context, bus, container().Resolve<core::IResourceLoaderService>(), ui, panel);
        list->UpdateCards();
        // The layout: one card under the other, 6 on the screen.
        for (int i = 0; i < content->transform()->childCount(); ++i) {
            auto* card = content->transform()->GetChild(i);
            // Card 0 is placed at y 549.5, card 5 at 49.5 and card 6 at -50.5. The half pixel
            // keeps card edges off whole coordinates, where the comparisons with the screen's
            // border would be decided by equality.
            card->set_localPosition({500, 549.5f - 100.0f * static_cast<float>(i), 0});
            rectangles.push_back(card->gameObject()->GetComponent<engine::RectTransform>());
        }
        // The cards have only now reached their places, so the listener runs once more; the
        // benchmark's check of 6 filled cards reads the result.
        list->kek();
    }
    // The list goes first, while the context, bus and panel it was given still exist. The
    // resolution is static state that would otherwise carry over into whatever runs next in this
    // process.
    ~ScrollBench() override {
        list.reset();
        engine::Screen::SetResolution(1920, 1080);
        TearDown();
    }
    void TestBody() override {}

    // One event: the content moves a pixel either way, which brings no card into view.
    int Event() {
        auto position = content->transform()->localPosition();
        // The first call adds 1 and the second takes it away, so the content never drifts however
        // many iterations run, and each pair of events ends where it began.
        position.y += (flip = !flip) ? 1.0f : -1.0f;
        content->transform()->set_localPosition(position);
        list->kek();
        return 1;
    }
    // Visits all 200 cards, filled or not, with no lookup by name and no early exit.
    int Overlaps() {
        int visible = 0;
        for (auto* rectangle : rectangles) {
            rectangle->GetWorldCorners(corners);
            // Seeding from corner 0 and folding in the rest gives the bounding box whatever order
            // the corners come in.
            float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
            for (const auto& c : corners) {
                minX = std::min(minX, c.x);
                maxX = std::max(maxX, c.x);
                minY = std::min(minY, c.y);
                maxY = std::max(maxY, c.y);
            }
            // A box ending exactly at 0 still counts as visible, while one starting exactly at
            // 1000 or 600 does not.
            visible += maxX >= 0 && minX < 1000 && maxY >= 0 && minY < 600 ? 1 : 0;
        }
        return visible;
    }
    int Filled() const {
        int filled = 0;
        for (const auto& [name, card] : list->ItemsInScroll())
            filled += card.View->Wrapper->activeSelf() ? 1 : 0;
        return filled;
    }

    std::unique_ptr<BenchScrollList> list;
    // This pointer and those in rectangles don't own anything: they point into the scene the
    // constructor builds and must not be used after TearDown.
    engine::RectTransform* content = nullptr;
    std::vector<engine::RectTransform*> rectangles;
    // Scratch space reused for each card, so the baseline needs no buffer of its own per call.
    std::array<engine::Vector3, 4> corners{};
    bool flip = false;
};

void BM_ArsenalScrollEventAgainstOverlapTest(benchmark::State& state) {
    ScrollBench bench;
    // Timing a list with another number of listed or filled cards would compare different work, so
    // the run stops with an error instead.
    if (bench.list->ItemsInScroll().size() != kCards || bench.Filled() != 6) {
        state.SkipWithError("the list is not 200 cards with 6 in view");
        return;
    }
    // Once each way first: lookups that cache on first use are not an event's cost.
    bench.Event();
    // Brings the content back to its starting position, so timing begins from the layout that was
    // checked above.
    bench.Event();
    fox::bench::TimeAgainstBaseline(
        state, 1, "allocs_per_event", [&] { return bench.Event(); },
        [&] {
            const int visible = bench.Overlaps();
            benchmark::DoNotOptimize(visible);
            return visible;
        });
}
// With manual time the library counts only the durations handed to it, which keeps the baseline's
// share of the loop out of the reported time.
BENCHMARK(BM_ArsenalScrollEventAgainstOverlapTest)->UseManualTime();

}  // namespace
