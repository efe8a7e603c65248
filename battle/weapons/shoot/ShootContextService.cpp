/*
 * Links the signal bus, the frame update and the match server for shooting. Load subscribes the
 * handlers, and each created unit gets a controller that shares the bus, the damage settings and
 * Random. A ShootRequestSignal goes down to the unit's controller, whose finished rays come back
 * over the bus as a ShootLocalSignal, and OnShootLocal turns that into network signals. Once the
 * game has ended, requests, results and ticks are ignored.
 */
#include "battle/weapons/shoot/ShootContextService.h"

#include <algorithm>
#include <utility>

#include "backend/commands/DeveloperMode.h"
#include "battle/common/shooting/RayCastJobUtils.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/DevConsoleSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/weapons/DamageUtils.h"
#include "battle/weapons/shoot/ShootAnalyticsSignal.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "match-network/protocol/model/DamageReceiverDataGroup.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/protocol/signals/ShootNetworkSignal.h"
#include "runtime/Format.h"
#include "runtime/MakePooled.h"

namespace fox::battle::weapons {
namespace {

constexpr std::int32_t kDevKeyDamage = 50;

}  // namespace

void ShootContextService::Load() {
    auto& bus = *_SignalBus;
    bus.Subscribe<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (s && s->Data) OnUnitCreated(*s->Data);
        },
        this);
    bus.Subscribe<ShootRequestSignal>([this](const ShootRequestSignal& s) { OnShootRequest(s); }, this);
    bus.Subscribe<ShootLocalSignal>(
        [this](const std::shared_ptr<ShootLocalSignal>& s) {
            if (s) OnShootLocal(*s);
        },
        this);
    bus.Subscribe<EquipmentSelectedSignal>(
        [this](const EquipmentSelectedSignal& s) {
            if (!s.Data) return;
            // A unit without a controller is skipped; the controller's constructor reads the
            // selected set itself when it is made.
            if (ShootController* c = ControllerOf(s.Data->Id)) c->UpdateEquipment();
        },
        this);
    bus.Subscribe<DevApplyDamageSignal>(
        [this](const std::shared_ptr<DevApplyDamageSignal>& s) {
            if (s) OnDevApplyDamage(*s);
        },
        this);
    bus.Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) { OnEndGame(); }, this);
    // Each controller keeps the settings pointer it is given, so this has to be in place before
    // the first unit is created.
    _DamageSettings = _SettingsGamePlayService ? _SettingsGamePlayService->GetSettings<DamageSettings>()
                                               : std::make_shared<DamageSettings>();
    // Without an event provider nothing calls Tick, so spread heat does not cool and bots make no
    // attempts.
    if (_EngineEventProvider)
        _Update = _EngineEventProvider->OnUpdate().Subscribe([this] { Tick(engine::Time::deltaTime()); });
    RayCastJobUtils::Prewarm();
    DamageUtils::Prewarm();
}

void ShootContextService::Unload() {
    _Update.Reset();
}

// Builds the unit's controller from its data groups. A second unit with the same id replaces the
// map entry, so a raw pointer taken from ControllerOf must not be kept for later.
void ShootContextService::OnUnitCreated(const shared::protocol::UnitData& unit) {
    auto shoot = matchnet::protocol::DataGroupGetter::GetDataGroupClient<ShootDataGroup>(unit);
    auto weapon =
        matchnet::protocol::DataGroupGetter::GetDataGroupClient<matchnet::protocol::WeaponDataGroup>(unit);
    if (!shoot->IdData) return;
    const std::int32_t id = shoot->IdData->Id;
    // OnShootLocal compares damage authors with this unit's id to decide what goes to the
    // analytics.
    if (weapon->CurrentData && weapon->CurrentData->IsCurrent()) _CurrentWeaponData = weapon;
    auto receiver =
        matchnet::protocol::DataGroupGetter::GetDataGroupClient<matchnet::protocol::DamageReceiverDataGroup>(
            unit);
    // The receivers serve developer damage alone, so a unit left out here still gets a controller
    // and can shoot.
    if (receiver->IdData) _Receivers[id] = receiver;
    _ShootControllers[id] =
        std::make_shared<ShootController>(shoot, weapon, _SignalBus, _Logger, _DamageSettings, Random);
}

// Uses find because operator[] would add an empty entry for an unknown id, and Tick would then
// call through a null controller.
ShootController* ShootContextService::ControllerOf(std::int32_t id) const {
    auto it = _ShootControllers.find(id);
    return it == _ShootControllers.end() ? nullptr : it->second.get();
}

// A request that comes after the game has ended, without an id or while disconnected is dropped,
// not kept for later.
void ShootContextService::OnShootRequest(const ShootRequestSignal& signal) {
    if (_GameEnd || !signal.Id) return;
    if (!_ConnectionInfoContextService || !_ConnectionInfoContextService->IsConnected()) return;
    // Callers name created units only; an unknown id has nothing to fire.
    if (ShootController* c = ControllerOf(signal.Id->Id)) c->RequestShoot();
}

