// links: fox_services fox_bench
// One battle audio frame of ten units (one local, nine others, each with the sample rifle): the units'
// controllers ticked through the controllers processor and 100 gunshot signals routed over the bus to
// the shooters' action sounds, against the same controllers ticked by direct virtual calls and the
// same handlers called through std::function, in the same run; heap allocations per frame counted.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/controllers/DataControllersProcessor.h"
#include "battle/common/signals/InterpretedSignals.h"
#include "battle/common/units/data/UnitRecords.h"
#include "bench/support/AllocationCounter.h"
#include "core/libraries/AudioLibraries.h"
#include "core/settings/SettingsGameService.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/ManualClock.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "services/audio/AudioEffectTemplate.h"
#include "services/audio/AudioService.h"
#include "services/audio/battle/AudioUnitEventController.h"
#include "services/audio/battle/GameAudioContextService.h"
#include "services/audio/battle/UnitAudioDataGroup.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/ViewData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemNameDef.h"

namespace {

using namespace fox;

// Unit ids are the index times ten, so ten units give the ids 0, 10, up to 90. The rig, the shots
// and the direct-call benchmark each derive ids this way and must change together.
constexpr int kUnits = 10;
constexpr int kShots = 100;

// Builds one unit's data from the inside out: name definition, item, weapon record, equipment,
// then the composite that holds them. Id 0 is marked as the current client, so exactly one unit of
// the rig is the local one. The unit starts alive, and its view data points at the given root
// object.
std::shared_ptr<shared::protocol::UnitData> BenchUnit(int id, engine::GameObject* root) {
    auto nameDef = std::make_shared<shared::ItemNameDef>();
    nameDef->Name = std::string("RIFLE_AR");
    nameDef->SoundsName = std::string("RifleAr");
    auto defs = std::make_shared<shared::protocol::ItemDefinitionData>(
        shared::protocol::ItemDefinitionData::DefList{nameDef});
    auto item = std::make_shared<shared::protocol::Item>(
        shared::protocol::Item::DataList{std::make_shared<shared::protocol::IdIntData>(1),
                                         std::make_shared<shared::protocol::DefIdData>("RIFLE_AR"),
                                         std::make_shared<shared::protocol::WrappedDefinitionsData>(defs)});
    auto equipment = std::make_shared<battle::WeaponItemEquipmentData>();
    auto set = std::make_shared<matchnet::protocol::EquipmentItemDataGroup>();
    set->IdData = std::make_shared<shared::protocol::IdIntData>(1);
    auto record = std::make_shared<matchnet::protocol::WeaponConstructData>(
        item, shared::protocol::Inventory::ItemList{});
    // The same record goes into the set's list and becomes the active item, so the weapon in hand
    // is one the equipment really lists, not an equal copy.
    equipment->ListFor(set).push_back(record);
    equipment->SetActiveItem(record);
    return std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::IdIntData>(id),
        std::make_shared<shared::protocol::CurrentClientData>(id == 0),
        std::make_shared<shared::protocol::MoveData>(), std::make_shared<shared::protocol::DeathData>(false),
        std::make_shared<shared::protocol::ViewData>(std::make_shared<battle::UnitViewData>(root)),
        equipment});
}

// Holds what both benchmarks run on: the engine, the signal bus, the audio service with its
// controllers, and the prepared shots. Building the shots here keeps their allocations out of the
// measured frames.
struct BattleAudioRig {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<services::audio::GameAudioContextService> service =
        std::make_shared<services::audio::GameAudioContextService>();
    std::vector<battle::network::GunshotVfxSignal> shots;
    // Its value is never read. Its address is the key under which the processor's gunshot
    // subscription is made and later removed from the bus.
    int owner = 0;

