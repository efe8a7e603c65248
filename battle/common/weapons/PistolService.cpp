/*
 * Follows bus signals to know whether the current client's user has the additional weapon out.
 * Load subscribes three handlers: created data supplies the user id, and switch and reload
 * requests change the flag only when their id equals it. Until an id is known, those requests have
 * no effect.
 */
#include "battle/common/weapons/PistolService.h"

#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "match-network/protocol/weapons/ReloadWeaponRequestSignal.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::battle::weapons {
namespace {

// A null id or a still unknown user compares as false, so handlers need no checks of their own.
template <class TId>
bool Is(const std::optional<std::int32_t>& user, const TId& id) {
    return user && id && id->Id == *user;
}

}  // namespace

void PistolService::Load() {
    links_ += _SignalBus->SubscribeScoped<SwitchWeaponRequestSignal>(
        [this](const SwitchWeaponRequestSignal& s) {
            if (Is(_UserId, s.Data)) _IsPistolActive = s.Additional;
        },
        this);
    links_ += _SignalBus->SubscribeScoped<matchnet::protocol::ReloadWeaponRequestSignal>(
        [this](const std::shared_ptr<matchnet::protocol::ReloadWeaponRequestSignal>& s) {
            // A reload request by this user clears the flag whatever it was.
            if (s && Is(_UserId, s->Data)) _IsPistolActive = false;
        },
        this);
    links_ += _SignalBus->SubscribeScoped<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (!s || !s->Data) return;
            auto current = s->Data->GetData<shared::protocol::CurrentClientData>();
            auto id = s->Data->GetData<shared::protocol::IdIntData>();
            if (current && current->IsCurrent() && id) _UserId = id->Id;
        },
        this);
}

void PistolService::Unload() {
    links_.Reset();
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::PistolService)
