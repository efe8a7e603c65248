/*
 * Builds the interface controllers for the client's own unit when its data is created. Load
 * listens for that signal and connects the controllers to the frame ticks, OnDataCreated filters
 * out other units, and GetControllers makes the list for a data group. Unload undoes this, ending
 * the signal first.
 */
#include "battle/aim/GameUiEffectsService.h"

#include "battle/aim/AimUiController.h"
#include "battle/common/movement/CrouchUiController.h"
#include "battle/common/screen-effects/TackleScreenSpaceEffectController.h"
#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/ui/GameUiService.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/model/WeaponDataGroup.h"

namespace fox::battle::aim {

void GameUiEffectsService::Load() {
    // The callback holds a plain pointer to this service, so the subscription must not outlive it;
    // links_ owns it and ends it.
    links_ += _SignalBus->SubscribeScoped<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (s && s->Data) OnDataCreated(*s->Data);
        },
        this);
    if (_EngineEventProvider && ControllersProcessor)
        ControllersProcessor->SubscribeTicks(*_EngineEventProvider);
}

void GameUiEffectsService::Unload() {
    // Ended before the controllers go, so a unit created during the unload cannot set up new ones.
    links_.Reset();
    UnloadControllers();
}

void GameUiEffectsService::OnDataCreated(const shared::protocol::UnitData& unit) {
    auto group =
        matchnet::protocol::DataGroupGetter::GetDataGroupClient<matchnet::protocol::WeaponDataGroup>(unit);
    // Only this client's own unit has the interface.
    if (!group->IdData || !group->CurrentData || !group->CurrentData->IsCurrent()) return;
    SetupUnit(group->IdData->Id, group);
}

DataControllersProcessor::Controllers GameUiEffectsService::GetControllers(
    const std::shared_ptr<shared::protocol::IDataGroup>& group) {
    // Without a settings service both records are null, and the tackle controller is handed those
    // nulls.
    auto movement = _SettingsGame ? _SettingsGame->GetSettings<MovementSettings>() : nullptr;
    auto camera = _SettingsGame ? _SettingsGame->GetSettings<FpsCameraSettings>() : nullptr;
    return {
        std::make_shared<movement::CrouchUiController>(group, _Logger, _UiService),
        std::make_shared<AimUiController>(group, _Logger, _UiService),
        std::make_shared<TackleScreenSpaceEffectController>(group, _Logger, _UiService, movement, camera)};
}

}  // namespace fox::battle::aim

FOX_TYPE(fox::battle::aim::GameUiEffectsService)