// Builds the batch in a fixed order: first the shot with its hits, then the damage records that
// follow from it. The hit records are passed on by pointer, not copied.
void ShootContextService::OnShootLocal(const ShootLocalSignal& signal) {
    if (_GameEnd) return;
    // Cleared when a shot starts and not after sending, so the last batch stays referenced until
    // the next shot.
    _SignalsList.clear();
    std::vector<std::shared_ptr<shared::protocol::HitData>> hits;
    if (signal.AttackDatas) {
        hits.reserve(signal.AttackDatas->size());
        for (const auto& attack : *signal.AttackDatas)
            if (attack) hits.push_back(attack->HitData);
    }
    _SignalsList.push_back(
        rt::MakePooled<matchnet::protocol::ShootNetworkSignal>(signal.SourceId, std::move(hits)));
    _Damage.clear();
    DamageUtils::TryApplyDamageSignal(signal, signal.EquipmentIdData, _Damage);
    const std::int32_t local =
        _CurrentWeaponData && _CurrentWeaponData->IdData ? _CurrentWeaponData->IdData->Id : -1;
    for (const auto& d : _Damage) {
        _SignalsList.push_back(d);
        // Damage caused by another unit whose shot was resolved here, such as a bot, is still sent
        // to the server but not reported to the analytics.
        if (_CurrentWeaponData && d->DamageAuthor && d->DamageAuthor->Id == local)
            _SignalBus->FireSignal(rt::MakePooled<ShootAnalyticsSignal>(d->DamageDatas));
    }
    _Damage.clear();
    if (_MessageSender)
        _MessageSender->SendNetworkSignals(true, true, _SignalsList,
                                           rt::TypeOf<matchnet::protocol::INetworkSignal>());
}

void ShootContextService::OnDevApplyDamage(const DevApplyDamageSignal& signal) {
    // Developer tools only: a production client never deals damage without a weapon.
    if (!backend::DeveloperMode::Enabled()) return;
    auto source = _Receivers.find(signal.DamageSourceId);
    auto receiver = _Receivers.find(signal.DamageReceiverId);
    if (source == _Receivers.end() || receiver == _Receivers.end()) {
        // When both ids are unknown, only the source is reported.
        const std::int32_t missing =
            source == _Receivers.end() ? signal.DamageSourceId : signal.DamageReceiverId;
        _SignalBus->FireSignal(
            std::make_shared<PrintDevConsoleSignal>(rt::Format("Don't have character with id {0}", missing)));
        return;
    }
    // Recorded as a simple hit on the body. The signal below names the source as author and
    // carries equipment id 0, since no gun is involved.
    auto record = std::make_shared<matchnet::protocol::DamageData>(
        receiver->second->IdData, static_cast<float>(signal.DamageAmount), 0.0f, 1.0f, 1.0f,
        matchnet::protocol::DamageTarget::Body, shared::protocol::DamageResultType::SimpleHit,
        matchnet::protocol::DamageType::None, false);
    auto damage = std::make_shared<matchnet::protocol::ApplyDamageSignal>(
        source->second->IdData, source->second->IdData,
        std::make_shared<shared::protocol::EquipmentIdData>(0),
        std::vector<std::shared_ptr<matchnet::protocol::DamageData>>{record});
    if (_MessageSender) _MessageSender->SendNetworkSignal(damage, true, true);
}

// Dropping the update stops the ticks, but the flag is needed too: shot requests and results
// arrive over the bus, not through Tick.
void ShootContextService::OnEndGame() {
    _Update.Reset();
    _GameEnd = true;
}

void ShootContextService::OnDevDamageKey() {
    if (!backend::DeveloperMode::Enabled()) return;
    std::vector<std::int32_t> bots;
    // -1 means no user has been found yet. The map is ordered by id, so the user kept is the one
    // with the lowest id.
    std::int32_t user = -1;
    for (const auto& [id, receiver] : _Receivers) {
        if (!receiver->DriverData) continue;
        if (receiver->DriverData->DriverType == shared::protocol::DriverType::Bot)
            bots.push_back(id);
        else if (receiver->DriverData->DriverType == shared::protocol::DriverType::User && user < 0)
            user = id;
    }
    if (bots.empty() || user < 0) return;
    // With 3 bots a draw of 0.7 gives 2.1, cut to index 2. The std::min below keeps the index in
    // range should the product round up to the bot count.
    const auto pick = static_cast<std::size_t>(Random->Next() * static_cast<float>(bots.size()));
    // Goes over the bus to OnDevApplyDamage, so a key press takes the same path as any other
    // DevApplyDamageSignal.
    _SignalBus->FireSignal(
        std::make_shared<DevApplyDamageSignal>(bots[std::min(pick, bots.size() - 1)], user, kDevKeyDamage));
}

void ShootContextService::Tick(float deltaTime) {
    // Tick is public, so the flag is checked here as well and does not rely on the dropped
    // subscription.
    if (_GameEnd) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::K)) OnDevDamageKey();
    // A bot's attempt can end in a shot request that adds no controller, so the map stays as it is.
    for (auto& [id, controller] : _ShootControllers) controller->Update(deltaTime);
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::ShootContextService)
