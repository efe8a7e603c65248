#include "battle/death/DeathContextService.h"

#include "battle/common/match-flow/HandleClientLoadedTask.h"
#include "battle/common/signals/BattleSignals.h"
#include "engine/time/Time.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/state/DataCreatedSignal.h"
#include "match-network/state/GameStartedSignal.h"

namespace fox::battle {

const std::vector<std::shared_ptr<BaseDeathViewController>>* DeathContextService::ViewControllersOf(
    std::int32_t unitId) const {
    auto it = _ViewControllers.find(unitId);
    return it == _ViewControllers.end() ? nullptr : &it->second;
}

void DeathContextService::Load() {
    if (!_FgSettingsService) _FgSettingsService = core::FGSettingsService::Defaults();
    links_ += _SignalBus->SubscribeScoped<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(
        [this](const std::shared_ptr<matchnet::DataCreatedSignal<shared::protocol::UnitData>>& s) {
            if (s->Data) OnUnitCreated(s->Data);
        },
        this);
    links_ += _SignalBus->SubscribeScoped<DeathLocalSignal>([this](const DeathLocalSignal& s) { OnDeath(s); },
                                                            this);
    links_ +=
        _SignalBus->SubscribeScoped<LiveLocalSignal>([this](const LiveLocalSignal& s) { OnLive(s); }, this);
    links_ += _SignalBus->SubscribeScoped<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) {
            _GameInProgress = false;
            resurrectionWait_.Reset();
        },
        this);
    links_ += _SignalBus->SubscribeScoped<matchnet::GameStartedSignal>(
        [](const std::shared_ptr<matchnet::GameStartedSignal>&) {}, this);
    links_ += _SignalBus->SubscribeScoped<GameIsReadySignal>(
        [this](const GameIsReadySignal&) {
            for (auto& [id, list] : _ViewControllers)
                for (auto& controller : list)
                    if (controller->ListensForGameIsReady()) controller->OnGameIsReady();
        },
        this);
    if (_EventProvider)
        _update = _EventProvider->OnUpdate().Subscribe([this] {
            for (auto& controller : _UpdatableControllers) controller->Update();
        });
}

void DeathContextService::Unload() {
    links_.Reset();
    _update.Reset();
    resurrectionWait_.Reset();
}

void DeathContextService::OnUnitCreated(const std::shared_ptr<shared::protocol::UnitData>& unit) {
    auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<DeathDataGroup>(*unit);
    if (!group->IdData) return;
    const std::int32_t id = group->IdData->Id;
    auto inProgress = [this] { return _GameInProgress; };
    std::vector<std::shared_ptr<BaseDeathViewController>> list{
        std::make_shared<RagdollDeathViewController>(group, _FgSettingsService, _SignalBus, inProgress),
        std::make_shared<AnimationDeathViewController>(group, _FgSettingsService, _SignalBus, inProgress)};
    // A unit built again under its id leaves its earlier views behind: they stop being updated too.
    if (auto earlier = _ViewControllers.find(id); earlier != _ViewControllers.end())
        for (const auto& old : earlier->second)
            std::erase_if(_UpdatableControllers, [&](const auto& c) { return c == old; });
    for (const auto& controller : list) _UpdatableControllers.push_back(controller);
    _ViewControllers[id] = std::move(list);
    if (group->CurrentClientData && group->CurrentClientData->IsCurrent()) _CurrentId = group->IdData;
    _DeathStateControllers[id] =
        std::make_shared<DeathStateController>(unit->GetData<shared::protocol::StateData>());
}

void DeathContextService::OnDeath(const DeathLocalSignal& signal) {
    if (!signal.ReceiverId) return;
    const std::int32_t id = signal.ReceiverId->Id;
    if (auto it = _ViewControllers.find(id); it != _ViewControllers.end()) {
        const auto list = it->second;  // a view may rebuild the unit's entry meanwhile
        for (const auto& controller : list) controller->OnSignal(signal);
    }
    if (auto it = _DeathStateControllers.find(id); it != _DeathStateControllers.end())
        it->second->OnSignal(signal);
}

void DeathContextService::OnLive(const LiveLocalSignal& signal) {
    if (!_GameInProgress || !signal.Id) return;
    const std::int32_t id = signal.Id->Id;
    if (auto it = _ViewControllers.find(id); it != _ViewControllers.end()) {
        const auto list = it->second;
        for (const auto& controller : list) controller->OnSignal(signal);
    }
    if (auto it = _DeathStateControllers.find(id); it != _DeathStateControllers.end())
        it->second->OnSignal(signal);
    if (_CurrentId && _CurrentId->Id == id) {
        _LiveLocalSignalTime = engine::Time::time();
        WaitForResurrection();
    } else {
        _SignalBus->FireSignal(ResurrectSignal{signal.Id});
    }
}

void DeathContextService::WaitForResurrection() {
    if (!_EventProvider) return;
    resurrectionWait_ = _EventProvider->OnUpdate().Subscribe([this] {
        if (engine::Time::time() - _LiveLocalSignalTime <= _RessurectionWaiting) return;
        // Ending the wait may free this callback: nothing below reads it.
        DeathContextService* self = this;
        self->resurrectionWait_.Reset();
        self->_SignalBus->FireSignal(ResurrectSignal{self->_CurrentId});
    });
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::DeathContextService)
