#include "battle/network/SignalInterpreterContextService.h"

#include <utility>

#include "battle/consumables/ConsumableSignals.h"
#include "battle/movement/views/SmallViewSignals.h"
#include "battle/network/InterpretedSignals.h"

namespace fox::battle::network {
namespace {

HitList HitsOf(const protocol::AttackNetworkSignal& signal) {
    return signal.HitData.ValueOr(HitList{});
}

}  // namespace

void SignalInterpreterContextService::Load() {
    auto& bus = *_SignalBus;
    bus.Subscribe<protocol::ShootNetworkSignal>(
        [this](const std::shared_ptr<protocol::ShootNetworkSignal>& s) {
            if (s) OnShoot(*s);
        },
        this);
    bus.Subscribe<protocol::MeleeNetworkSignal>(
        [this](const std::shared_ptr<protocol::MeleeNetworkSignal>& s) {
            if (s) OnMelee(*s);
        },
        this);
    bus.Subscribe<protocol::GrenadeHitNetworkSignal>(
        [this](const std::shared_ptr<protocol::GrenadeHitNetworkSignal>& s) {
            if (s) OnGrenadeHit(*s);
        },
        this);
    bus.Subscribe<protocol::GrenadeExplodeNetworkSignal>(
        [this](const std::shared_ptr<protocol::GrenadeExplodeNetworkSignal>& s) {
            if (s) OnGrenadeExplode(*s);
        },
        this);
}

void SignalInterpreterContextService::OnShoot(const protocol::ShootNetworkSignal& signal) {
    auto bus = _SignalBus;
    auto source = signal.sourceId;
    bus->FireSignal(GunshotVfxSignal{source, HitsOf(signal)});
    if (!_CoroutineExecutor) return;
    // The routine holds the bus itself: it may run on after the battle's services unload.
    auto routine = [](std::shared_ptr<core::SignalBus> bus,
                      std::shared_ptr<protocol::IdIntData> source) -> engine::Coroutine {
        co_await nullptr;
        bus->FireSignal(movement::GunshotAimAssistantSignal{source ? source->Id : 0});
        co_await nullptr;
        bus->FireSignal(ShootAnimatorSignal{source});
    };
    _CoroutineExecutor->StartCoroutine(routine(std::move(bus), std::move(source)));
}

void SignalInterpreterContextService::OnMelee(const protocol::MeleeNetworkSignal& signal) {
    _SignalBus->FireSignal(MeleeVfxSignal{signal.sourceId, HitsOf(signal)});
}

void SignalInterpreterContextService::OnGrenadeHit(const protocol::GrenadeHitNetworkSignal& signal) {
    _SignalBus->FireSignal(GrenadeHitVfxSignal{signal.sourceId, HitsOf(signal)});
}

void SignalInterpreterContextService::OnGrenadeExplode(const protocol::GrenadeExplodeNetworkSignal& signal) {
    _SignalBus->FireSignal(std::make_shared<consumables::CompleteConsumableActivation>(signal.SourceId));
}

}  // namespace fox::battle::network

FOX_TYPE(fox::battle::network::SignalInterpreterContextService)
