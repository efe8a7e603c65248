/*
 * Creates the set buttons when the local player's unit appears and redraws them on that unit's
 * weapon signals. Load subscribes to both signals and fetches the panel; the unit's arrival then
 * stores its id and builds the controller. Later signals are matched against that id, so those of
 * other units change nothing here.
 */
#include "battle/equipment/EquipmentSelectionUIGameContextService.h"

#include <exception>
#include <string>

#include "battle/common/signals/BattleSignals.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "shared-logic/data/CurrentClientData.h"

namespace fox::battle::equipment {

void EquipmentSelectionUIGameContextService::Load() {
    links_ += _SignalBus->SubscribeScoped<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (s && s->Data) OnUnitCreated(*s->Data);
        },
        this);
    links_ += _SignalBus->SubscribeScoped<matchnet::protocol::SelectWeaponNetworkSignal>(
        [this](const std::shared_ptr<matchnet::protocol::SelectWeaponNetworkSignal>& s) {
            OnSelectWeapon(s);
        },
        this);
    if (_GameUiService)
        _ViewsContainer =
            engine::Ref<EquipmentSelectionPanel>(_GameUiService->GetPanel<EquipmentSelectionPanel>());
    // The arsenal's figure of the local player on this panel comes with the unit arsenal processor.
}

// The subscriptions end first, so no handler can run for a controller that is already gone.
void EquipmentSelectionUIGameContextService::Unload() {
    links_.Reset();
    _EquipmentSelectionController.reset();
}

void EquipmentSelectionUIGameContextService::OnUnitCreated(const shared::protocol::UnitData& unit) {
    auto current = unit.GetData<shared::protocol::CurrentClientData>();
    if (!current || !current->IsCurrent()) return;
    // Without a panel the id is not stored either, so later weapon signals are dropped at the id
    // check.
    if (!_ViewsContainer) {
        _Logger->LogWarning("There is no EquipmentSelectionPanel: the equipment buttons are not shown");
        return;
    }
    localId_ = unit.GetData<shared::protocol::IdIntData>();
    auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<EquipmentSelectionDataGroup>(unit);
    // The service's own bus is passed on to carry the button clicks. The constructor can throw,
    // and that is not caught here.
    _EquipmentSelectionController = std::make_shared<EquipmentSelectionDataGroupViewController>(
        group, _Logger, _ViewsContainer.get(), _ResourceLoaderService.get(), _SignalBus);
    _EquipmentSelectionController->UpdateController();
}

// No set is read from the signal: the redraw shows the selection held in the shared data at that
// moment, so the data must be updated before this runs.
void EquipmentSelectionUIGameContextService::OnSelectWeapon(
    const std::shared_ptr<matchnet::protocol::SelectWeaponNetworkSignal>& signal) {
    if (!signal || !signal->UnitId || !localId_ || signal->UnitId->Id != localId_->Id) return;
    if (_EquipmentSelectionController) _EquipmentSelectionController->UpdateController();
}

}  // namespace fox::battle::equipment

FOX_TYPE(fox::battle::equipment::EquipmentSelectionUIGameContextService)
