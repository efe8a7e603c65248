/*
 * Runs the battle pre-warm in answer to signals: a start builds the processors and steps them
 * through a SmoothLoader, inventories feed the unit processor's queue, and an unload or a
 * connection error undoes the results. A start makes two passes, first over the processors of the
 * Normal type, then over the unit processor alone. _UnitResourcesPreWarmProcessor doubles as the
 * mark that a start has happened: while it is null, the inventory, unload and error handlers only
 * log a warning. LoadService has to run first, since it makes the subscriptions.
 */
#include "match-network/prewarm/BattlePreWarmService.h"

#include <string>

#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "match-network/items/ItemConfigsService.h"
#include "match-network/prewarm/processors/AchievementPreWarmProcessor.h"
#include "match-network/prewarm/processors/ApplyDamageFeedbackPreWarmProcessor.h"
#include "match-network/prewarm/processors/BattleNotificationPreWarmProcessor.h"
#include "match-network/prewarm/processors/ConsumablePreWarmProcessor.h"
#include "match-network/prewarm/processors/EventLogPreWarmProcessor.h"
#include "match-network/prewarm/processors/GrenadePreWarmProcessor.h"
#include "match-network/prewarm/processors/LibrariesPreWarmProcessor.h"
#include "match-network/prewarm/processors/MarkersPreWarmProcessor.h"
#include "match-network/prewarm/processors/SharedLogicPreWarmProcessor.h"
#include "match-network/prewarm/processors/SightPreWarmProcessor.h"
#include "match-network/prewarm/processors/UiSpawnPreWarmProcessor.h"
#include "match-network/prewarm/processors/UnitModelPreWarmProcessor.h"
#include "match-network/prewarm/processors/VisualEffectsPreWarmProcessor.h"

