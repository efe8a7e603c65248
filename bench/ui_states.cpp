// links: fox_content fox_battle fox_bench
// Switching the battle interface between its live and dead states through the panels service, against
// calling each panel's CanvasEnabled with the same visibility directly. Same run, on the sample
// GameCanvas (every battle panel class once).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "battle/common/ui/GameUiService.h"
#include "bench/support/TimeAgainstBaseline.h"
#include "content/prefabs/BattlePrefabs.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/GameContainer.h"
#include "core/logging/ILogger.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "core/ui/PanelsContainer.h"
#include "engine/core/Engine.h"
#include "engine/time/ManualClock.h"

namespace {

using namespace fox;

// Discards every message, so that writing logs adds nothing to the timed switches.
class QuietLogger final : public rt::Object, public core::ILogger {
    FOX_INLINE_CLASS(QuietLogger, "Bench.UiStatesLogger", rt::Object, core::ILogger)
public:
    void Log(std::string_view) override {}
    void LogError(std::string_view) override {}
    void LogWarning(std::string_view) override {}
};

// Whether each panel of the canvas is shown by the state, or left alone when its class is ignored.
std::vector<int> Visibility(const core::PanelsContainer& canvas, const ui::UIState& state,
                            const std::vector<const rt::Type*>& ignored) {
    // Slot i belongs to canvas.Views[i] and holds 1 for shown, 0 for hidden and -1 for ignored.
    // The result is usable only while Views keeps its order and size.
    std::vector<int> out;
    for (const auto& panel : canvas.Views) {
        // Types are compared by address, so a panel matches only its exact class and not a base
        // class named in the state.
        const rt::Type* type = &panel->GetType();
        if (std::find(ignored.begin(), ignored.end(), type) != ignored.end())
            out.push_back(-1);
        else
            out.push_back(
                std::find(state.Panels.begin(), state.Panels.end(), type) != state.Panels.end() ? 1 : 0);
    }
    return out;
}

void BM_GameCanvasStateSwitch(benchmark::State& state) {
    engine::Engine::Options options;
    options.clock = std::make_shared<engine::ManualClock>();
    options.consoleToSpdlog = false;
    options.contentRoot = std::filesystem::path(FOX_SOURCE_DIR) / "content";
    engine::Engine engine(options);
    content::RegisterBattlePrefabs(engine.resources());

    auto game = std::make_shared<core::GameContainer>();
    game->IgnoreResolveErrors = true;
    auto context = std::make_shared<core::GameContext>();
    game->RegisterInstance(std::make_shared<core::SignalBus>());
    game->RegisterInstance(context);
    game->RegisterInstance<core::ILogger>(std::make_shared<QuietLogger>());
    auto loader = std::make_shared<core::ResourceLoaderService>();
    auto* canvas =
        loader->LoadResourceOnScene<core::PanelsContainer>("Prefabs/UI/Builds/GameCanvas", nullptr, false);
    // The shared pointer is built on an empty owner, so it points at the canvas without owning it
    // and never deletes it. The canvas must therefore outlive every use through the container.
    game->RegisterInstance<core::IDataProvider<core::PanelsContainer>>(
        std::shared_ptr<core::IDataProvider<core::PanelsContainer>>(std::shared_ptr<void>(), canvas));
    // The service is created from this container, so the bus, context, logger and canvas are
    // registered before it.
    auto ui = core::ServiceInitializationExtensions::RegisterAndLoadNewService<battle::GameUiService>(*game);

    const auto ignored = ui->IgnoreAll();
    // Both tables are worked out before the timing, which leaves the baseline with the
    // CanvasEnabled calls and no type searches.
    const std::vector<int> live = Visibility(*canvas, *ui->GetState<battle::LiveState>(), ignored);
    const std::vector<int> dead = Visibility(*canvas, *ui->GetState<battle::DeadState>(), ignored);
    auto apply = [&](const std::vector<int>& shown) {
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i] >= 0) canvas->Views[i]->CanvasEnabled(shown[i] == 1, true);
    };
    fox::bench::TimeAgainstBaseline(
        state, 2, "allocs_per_switch",
        [&] {
            // A run is two switches, hence the item count of 2: 10 allocations would be reported
            // as 5 per switch. It ends in the dead state, so the next run's switch to live is a
            // real change.
            ui->SetStateGeneric<battle::LiveState>();
            ui->SetStateGeneric<battle::DeadState>();
            return 2LL;
        },
        [&] {
            // The same order as the service's run. Ending on dead also leaves the panels matching
            // the state that the service last set.
            apply(live);
            apply(dead);
            return 2LL;
        });
    // Unloading comes while the engine, the canvas and the container are still alive, before the
    // locals are destroyed.
    context->UnloadService();
}
BENCHMARK(BM_GameCanvasStateSwitch)->UseManualTime();

}  // namespace
