#include "battle/damage/effects/GameEffectsContextService.h"

#include "battle/common/signals/DamageSignals.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/state/DataCreatedSignal.h"

namespace fox::battle::effects {

GameEffectController* GameEffectsContextService::ControllerOf(std::int32_t unitId) {
    auto it = _ControllerMap.find(unitId);
    return it == _ControllerMap.end() ? nullptr : it->second.get();
}

void GameEffectsContextService::Load() {
    _ControllerMap.clear();
    _SignalBus->Subscribe<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(
        [this](const std::shared_ptr<matchnet::DataCreatedSignal<shared::protocol::UnitData>>& s) {
            if (!s->Data) return;
            auto group =
                matchnet::protocol::DataGroupGetter::GetDataGroupClient<GameEffectsDataGroup>(*s->Data);
            if (!group->IdData) return;
            if (!group->UserEffectsData) {
                if (_Logger)
                    _Logger->LogWarning("Unit " + std::to_string(group->IdData->Id) +
                                        " has no effects record");
                return;
            }
            _ControllerMap[group->IdData->Id] = std::make_shared<GameEffectController>(group);
        },
        this);
    _SignalBus->Subscribe<DeathLocalSignal>(
        [this](const DeathLocalSignal& s) {
            if (auto* c = s.ReceiverId ? ControllerOf(s.ReceiverId->Id) : nullptr) c->DisposeAll();
        },
        this);
    _SignalBus->Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) {
            for (auto& [id, c] : _ControllerMap) c->DisposeAll();
            _ControllerMap.clear();
        },
        this);
    _SignalBus->Subscribe<GameEffectAddedSignal>(
        [this](const std::shared_ptr<GameEffectAddedSignal>& s) {
            if (auto* c = s->UnitId ? ControllerOf(s->UnitId->Id) : nullptr) c->AddEffect(s->GameEffect);
        },
        this);
    _SignalBus->Subscribe<GameEffectAddOrModifySignal>(
        [this](const std::shared_ptr<GameEffectAddOrModifySignal>& s) {
            auto* c = s->UnitId ? ControllerOf(s->UnitId->Id) : nullptr;
            if (!c || !s->GameEffect) return;
            c->AddOrModifyEffect<IGameEffect>(s->GameEffect, s->EffectComparer, s->ModFunction);
        },
        this);
    if (_EngineEventProvider)
        update_ = _EngineEventProvider->OnUpdate().Subscribe([this] {
            for (auto& [id, c] : _ControllerMap) c->Update();
        });
}

void GameEffectsContextService::Unload() {
    update_.Reset();
}

}  // namespace fox::battle::effects

FOX_TYPE(fox::battle::effects::GameEffectsContextService)
