/*
 * Listens on the signal bus for the attack records of the match server and fires the battle's own
 * signals in their place. Each handler translates one kind of record; melee, grenade hits and
 * explosions are passed on at once, while a shot also starts a coroutine for its later signals.
 */
#include "battle/network/SignalInterpreterContextService.h"

#include <utility>

#include "battle/common/signals/ConsumableSignals.h"
#include "battle/common/signals/InterpretedSignals.h"
#include "battle/common/signals/SmallViewSignals.h"

namespace fox::battle::network {
namespace {

// Copies the hits into a list of its own, so the fired signal does not depend on the record. A
// record without hits gives an empty list.
HitList HitsOf(const matchnet::protocol::AttackNetworkSignal& signal) {
    if (!signal.HitData) return {};
    return HitList(signal.HitData->begin(), signal.HitData->end());
}

}  // namespace

void SignalInterpreterContextService::Load() {
    auto& bus = *_SignalBus;
    bus.Subscribe<matchnet::protocol::ShootNetworkSignal>(
        [this](const std::shared_ptr<matchnet::protocol::ShootNetworkSignal>& s) {
            if (s) OnShoot(*s);
        },
        this);
    bus.Subscribe<matchnet::protocol::MeleeNetworkSignal>(
        [this](const std::shared_ptr<matchnet::protocol::MeleeNetworkSignal>& s) {
            if (s) OnMelee(*s);
        },
        this);
    bus.Subscribe<matchnet::protocol::GrenadeHitNetworkSignal>(
        [this](const std::shared_ptr<matchnet::protocol::GrenadeHitNetworkSignal>& s) {
            if (s) OnGrenadeHit(*s);
        },
        this);
    bus.Subscribe<matchnet::protocol::GrenadeExplodeNetworkSignal>(
        [this](const std::shared_ptr<matchnet::protocol::GrenadeExplodeNetworkSignal>& s) {
            if (s) OnGrenadeExplode(*s);
        },
        this);
}

void SignalInterpreterContextService::OnShoot(const matchnet::protocol::ShootNetworkSignal& signal) {
    auto bus = _SignalBus;
    // Copied out because the record is only borrowed for this call, while the coroutine still
    // needs the source frames later.
    auto source = signal.sourceId;
    bus->FireSignal(GunshotVfxSignal{source, HitsOf(signal)});
    // Without an executor a shot produces its effect only; the aim assist and animation signals
    // are not sent.
    if (!_CoroutineExecutor) return;
    // The routine holds the bus itself: it may run on after the battle's services unload.
    auto routine = [](std::shared_ptr<core::SignalBus> bus,
                      std::shared_ptr<shared::protocol::IdIntData> source) -> engine::Coroutine {
        co_await nullptr;
        // A shot without a source is reported as id 0.
        bus->FireSignal(movement::GunshotAimAssistantSignal{source ? source->Id : 0});
        co_await nullptr;
        bus->FireSignal(ShootAnimatorSignal{source});
    };
    // Bus and source go in as parameters, which the coroutine frame keeps. Lambda captures would
    // die with the local lambda when OnShoot returns, before the routine resumes.
    _CoroutineExecutor->StartCoroutine(routine(std::move(bus), std::move(source)));
}

void SignalInterpreterContextService::OnMelee(const matchnet::protocol::MeleeNetworkSignal& signal) {
    _SignalBus->FireSignal(MeleeVfxSignal{signal.sourceId, HitsOf(signal)});
}

void SignalInterpreterContextService::OnGrenadeHit(
    const matchnet::protocol::GrenadeHitNetworkSignal& signal) {
    _SignalBus->FireSignal(GrenadeHitVfxSignal{signal.sourceId, HitsOf(signal)});
}

void SignalInterpreterContextService::OnGrenadeExplode(
    const matchnet::protocol::GrenadeExplodeNetworkSignal& signal) {
    // Here the record's source id names the consumable that has finished, not a list of hits.
    _SignalBus->FireSignal(std::make_shared<consumables::CompleteConsumableActivation>(signal.SourceId));
}

}  // namespace fox::battle::network

FOX_TYPE(fox::battle::network::SignalInterpreterContextService)
