/*
 * Connects units, melee controllers and the network. When unit data is created, SetupUnitOf has
 * the base build the controllers through GetControllers, and the signals subscribed in Load then
 * reach them by the routes of GetSubscriptions. A blow reported by MeleeLocalSignal takes another
 * path: the service itself packs it into network signals and sends them.
 */
#include "battle/weapons/melee/MeleeContextService.h"

#include <utility>

#include "battle/common/controllers/SignalRoutes.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/weapons/DamageUtils.h"
#include "battle/weapons/melee/MeleeActivationController.h"
#include "battle/weapons/melee/MeleeController.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/MeleeNetworkSignal.h"
#include "match-network/protocol/weapons/MeleeAttackInputSignal.h"

namespace fox::battle::weapons {
void MeleeContextService::Load() {
    auto& bus = *_SignalBus;
    auto& processor = *ControllersProcessor;
    bus.Subscribe<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (s && s->Data) SetupUnitOf(*s->Data);
        },
        this);
    bus.Subscribe<MeleeLocalSignal>(
        [this](const std::shared_ptr<MeleeLocalSignal>& s) {
            if (s) OnMeleeLocal(*s);
        },
        this);
    // A signal needs both this subscription and a route in GetSubscriptions; with only one of them
    // it does not reach the controllers.
    processor.SubscribeSignal<matchnet::protocol::MeleeAttackInputSignal>(bus, this);
    processor.SubscribeSignal<EquipmentSelectedSignal>(bus, this);
    processor.SubscribeSignal<MeleeTargetChangedSignal>(bus, this);
    processor.SubscribeSignal<DeathLocalSignal>(bus, this);
    // Without a provider no ticks are subscribed here, and MeleeController's countdown to the
    // automatic strike needs them.
    if (_EngineEventProvider) processor.SubscribeTicks(*_EngineEventProvider, true, false, false);
}

void MeleeContextService::Unload() {
    UnloadControllers();
}

void MeleeContextService::SetupUnitOf(const shared::protocol::UnitData& unit) {
    auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<MeleeDataGroup>(unit);
    if (!group->IdData) return;
    // GetControllers receives only the data group, so the state data is passed to it through this
    // member. It is set just before SetupUnit and cleared on both ways out, or a later setup could
    // pick up another unit's state.
    setupStateData_ = unit.GetData<shared::protocol::StateData>();
    try {
        SetupUnit(group->IdData->Id, group);
    } catch (...) {
        setupStateData_ = nullptr;
        throw;
    }
    setupStateData_ = nullptr;
}

DataControllersProcessor::Controllers MeleeContextService::GetControllers(
    const std::shared_ptr<shared::protocol::IDataGroup>& group) {
    // The fallback may be a temporary: MeleeController uses the reference only in its constructor
    // and keeps the shared MeleeSettings, not the service.
    auto settings =
        _SettingsGameService ? _SettingsGameService : std::make_shared<core::SettingsGameService>();
    return {
        std::make_shared<MeleeActivationController>(group, _Logger, _SignalBus),
        std::make_shared<MeleeController>(group, _Logger, _SignalBus, *settings, _FGSettingsService,
                                          setupStateData_),
    };
}

DataControllersProcessor::Routes MeleeContextService::GetSubscriptions() {
    // MeleeTargetChangedSignal has two routes, one for each controller type.
    return {
        To<matchnet::protocol::MeleeAttackInputSignal, MeleeController,
           &MeleeController::OnMeleeAttackInput>(),
        To<EquipmentSelectedSignal, MeleeController, &MeleeController::OnEquipmentSelected>(),
        To<MeleeTargetChangedSignal, MeleeController, &MeleeController::OnMeleeTargetChanged>(),
        To<DeathLocalSignal, MeleeController, &MeleeController::OnDeath>(),
        To<MeleeTargetChangedSignal, MeleeActivationController,
           &MeleeActivationController::OnMeleeTargetChanged>(),
    };
}

void MeleeContextService::OnMeleeLocal(const MeleeLocalSignal& signal) {
    std::vector<core::ObjectPtr> signals;
    std::vector<std::shared_ptr<shared::protocol::HitData>> hits;
    // Null attacks are skipped: three entries with the second one null give two hits.
    if (signal.AttackDatas)
        for (const auto& attack : *signal.AttackDatas)
            if (attack) hits.push_back(attack->HitData);
    // The hits go in first and the damage after them, in the same batch. The hit signal is sent
    // even when the list is empty.
    signals.push_back(
        std::make_shared<matchnet::protocol::MeleeNetworkSignal>(signal.SourceId, std::move(hits)));
    std::vector<std::shared_ptr<matchnet::protocol::ApplyDamageSignal>> damage;
    DamageUtils::TryApplyDamageSignal(signal, signal.EquipmentIdData, damage);
    for (auto& d : damage) signals.push_back(std::move(d));
    if (_MessageSender)
        _MessageSender->SendNetworkSignals(true, true, signals,
                                           rt::TypeOf<matchnet::protocol::INetworkSignal>());
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::MeleeContextService)
