/*
 * Turns the creation of the local player's unit into a damage modifier and, for a player without
 * battles, a network request. Load reads the battle total before it subscribes, so OnUnitCreated
 * can rely on it. Each created unit is wrapped in a data group, and units that are not the current
 * client's or have no id go no further. The accepted group is kept until Unload.
 */
#include "menu/scene/TenderContextService.h"

#include "engine/math/Mathf.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/ApplyDamageModEffectSignal.h"
#include "match-network/protocol/signals/LookForAUnitSignal.h"
#include "match-network/state/DataCreatedSignal.h"
#include "shared-logic/modules/progression/ProgressionModule.h"

namespace fox::menu {

void TenderContextService::Load() {
    _ProgressionModule = _SharedLogic ? _SharedLogic->GetModule<shared::ProgressionModule>() : nullptr;
    // Read once: a battle counted while this one runs changes nothing in it.
    _TotalBattles = _ProgressionModule ? _ProgressionModule->BattleTotal() : 0;
    links_ += _SignalBus->SubscribeScoped<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(
        [this](const std::shared_ptr<matchnet::DataCreatedSignal<shared::protocol::UnitData>>& s) {
            if (s && s->Data) OnUnitCreated(*s->Data);
        },
        this);
}

void TenderContextService::Unload() {
    // The subscriptions end first, so no late unit can fill _CurrentUserData again after it is
    // cleared.
    links_.Reset();
    _CurrentUserData.reset();
}

void TenderContextService::OnUnitCreated(const shared::protocol::UnitData& unit) {
    auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<battle::DeathDataGroup>(unit);
    if (!group->CurrentClientData || !group->CurrentClientData->IsCurrent() || !group->IdData) return;
    // The total is also 0 when there is no shared logic or progression module, so the request goes
    // out then too.
    if (_TotalBattles == 0 && _MessageSender)
        _MessageSender->SendNetworkSignal(
            std::make_shared<matchnet::protocol::LookForAUnitSignal>(group->IdData), true, false);
    _CurrentUserData = group;
    // Without its factor or the match's tender config the unit plays unchanged.
    if (!group->FirstExperienceUnitData || !_TenderConfig) return;
    // With bounds of 2 and 1 and a factor of 0.25, the modifier is 2 + (1 - 2) * 0.25 = 1.75.
    const float modifier = engine::Mathf::Lerp(_TenderConfig->DamageBuffFrom, _TenderConfig->DamageBuffTo,
                                               group->FirstExperienceUnitData->FirstExperienceFactor);
    _SignalBus->FireSignal(std::make_shared<matchnet::protocol::ApplyDamageModEffectSignal>(
        group->IdData, modifier, -1.0f, false));
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::TenderContextService)
