// links: fox_battle fox_core fox_engine fox_runtime fox_bench
// A steady frame of 10 armed units: their armament controllers (with their listener tables, running
// after the run delay) ticked on the frame, fixed-step and late-frame events through the controllers
// processor, as the weapon service ticks them, against a plain loop of virtual calls over the same 10
// controllers, in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/common/controllers/DataControllersProcessor.h"
#include "battle/tests/weapons/WeaponTestSupport.h"
#include "battle/weapons/ArmamentController.h"
#include "battle/weapons/listeners/ArmamentSignalListeners.h"
#include "bench/support/TimeAgainstBaseline.h"
#include "core/frame/UnityEventProvider.h"
#include "engine/core/Engine.h"
#include "engine/time/ManualClock.h"

namespace {

using namespace fox;
using battle::weapons::ArmamentController;

constexpr int kUnits = 10;

void BM_ArmedUnitsFrame(benchmark::State& state) {
    engine::Engine::Options options;
    options.clock = std::make_shared<engine::ManualClock>();
    options.consoleToSpdlog = false;
    engine::Engine engine(options);
    auto settings = std::make_shared<core::SettingsGameService>();
    settings->GetSettings<battle::MovementSettings>()->RunDelay = 0;
    auto bus = std::make_shared<core::SignalBus>();
    auto logger = std::make_shared<battle::weapons::testing::RecordingLogger>();
    auto configs = std::make_shared<matchnet::ItemConfigsService>();

    battle::DataControllersProcessor processor([] { return true; }, kUnits);
    std::vector<std::shared_ptr<ArmamentController>> plain;
    for (int unit = 0; unit < kUnits; ++unit) {
        auto data = battle::weapons::testing::MakeUnit(unit * 10);
        battle::weapons::testing::Equip(*data, 1, {battle::weapons::testing::MakeGun(100 + unit)});
        auto controller = std::make_shared<ArmamentController>(
            data, settings, bus, logger, nullptr, nullptr, nullptr, nullptr, configs,
            [logger](ArmamentController& c) {
                battle::weapons::AddArmamentListeners(c, logger, nullptr, nullptr);
            });
        plain.push_back(controller);
        processor.SetupControllers(unit * 10, {controller});
    }
    core::UnityEventProvider events;
    processor.SubscribeTicks(events);
    for (int i = 0; i < 3; ++i) {  // into running: the steady state
        events.Update();
        events.FixedUpdate();
        events.LateUpdate();
    }
    long long frames = 0;
    fox::bench::TimeAgainstBaseline(
        state, 1, "allocs_per_frame",
        [&] {
            events.Update();
            events.FixedUpdate();
            events.LateUpdate();
            return ++frames;
        },
        [&] {
            for (const auto& c : plain) static_cast<battle::IDataGroupController&>(*c).UpdateController();
            for (const auto& c : plain)
                static_cast<battle::IDataGroupController&>(*c).FixedUpdateController();
            for (const auto& c : plain) static_cast<battle::IDataGroupController&>(*c).LateUpdateController();
            benchmark::ClobberMemory();
            return ++frames;
        });
    state.counters["running_units"] = static_cast<double>(std::count_if(
        plain.begin(), plain.end(), [](const auto& c) { return c->Data->MoveData->IsRunning; }));
}
BENCHMARK(BM_ArmedUnitsFrame)->UseManualTime();

}  // namespace