namespace fox::matchnet {

namespace {

const char* ErrorTypeName(core::ErrorType type) {
    switch (type) {
        case core::ErrorType::None: return "None";
        case core::ErrorType::MaxSceneLoadingTime: return "MaxSceneLoadingTime";
        case core::ErrorType::MaxMMWaitTime: return "MaxMMWaitTime";
        case core::ErrorType::PhotonError: return "PhotonError";
    }
    // Reached only by a value outside the four cases, such as one cast from an integer; the log
    // line then ends without a name.
    return "";
}

template <class T, class... Args>
void Add(core::SmoothLoader::Loadables& map, Args&&... args) {
    // The key is the address of T's type object, the same one GetData looks up. Insert keeps the
    // first entry, so a type added twice would leave the second processor unused.
    map.insert({&rt::TypeOf<T>(), std::make_shared<T>(std::forward<Args>(args)...)});
}

// The item configs give the weapons' default upgrades, when the start-up registered them.
std::shared_ptr<const ItemConfigsService> ItemConfigs() {
    // Null is a normal result here: the unit processor then leaves the items' configs as they
    // came.
    auto container = core::ContainerHolder::Container();
    if (!container || !container->IsRegistred<ItemConfigsService>()) return nullptr;
    return container->Resolve<ItemConfigsService>();
}

}  // namespace

// Members are destroyed in reverse order of declaration, so without the reset the loader would
// outlive the subscriptions and the processor handles declared after it.
BattlePreWarmService::~BattlePreWarmService() {
    // The loader's routines call back into this service.
    _SmoothLoader.reset();
}

void BattlePreWarmService::LoadService() {
    if (_SignalBus) {
        subscriptions_.push_back(
            _SignalBus->Subscribe<StartBattlePreWarmSignal, &BattlePreWarmService::OnStart>(this));
        subscriptions_.push_back(
            _SignalBus->Subscribe<UnloadBattleResourcesSignal, &BattlePreWarmService::OnUnload>(this));
        subscriptions_.push_back(
            _SignalBus->Subscribe<AddInventoryForPreWarmSignal, &BattlePreWarmService::OnAddInventory>(this));
        subscriptions_.push_back(
            _SignalBus->Subscribe<StopPreWarmSignal, &BattlePreWarmService::OnStop>(this));
        subscriptions_.push_back(
            _SignalBus->Subscribe<core::ConnectionErrorSignal, &BattlePreWarmService::OnConnectionError>(
                this));
    }
    _SmoothLoader = std::make_unique<core::SmoothLoader>(_CoroutineExecutor);
}

void BattlePreWarmService::UnloadService() {
    subscriptions_.clear();
}

engine::Object* BattlePreWarmService::GetItemResource(const core::BasePoolRequest& request) const {
    return _UnitResourcesPreWarmProcessor ? _UnitResourcesPreWarmProcessor->GetResource(request) : nullptr;
}

// Each Normal start gets new processors, so no step or loaded flag carries over from an earlier
// one.
core::SmoothLoader::Loadables BattlePreWarmService::MakeProcessors() {
    core::SmoothLoader::Loadables map;
    const auto& loader = _ResourceLoaderService;
    Add<VisualEffectsPreWarmProcessor>(map, loader);
    Add<AchievementPreWarmProcessor>(map, loader);
    Add<ApplyDamageFeedbackPreWarmProcessor>(map, loader);
    Add<LibrariesPreWarmProcessor>(map, loader);
    Add<UiSpawnPreWarmProcessor>(map, loader, _HolderService);
    Add<MarkersPreWarmProcessor>(map, loader, _ComponentPoolContainer);
    Add<EventLogPreWarmProcessor>(map, loader);
    Add<ConsumablePreWarmProcessor>(map, loader);
    Add<BattleNotificationPreWarmProcessor>(map, loader);
    Add<SightPreWarmProcessor>(map, loader);
    Add<UnitModelPreWarmProcessor>(map, loader);
    Add<GrenadePreWarmProcessor>(map, loader);
    Add<SharedLogicPreWarmProcessor>(map, loader, _SignalBus);
    return map;
}

void BattlePreWarmService::OnStart(const StartBattlePreWarmSignal& signal) {
    // A start over an earlier one that was never unloaded: end its pass and undo what it made,
    // so that its hosts and their objects do not outlive every handle to them.
    if (_UnitResourcesPreWarmProcessor) {
        // Stopping comes first, so that the old pass does not step a processor that Unload has
        // just put back to state 0.
        if (_SmoothLoader) _SmoothLoader->Stop();
        for (auto& [type, processor] : _PreWarmProcessors) processor->Unload();
        _UnitResourcesPreWarmProcessor->Unload();
    }
    _PreWarmProcessors.clear();
    // Has to be set before Load: a forced pass can reach the callback below inside this very call,
    // and the callback reads this member. It is built for every pre-warm type, while the other
    // processors exist for Normal only.
    _UnitResourcesPreWarmProcessor =
        std::make_shared<UnitResourcesPreWarmProcessor>(_ResourceLoaderService, _SignalBus, ItemConfigs());
    if (signal.PreWarmType == PreWarmType::Normal) _PreWarmProcessors = MakeProcessors();
    if (!_SmoothLoader) _SmoothLoader = std::make_unique<core::SmoothLoader>(_CoroutineExecutor);

    // Copied out because the callback may run frames later, when the signal is gone.
    const bool force = signal.Force;
    core::ConsoleLog::Log(std::string("Battle pre-warm started: ") +
                          std::to_string(_PreWarmProcessors.size()) + " processors" +
                          (force ? ", forced" : ""));
    // The unit processor never reports itself loaded, so it is kept out of this first pass and
    // gets one of its own once the others are done. PreWarmed therefore speaks for the first pass
    // only, not for the participants' items.
    _SmoothLoader->Load(_PreWarmProcessors, force, [this, force] {
        _PreWarmed = true;
        core::ConsoleLog::Log("Battle pre-warm done");
        core::SmoothLoader::Loadables units;
        units.insert({&rt::TypeOf<UnitResourcesPreWarmProcessor>(), _UnitResourcesPreWarmProcessor});
        _SmoothLoader->Load(std::move(units), force);
    });
}

void BattlePreWarmService::OnAddInventory(const AddInventoryForPreWarmSignal& signal) {
    if (!_UnitResourcesPreWarmProcessor) {
        core::ConsoleLog::LogWarning(
            "BattlePreWarmService: inventory for the pre-warm before it started, ignored");
        return;
    }
    // Only queues the work; the tasks run later, in the unit processor's own steps.
    if (signal.Inventory) _UnitResourcesPreWarmProcessor->AddTask(*signal.Inventory);
}

void BattlePreWarmService::OnStop(const StopPreWarmSignal&) {
    if (_SmoothLoader) _SmoothLoader->Stop();
}

void BattlePreWarmService::OnUnload(const UnloadBattleResourcesSignal&) {
    if (!_UnitResourcesPreWarmProcessor) {
        core::ConsoleLog::LogWarning("BattlePreWarmService: unload before the pre-warm started, ignored");
        return;
    }
    UnloadAll();
}

void BattlePreWarmService::OnConnectionError(const core::ConnectionErrorSignal& signal) {
    if (!_UnitResourcesPreWarmProcessor) {
        core::ConsoleLog::LogWarning(
            "BattlePreWarmService: connection error before the pre-warm started, ignored");
        return;
    }
    core::ConsoleLog::LogError(std::string("BattlePreWarmService: Force unloading on error ") +
                               ErrorTypeName(signal.ConnectionError));
    UnloadAll();
}

// Callers check the unit processor for null first. The processors stay in the map and are unloaded
// again by the next start, so every Unload has to bear being called twice in a row.
void BattlePreWarmService::UnloadAll() {
    for (auto& [type, processor] : _PreWarmProcessors) processor->Unload();
    _UnitResourcesPreWarmProcessor->Unload();
    _PreWarmed = false;
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::BattlePreWarmService)