    // The order matters: the engine comes first because the effect templates register in its
    // resources, the data group type is registered before any unit is asked for its group, and the
    // service gets its audio, mixer, settings and processor before it creates controllers for the
    // units.
    BattleAudioRig() {
        engine::Engine::Options options;
        options.clock = clock;
        options.consoleToSpdlog = false;
        options.contentRoot = std::string(FOX_SOURCE_DIR) + "/content";
        // The process id in the path keeps two runs at the same time from sharing saved data.
        options.persistentDataPath = "/tmp/fox-bench-battle-audio-" + std::to_string(::getpid());
        engine = std::make_unique<engine::Engine>(options);
        services::audio::AudioEffectTemplate::RegisterAll(engine->resources());
        core::AudioLibraries::ResetInstance();
        services::audio::RegisterUnitAudioDataGroup();
        auto settings = std::make_shared<core::SettingsGameService>();
        settings->Load();
        auto mixer = std::make_shared<services::audio::AudioMixerService>(settings);
        mixer->Load();
        auto audio = std::make_shared<services::audio::AudioService>(bus, mixer);
        audio->LoadService();
        service->_AudioService = audio;
        service->_AudioMixerService = mixer;
        service->_SettingsGameService = settings;
        // The condition passed in is constantly true, and the unit count matches the number of
        // units set up below.
        service->ControllersProcessor =
            std::make_shared<battle::DataControllersProcessor>([] { return true; }, kUnits);
        auto& processor = *service->ControllersProcessor;
        processor.SubscribeSignal<battle::network::GunshotVfxSignal>(*bus, &owner);
        for (int unit = 0; unit < kUnits; ++unit) {
            auto* root = engine::GameObject::Create("unit" + std::to_string(unit));
            root->transform()->set_position({float(unit), 0, 3});
            auto data = BenchUnit(unit * 10, root);
            auto group =
                matchnet::protocol::DataGroupGetter::GetDataGroupClient<services::audio::UnitAudioDataGroup>(
                    *data);
            // Controllers and subscriptions are filed under the same unit id, which is also the id
            // a shot carries as its source.
            processor.SetupControllers(unit * 10, service->GetControllers(group));
            processor.SetupSubscriptions(unit * 10, service->GetSubscriptions());
        }
        // Spreads the shots over the nine units that are not local: shot 0 comes from unit 10,
        // shot 8 from unit 90, shot 9 from unit 10 again. With 100 shots unit 10 fires twelve and
        // the others eleven each; unit 0 never fires.
        for (int i = 0; i < kShots; ++i)
            shots.push_back({std::make_shared<shared::protocol::IdIntData>((1 + i % (kUnits - 1)) * 10), {}});
        engine->RunFrame();
    }
    // The subscription is removed while the bus and the key still exist. The service and the
    // engine are then released by hand, because members are destroyed after this body and the
    // libraries' instance would otherwise be reset while both were still alive.
    ~BattleAudioRig() {
        bus->UnSubscribeFromAll(&owner);
        service.reset();
        engine.reset();
        core::AudioLibraries::ResetInstance();
    }
};

// Built at the first call and shared by both benchmarks, so the library can call a benchmark
// function repeatedly while it looks for an iteration count without rebuilding the units. State
// left by one run carries into the next.
BattleAudioRig& TheBattleAudioRig() {
    static BattleAudioRig rig;
    return rig;
}

template <class Frame>
void TimeFrames(benchmark::State& state, Frame frame) {
    BattleAudioRig& rig = TheBattleAudioRig();
    frame();  // the first frame sizes what it keeps
    rig.engine->RunFrame();
    // Read after the warm-up frame, so one-time allocations stay out of the count. The difference
    // is divided by the iterations: 500 allocations over 100 frames would show as 5.
    const long long before = bench::Allocations();
    for (auto _ : state) frame();
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}

void BM_BattleAudioFrame(benchmark::State& state) {
    BattleAudioRig& rig = TheBattleAudioRig();
    TimeFrames(state, [&rig] {
        rig.service->Update();
        for (const auto& shot : rig.shots) rig.bus->FireSignal(shot);
    });
}

// Baseline: the same controllers ticked by direct virtual calls, the same handlers through std::function.
void BM_DirectCallsFrame(benchmark::State& state) {
    // The raw pointers gathered here stay usable because the static rig outlives the run and keeps
    // its controllers.
    BattleAudioRig& rig = TheBattleAudioRig();
    std::vector<battle::IDataGroupController*> ticks;
    std::vector<std::function<void()>> handlers;
    for (int unit = 0; unit < kUnits; ++unit)
        for (const auto& c : *rig.service->ControllersProcessor->ControllersOf(unit * 10))
            ticks.push_back(c.get());
    for (const auto& shot : rig.shots) {
        // Index 1 relies on the order in which the service creates a unit's controllers: the
        // second one must be the event controller that handles shots.
        auto* events = dynamic_cast<services::audio::AudioUnitEventController*>(
            (*rig.service->ControllersProcessor->ControllersOf(shot.ShootSourceId->Id))[1].get());
        // The shot is captured by reference, so the rig's list of shots must not grow or be
        // rebuilt while these handlers exist.
        handlers.emplace_back([events, &shot] { events->OnShoot(shot); });
    }
    // Keeps the order of the bus version, first every tick and then every shot, so the two frames
    // differ in how calls are dispatched and not in their sequence.
    TimeFrames(state, [&] {
        for (auto* c : ticks) c->UpdateController();
        for (const auto& h : handlers) h();
    });
}

}  // namespace

BENCHMARK(BM_DirectCallsFrame);
BENCHMARK(BM_BattleAudioFrame);
