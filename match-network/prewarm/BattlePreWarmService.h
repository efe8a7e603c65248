/*
 * Declares the service that owns the pre-warm's processors and the loader that steps them. Control
 * comes in through private signal handlers, subscribed in LoadService and dropped in
 * UnloadService; results go out through GetData, for a whole processor, and GetItemResource, for a
 * single object. Both give null until a start has built what they look in.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/contexts/ILoadableService.h"
#include "core/contexts/IUnloadableService.h"
#include "core/di/DependencyTable.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/loading/SmoothLoader.h"
#include "core/pools/PoolRequest.h"
#include "core/pools/UnityComponentPoolContainer.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/scenes/ConnectionErrorSignal.h"
#include "core/signals/SignalBus.h"
#include "core/ui/UIHolderService.h"
#include "match-network/prewarm/PreWarmSignals.h"
#include "match-network/prewarm/UnitResourcesPreWarmProcessor.h"
#include "runtime/ScopedSubscription.h"

namespace fox::matchnet {

// Prepares the battle's objects while the player waits for a match, one step a frame, parks them
// under hosts that survive the scene change, and hands them to the battle's services.
class BattlePreWarmService final : public rt::Object,
                                   public core::ILoadableService,
                                   public core::IUnloadableService {
    FOX_CLASS(BattlePreWarmService, "Common.Feature.BattlePreWarm.BattlePreWarmService", rt::Object,
              core::ILoadableService, core::IUnloadableService)
    FOX_DEPENDENCIES(BattlePreWarmService, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_ResourceLoaderService),
                     FOX_DEPENDENCY(_HolderService), FOX_DEPENDENCY(_ComponentPoolContainer),
                     FOX_DEPENDENCY(_CoroutineExecutor))

public:
    BattlePreWarmService() = default;
    ~BattlePreWarmService() override;

    void LoadService() override;
    void UnloadService() override;

    // Set when the first pass completes and cleared by an unload; a stop leaves it as it is.
    bool PreWarmed() const { return _PreWarmed; }

    // Finds a processor by its exact type: asking for a base class gives null, because the key is
    // the type object of the class that was added. The pointer stays owned by the service and
    // lasts until the next start clears the map.
    template <class T>
    T* GetData() const {
        auto it = _PreWarmProcessors.find(&rt::TypeOf<T>());
        return it == _PreWarmProcessors.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }
    // A parked copy or loaded reference for the request; null when none is left.
    engine::Object* GetItemResource(const core::BasePoolRequest& request) const;

    UnitResourcesPreWarmProcessor* unitResources() const { return _UnitResourcesPreWarmProcessor.get(); }

private:
    void OnStart(const StartBattlePreWarmSignal& signal);
    void OnUnload(const UnloadBattleResourcesSignal& signal);
    void OnAddInventory(const AddInventoryForPreWarmSignal& signal);
    void OnStop(const StopPreWarmSignal& signal);
    void OnConnectionError(const core::ConnectionErrorSignal& signal);
    void UnloadAll();
    core::SmoothLoader::Loadables MakeProcessors();

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<core::UIHolderService> _HolderService;
    std::shared_ptr<core::UnityComponentPoolContainer> _ComponentPoolContainer;
    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;

    // Holds a callback that captures this service, so the destructor resets it before anything
    // else.
    std::unique_ptr<core::SmoothLoader> _SmoothLoader;
    core::SmoothLoader::Loadables _PreWarmProcessors;
    // Kept apart from the map above, so GetData does not find it; null until the first start and
    // kept after an unload.
    std::shared_ptr<UnitResourcesPreWarmProcessor> _UnitResourcesPreWarmProcessor;
    bool _PreWarmed = false;
    std::vector<rt::ScopedSubscription> subscriptions_;
};

}  // namespace fox::matchnet
