/*
 * Waits for the first unit that qualifies as the local player's, adopts its data group and has the
 * panel's controller built for it. Taps on the slots then travel in two hops: a click becomes an
 * activation intent carrying the adopted unit's id data, and the intent is routed through the
 * controllers processor to the panel's controller. The adopted group doubles as the flag that
 * setup is done. A second, smaller service here holds only subscriptions with empty handlers.
 */
#include "battle/aim/selection/WeaponSelectionUIGameContextService.h"

#include <utility>

#include "battle/common/controllers/SignalRoutes.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/HeadlessPlay.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/SelectWeaponNetworkSignal.h"
#include "shared-logic/data/CurrentClientData.h"
#include "ui/signals/ClickSignals.h"

namespace fox::battle::aim {

void WeaponSelectionUIGameContextService::Load() {
    matchnet::protocol::DataGroupGetter::Register<WeaponSelectionUIGroup>();
    // A settings service that was injected is kept; one is created only when none was, because
    // GetControllers dereferences the pointer.
    if (!_SettingsGame) _SettingsGame = std::make_shared<core::SettingsGameService>();
    if (_UiService) _Hud = engine::Ref<ui::GameHudPanel>(_UiService->GetPanel<ui::GameHudPanel>());
    auto& bus = *_SignalBus;
    bus.Subscribe<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (s && s->Data) SetupUnitOf(s->Data);
        },
        this);
    // A unit can lack driver data, or have another driver, when it is created, so a driver change
    // gives it another chance to be adopted.
    bus.Subscribe<ChangeDriverSignal>(
        [this](const ChangeDriverSignal& s) {
            if (s.Data) SetupUnitOf(s.Data);
        },
        this);
    bus.Subscribe<ui::ItemActivationClickSignal>(
        [this](const ui::ItemActivationClickSignal& s) {
            // Taps made before a unit is adopted are dropped, since an intent needs that unit's id
            // data.
            if (!_Group || !_Group->IdData) return;
            _SignalBus->FireSignal(
                std::make_shared<matchnet::protocol::ItemActivationIntentSignal>(s.Group, _Group->IdData));
        },
        this);
    ControllersProcessor->SubscribeSignal<matchnet::protocol::ItemActivationIntentSignal>(bus, this);
    ControllersProcessor->SubscribeSignal<weapons::SwitchWeaponAllowed>(bus, this);
}

void WeaponSelectionUIGameContextService::Unload() {
    UnloadControllers();
}

void WeaponSelectionUIGameContextService::SetupUnitOf(
    const std::shared_ptr<shared::protocol::UnitData>& unit) {
    // The first local user unit keeps the panel for the battle.
    if (_Group) return;
    auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<WeaponSelectionUIGroup>(*unit);
    // Every early return here leaves _Group empty, so a later creation or driver signal can try
    // again, for this unit or another.
    if (!group->IdData || !group->LocalData || !group->LocalData->IsLocal() || !group->DriverData) return;
    // Headless play's current unit, driven by the bots, is the player's too.
    const auto current = unit->GetData<shared::protocol::CurrentClientData>();
    if (!IsPlayerUnit(true, group->DriverData->DriverType, current && current->IsCurrent())) return;
    // _Group is stored only after all the checks have passed; from then on the test at the top
    // turns every other unit away.
    _Group = group;
    SetupUnit(group->IdData->Id, group);
    if (_Controller) _Controller->UpdateController();
}

DataControllersProcessor::Controllers WeaponSelectionUIGameContextService::GetControllers(
    const std::shared_ptr<shared::protocol::IDataGroup>& group) {
    // The controller is also kept in _Controller, which SetupUnitOf uses for the first refresh and
    // Controller() exposes. Another call would replace that pointer with the newer controller.
    _Controller =
        std::make_shared<WeaponSelectionUIController>(group, _Logger, _SignalBus, _Hud.get(), *_SettingsGame);
    return {_Controller};
}

DataControllersProcessor::Routes WeaponSelectionUIGameContextService::GetSubscriptions() {
    return {
        To<matchnet::protocol::ItemActivationIntentSignal, WeaponSelectionUIController,
           &WeaponSelectionUIController::OnWeaponSelected>(),
        To<weapons::SwitchWeaponAllowed, WeaponSelectionUIController,
           &WeaponSelectionUIController::OnWeaponSwitchAllowed>(),
    };
}

void EquipmentGameContextUiService::Load() {
    links_ += _SignalBus->SubscribeScoped<DataCreatedSignal>([](const std::shared_ptr<DataCreatedSignal>&) {},
                                                             this);
    links_ += _SignalBus->SubscribeScoped<matchnet::protocol::SelectWeaponNetworkSignal>(
        [](const std::shared_ptr<matchnet::protocol::SelectWeaponNetworkSignal>&) {}, this);
}

void EquipmentGameContextUiService::Unload() {
    links_.Reset();
}

}  // namespace fox::battle::aim

FOX_TYPE(fox::battle::aim::WeaponSelectionUIGameContextService)
FOX_TYPE(fox::battle::aim::EquipmentGameContextUiService)
