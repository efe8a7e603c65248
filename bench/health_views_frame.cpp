// links: fox_content fox_battle fox_bench
// The health views' share of a frame with 10 and 32 remote units: the service's frame step (each
// over-head widget's view cone) and late step (scale, bars, name, avatar and the four parts' fades),
// against a bare world-to-viewport projection and four lerps per unit; the heap allocations of the
// timed (steady) frames are counted per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/common/damage/DamageDataGroups.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/hud/health/HealthViewsContextService.h"
#include "battle/hud/minimap/VisibilityConditions.h"
#include "bench/support/TimeAgainstBaseline.h"
#include "content/prefabs/MarkerPrefabs.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/time/ManualClock.h"
#include "engine/time/ManualStepper.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/model/UIScaleData.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/HealthData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/MaxHealthData.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"
#include "shared-logic/data/NameData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/UnitData.h"
#include "shared-logic/data/ViewData.h"

namespace {

using namespace fox;

// What the baseline keeps for a unit: a fixed world point to project and four alphas to lerp, one
// for each faded part of a real widget.
struct PlainUnit {
    engine::Vector3 head;
    float alphas[4] = {};
};

// Builds one remote unit's data around its scene object. The id picks the variant: with ids in
// steps of 10, units 0, 20 and 40 show the HP bar and are on team 1, while 10, 30 and 50 are
// allies on team 0 without the bar. The load is thus an even mix of both.
std::shared_ptr<shared::protocol::UnitData> HealthViewsBenchUnit(int id, engine::GameObject* root) {
    auto scale = std::make_shared<matchnet::protocol::UIScaleData>();
    scale->LerpTime = 0.2f;
    scale->FullSizeDist = 10;
    scale->MinSizeDist = 40;
    scale->MinUISize = 0.5f;
    scale->MaxOpacity = 1;
    scale->MinOpacity = 0.4f;
    scale->WidgetVisibilityAngle = 60;
    scale->HPBarVisible = id % 20 == 0;
    auto sight = std::make_shared<battle::NewVisibilityData>();
    sight->IsVisible = sight->IsDirectVision = true;
    shared::protocol::MaxHealthEquipmentMapData::MapType table;
    // The table is moved into its data object below, so its entry has to be added before that.
    table.Add(1, std::make_shared<shared::protocol::MaxHealthData>(100.0f, 50.0f));
    // The team's provider captures this by value, because it lives on in the TeamData after this
    // function has returned.
    const bool ally = id % 20 == 10;
    return std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::IdIntData>(id), std::make_shared<shared::protocol::HealthData>(),
        std::make_shared<shared::protocol::DeathData>(false), sight, scale,
        std::make_shared<shared::protocol::DriverData>(),
        std::make_shared<shared::protocol::NameData>("unit" + std::to_string(id)),
        std::make_shared<shared::protocol::MaxHealthEquipmentMapData>(std::move(table), 1),
        std::make_shared<shared::protocol::CurrentClientData>(false),
        std::make_shared<shared::protocol::TeamData>(
            static_cast<std::uint8_t>(ally ? 0 : 1),
            shared::protocol::Provider<bool()>([ally] { return ally; })),
        std::make_shared<shared::protocol::ViewData>(std::make_shared<battle::UnitViewData>(root))});
}

