// links: fox_menu fox_bench GTest::gtest
// A weapon click forwarded by the arsenal to its whole roster of 61 listeners: pushed into the
// one-frame buffer, run on the next engine frame and fired on each listener's inner bus, where the
// weapon screen's controllers evaluate their processors and redraw. Against calling each listener's
// Update directly and running the same frame (the lists redraw through buffers of their own), in the
// same run, on the sample game's rules with the rifle shown.
#include <benchmark/benchmark.h>

#ifndef FOX_TEST_FIXTURES
#define FOX_TEST_FIXTURES FOX_SOURCE_DIR "/core/tests/fixtures"
#endif

#include <memory>

#include "bench/support/TimeAgainstBaseline.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"

namespace {

using namespace fox;

// The menu's arsenal over the sample's rules, in the weapon screen.
class ArsenalBench final : public menu::testing::ArsenalContextTest {
public:
    ArsenalBench() {
        SetUp();
        LoadArsenal();
        click = ui::WeaponClickSignal{Item("RIFLE_AR")};
        bus->FireSignal(click);
        Frame();
    }
    ~ArsenalBench() override { TearDown(); }
    void TestBody() override {}

    void Forwarded() {
        service->ForwardToListeners(click);
        step().Step(1.0f / 30.0f);
    }
    bool InWeaponScreen() const { return ui->IsCurrentState<ui::WeaponSelectionUIState>(); }
    void Direct() {
        for (const auto& listener : service->Listeners()) listener->Update();
        step().Step(1.0f / 30.0f);
    }

    ui::WeaponClickSignal click;
};

void BM_ArsenalWeaponClickForwarding(benchmark::State& state) {
    ArsenalBench arsenal;
    if (!arsenal.InWeaponScreen()) {
        state.SkipWithError("the arsenal is not in the weapon screen");
        return;
    }
    long long sink = 0;
    fox::bench::TimeAgainstBaseline(
        state, 1, "allocs_per_click",
        [&] {
            arsenal.Forwarded();
            return ++sink;
        },
        [&] {
            arsenal.Direct();
            benchmark::ClobberMemory();
            return ++sink;
        });
}
BENCHMARK(BM_ArsenalWeaponClickForwarding)->UseManualTime();

}  // namespace
