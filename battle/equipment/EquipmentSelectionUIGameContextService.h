#pragma once

#include <memory>

#include "battle/common/GameContextService.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/equipment/EquipmentSelectionControllers.h"
#include "core/resources/IResourceLoaderService.h"
#include "engine/core/Ref.h"
#include "match-network/protocol/signals/SelectWeaponNetworkSignal.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle::equipment {

// The battle's equipment panel: one button per set of the local player, refreshed whenever the
// server confirms the local player's equipment or weapon.
class EquipmentSelectionUIGameContextService final : public battle::GameContextService {
    FOX_CLASS(EquipmentSelectionUIGameContextService,
              "GamePlay.Equipment.EquipmentSelectionUIGameContextService", battle::GameContextService)
    FOX_DEPENDENCIES(EquipmentSelectionUIGameContextService, FOX_DEPENDENCY(_GameUiService),
                     FOX_DEPENDENCY(_ResourceLoaderService))

public:
    EquipmentSelectionUIGameContextService() = default;

    void Load() override;
    void Unload() override;

    // The local player's buttons; null before the local unit exists.
    EquipmentSelectionDataGroupViewController* Buttons() const { return _EquipmentSelectionController.get(); }

private:
    void OnUnitCreated(const shared::protocol::UnitData& unit);
    void OnSelectWeapon(const std::shared_ptr<matchnet::protocol::SelectWeaponNetworkSignal>& signal);

    std::shared_ptr<GameUiService> _GameUiService;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    engine::Ref<EquipmentSelectionPanel> _ViewsContainer;
    std::shared_ptr<shared::protocol::IdIntData> localId_;
    std::shared_ptr<EquipmentSelectionDataGroupViewController> _EquipmentSelectionController;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::battle::equipment
