#include "battle/damage/DamagePushContextService.h"

#include "battle/common/signals/DamageSignals.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/state/DataCreatedSignal.h"

namespace fox::battle {

void DamagePushContextService::Load() {
    _SignalBus->Subscribe<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(
        [this](const std::shared_ptr<matchnet::DataCreatedSignal<shared::protocol::UnitData>>& s) {
            if (!s->Data) return;
            auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<
                matchnet::protocol::DamagePushDataGroup>(*s->Data);
            if (group->IdData) _DamagePushDatas[group->IdData->Id] = std::move(group);
        },
        this);
    // A death leaves the push data as it is.
    _SignalBus->Subscribe<DeathLocalSignal>([](const DeathLocalSignal&) {}, this);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::DamagePushContextService)
