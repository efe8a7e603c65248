#include "battle/damage/buffing/SpeedStimContextService.h"

#include <algorithm>

#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/state/DataCreatedSignal.h"

namespace fox::battle::buffing {

void SpeedStimContextService::Load() {
    _UnitMap.clear();
    _SpeedStimDatas.clear();
    _SignalBus->Subscribe<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(
        [this](const std::shared_ptr<matchnet::DataCreatedSignal<shared::protocol::UnitData>>& s) {
            if (!s->Data) return;
            auto group =
                matchnet::protocol::DataGroupGetter::GetDataGroupClient<SpeedStimDataGroup>(*s->Data);
            if (!group->IdData) return;
            _SpeedStimDatas.push_back(group);
            _UnitMap[group->IdData->Id] = group;
        },
        this);
    if (_EngineEventProvider) update_ = _EngineEventProvider->OnUpdate().Subscribe([this] { Tick(); });
}

void SpeedStimContextService::Unload() {
    update_.Reset();
}

void SpeedStimContextService::Tick() {
    for (const auto& unit : _SpeedStimDatas) {
        auto* list = unit->UserEffectsData ? unit->UserEffectsData->Find<effects::SpeedEffect>() : nullptr;
        if (!list || !unit->MoveData) continue;
        if (list->empty()) {
            unit->MoveData->StimMod = 1.0f;
            continue;
        }
        float strongest = 0;
        for (const auto& e : *list)
            strongest = std::max(
                strongest,
                static_cast<float>(
                    static_cast<const effects::SpeedEffect&>(dynamic_cast<const rt::Object&>(*e)).SpeedMod) /
                    100.0f);
        unit->MoveData->StimMod = strongest;
    }
}

}  // namespace fox::battle::buffing

FOX_TYPE(fox::battle::buffing::SpeedStimContextService)