// Sets up the engine, the container and the service, creates the units through signals, lets the
// fades run out, and only then times the steady frames against the plain work.
void BM_HealthViewsFrameAndLateFrame(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    engine::Engine::Options options;
    auto clock = std::make_shared<engine::ManualClock>();
    // The same clock is given to the stepper further down, so time moves only when the stepper
    // moves it.
    options.clock = clock;
    options.consoleToSpdlog = false;
    engine::Engine engine(options);
    content::RegisterMarkerPrefabs(engine.resources());
    auto global = std::make_shared<core::Container>();
    // The container gets just the four instances registered below, so a dependency it cannot
    // resolve must not stop the service from loading.
    global->IgnoreResolveErrors = true;
    core::ContainerHolder::SetContainer(global);
    // The data groups are registered before the first unit is announced, since the service works
    // on units through them.
    battle::RegisterDamageDataGroups();
    matchnet::protocol::DataGroupGetter::Register<battle::hud::VisibilityDataGroup>();
    auto bus = std::make_shared<core::SignalBus>();
    auto context = std::make_shared<core::GameContext>();
    auto match = std::make_shared<matchnet::match::MatchData>();
    // The list has to be given a value before anything can be pushed through it. It then gets one
    // entry for each unit.
    match->ClientsData = std::vector<std::shared_ptr<matchnet::match::ClientData>>();
    for (int i = 0; i < units; ++i)
        match->ClientsData->push_back(std::make_shared<matchnet::match::ClientData>());
    global->RegisterInstance(bus);
    global->RegisterInstance(context);
    global->RegisterInstance(match);
    // Registered under the interface type, which is the type it will be looked up by.
    global->RegisterInstance<core::IResourceLoaderService>(std::make_shared<core::ResourceLoaderService>());
    // Loaded after the registrations it resolves from, and before the units are created, so that
    // it is there to receive their signals.
    auto service = core::ServiceInitializationExtensions::RegisterAndLoadNewService<
        battle::hud::HealthViewsContextService>(*global);

    auto* cameraObject = engine::GameObject::Create("Camera");
    // Nothing hands this camera to the service. The tag is what marks it as the main one.
    cameraObject->set_tag(engine::Camera::kMainCameraTag);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    std::vector<PlainUnit> plain(static_cast<std::size_t>(units));
    for (int i = 0; i < units; ++i) {
        auto* root = engine::GameObject::Create("Unit " + std::to_string(i));
        // Rows of eight, 4 apart in x and 6 apart in z. With 32 units the distances from the
        // origin run from about 8.2 (i = 3) to 29.5 (i = 31), so they lie on both sides of
        // FullSizeDist 10 and all within MinSizeDist 40.
        const engine::Vector3 at{static_cast<float>(i % 8) * 4.0f - 14.0f, 0,
                                 8.0f + static_cast<float>(i / 8) * 6.0f};
        root->transform()->set_position(at);
        // The signal is the unit's only way into the service. The id is i * 10, which gives the
        // alternating variants.
        bus->FireSignal(std::make_shared<battle::DataCreatedSignal>(HealthViewsBenchUnit(i * 10, root)));
        plain[static_cast<std::size_t>(i)].head = at + engine::Vector3(0, 1.8f, 0);
    }
    // Past the fades (frames of the stepped clock): the steady frames are timed, at the last frame's time.
    engine::ManualStepper stepper(engine, *clock);
    // Clock first, then the frame step, then the late step. The timed part keeps the order of the
    // last two but leaves out the clock.
    for (int i = 0; i < 30; ++i) {
        stepper.Step();
        service->Tick();
        service->LateTick();
    }
    float t = 0;
    fox::bench::TimeAgainstBaseline(
        state, 1, "allocs_per_frame",
        [&] {
            service->Tick();
            service->LateTick();
            // Id 0 is the first unit created, so this looks up a unit that exists for each
            // argument.
            return static_cast<long long>(service->ControllersOf(0).size());
        },
        [&] {
            // Climbs by 0.01 a pass and starts again from 0 once it reaches 1, so the lerps keep
            // getting new weights.
            t = t < 1 ? t + 0.01f : 0;
            for (PlainUnit& unit : plain) {
                const engine::Vector3 v = camera->WorldToViewportPoint(unit.head);
                // The target is 1 for a head in the right half of the view and 0 otherwise, which
                // ties the lerps to the projection's result.
                for (float& alpha : unit.alphas)
                    alpha = engine::Mathf::Lerp(alpha, v.x > 0.5f ? 1.0f : 0.0f, t);
            }
            // Keeps the compiler from dropping the writes to the alphas, of which the return value
            // reads just one.
            benchmark::DoNotOptimize(plain.data());
            // back() needs at least one unit, which both registered arguments give.
            return static_cast<long long>(plain.back().alphas[0] > 0);
        });
    // The service is unloaded while the engine, the container and the scene objects still exist.
    // The global container is then cleared, so the run with the next argument starts without this
    // one's.
    service->Unload();
    core::ContainerHolder::SetContainer(nullptr);
}

}  // namespace

BENCHMARK(BM_HealthViewsFrameAndLateFrame)->Arg(10)->Arg(32)->UseManualTime();
