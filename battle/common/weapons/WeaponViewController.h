#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/common/animation/UnitAnimatorServices.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/DeathSignals.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/common/weapons/ItemModelConstructors.h"
#include "battle/common/weapons/WeaponViewProcessors.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/settings/SettingsGameService.h"
#include "core/signals/SignalBus.h"
#include "match-network/items/ItemConfigsService.h"
#include "match-network/prewarm/BattlePreWarmService.h"
#include "match-network/protocol/items/ConstructionLayer.h"
#include "match-network/protocol/model/UnitEquipmentDataGroup.h"
#include "match-network/protocol/weapons/ShowMeleeViewSignal.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle {
class UnitRootView;
}

namespace fox::battle::weapons {

// Shows the weapon in a unit's hands: builds the models of every weapon of the unit's equipment once
// (the cache), keeps a first- and a third-person processor for each, and shows the active weapon
// through the processor of the unit's person type on every reconstruct request and on death; shows
// the melee model when a blow begins and switches the weapon colliders.
class WeaponViewController final : public DataGroupController<matchnet::protocol::UnitEquipmentDataGroup> {
    FOX_CLASS(WeaponViewController, "GamePlay.Weapons.WeaponViewController",
              DataGroupController<matchnet::protocol::UnitEquipmentDataGroup>)
public:
    using ConstructData = std::shared_ptr<matchnet::protocol::WeaponConstructData>;
    using ProcessorFactory =
        std::function<WeaponViewProcessorPair(WeaponViewController&, const WeaponViewControllerData&)>;

    WeaponViewController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                         std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                         std::shared_ptr<core::SignalBus> signalBus, std::shared_ptr<core::ILogger> logger,
                         std::shared_ptr<FirstPersonAnimatorService> firstPersonAnimatorService,
                         std::shared_ptr<ThirdPersonAnimatorService> thirdPersonAnimatorService,
                         std::shared_ptr<FpsCameraAnimatorService> fpsCameraAnimatorService,
                         std::shared_ptr<core::SettingsGameService> settingsGameService,
                         std::shared_ptr<matchnet::BattlePreWarmService> preWarmService,
                         std::shared_ptr<matchnet::ItemConfigsService> itemConfigsService = nullptr);
    ~WeaponViewController() override;

    void UpdateController() override;
    void LateUpdateController() override;

    // The routed signals.
    void CreateCache(const PleaseCacheWeaponViewsSignal& signal);
    void ReconstructView(const ReconstructWeaponViewSignal& signal);
    void OnShowMeleeView(const std::shared_ptr<matchnet::protocol::ShowMeleeViewSignal>& signal);
    void OnDeath(const DeathLocalSignal& signal);
    void OnLive(const LiveLocalSignal&) {}
    void OnWeaponCollidersTrigger(const WeaponCollidersEnabledSignal& signal);

    // First for the local player's unit, else third.
    shared::protocol::PersonType Person() const;
    bool IsCurrent() const;
    std::int32_t UnitId() const;
    // The unit's views container (its root view), once its scene object exists.
    battle::UnitRootView* UnitViews() const;
    std::shared_ptr<IWeaponViewProcessor> ProcessorFor(const WeaponViewProcessorPair& pair) const;
    // The entry whose construction data is `data` itself; null when there is none.
    std::pair<const WeaponViewControllerData, WeaponViewProcessorPair>* EntryOf(const ConstructData& data);

    std::shared_ptr<core::SignalBus> SignalBus;
    std::shared_ptr<core::IResourceLoaderService> ResourceLoader;
    std::shared_ptr<FirstPersonAnimatorService> FirstPersonAnimator;
    std::shared_ptr<ThirdPersonAnimatorService> ThirdPersonAnimator;
    std::shared_ptr<FpsCameraAnimatorService> FpsCameraAnimator;
    std::shared_ptr<core::SettingsGameService> SettingsGame;
    std::shared_ptr<matchnet::BattlePreWarmService> PreWarm;
    std::shared_ptr<matchnet::ItemConfigsService> ItemConfigs;

    // Keys in registration order; an equal key keeps its place and takes the newer processors.
    std::vector<std::pair<const WeaponViewControllerData, WeaponViewProcessorPair>> _ProcessorsDictionary;
    std::vector<ConstructData> _DatasForConstruct;
    std::map<std::vector<std::string>, std::shared_ptr<IItemModelConstructor>> _StandardItemConstructor;
    std::shared_ptr<IItemModelConstructor> _TpsWeaponModelConstructor;
    matchnet::protocol::ConstructionLayer _CurrentLayer;
    std::vector<
        std::pair<std::function<bool(const matchnet::protocol::WeaponConstructData&)>, ProcessorFactory>>
        _ConstructActions;
    std::shared_ptr<IWeaponViewProcessor> _SelectedProcessor;
    ConstructData _ActiveMelee;
    bool IsInitialized = false;

private:
    IItemModelConstructor* UnitConstructor();
    IItemModelConstructor* DefaultConstructor();
    void Register(const std::shared_ptr<matchnet::protocol::EquipmentItemDataGroup>& set,
                  const ConstructData& data, core::ViewsContainer* model);
    void ProcessWeapon(bool isForDrop, const ConstructData& data);
    void ReconstructWithDefault(const ConstructData& data, bool isForDrop);
    void WatchMeleeWeight();

    rt::ScopedSubscription meleeWeightWatch_;
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
};

}  // namespace fox::battle::weapons
