/*
 * Connects the bus to the units' animation controllers. A created unit yields an animator group,
 * for which GetControllers builds a controller; after that, signals subscribed through the
 * processor are delivered by the table from GetSubscriptions. Three signals get handlers of their
 * own: the match end sets a flag, that flag blocks revivals, and the time scale restore shuts the
 * controllers down. Ticks come from the engine event provider if there is one.
 */
#include "battle/animation/AnimationContextService.h"

#include "battle/animation/AnimationController.h"
#include "battle/common/controllers/SignalRoutes.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/DeathSignals.h"
#include "battle/common/signals/EndGameSignals.h"
#include "battle/common/signals/FeedbackSignals.h"
#include "battle/common/signals/InterpretedSignals.h"
#include "battle/common/signals/WeaponSignals.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/views/ReloadGunAnimatorSignal.h"

namespace fox::battle {
namespace {

// Makes the route for a signal type from the controller's Route template instantiated for that
// same type, so the signal and its handler cannot be mismatched in the table.
template <class TSignal>
std::shared_ptr<SignalSubscription<>> ToAnimation() {
    return To<TSignal, AnimationController, &AnimationController::Route<TSignal>>();
}

}  // namespace

void AnimationContextService::Load() {
    using namespace weapons;
    auto& bus = *_SignalBus;
    auto& processor = *ControllersProcessor;
    bus.Subscribe<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (!s || !s->Data) return;
            auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<AnimatorDataGroup>(*s->Data);
            // The id under which the controller is set up comes from the group, so a unit without
            // id data gets no animation controller.
            if (group && group->IdData) SetupUnit(group->IdData->Id, group);
        },
        this);
    processor.SubscribeSignal<WeaponViewesIsCachedSignal>(bus, this);
    bus.Subscribe<RestoreTimeScaleSignal>(
        [this](const RestoreTimeScaleSignal&) {
            if (ControllersProcessor) ControllersProcessor->ShutDown();
        },
        this);
    // Only records the end; the controllers keep running until RestoreTimeScaleSignal arrives.
    // Nothing in this class sets the flag back to false.
    bus.Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) { _Ended = true; }, this);
    processor.SubscribeSignal<RemoveGunAnimatorSignal>(bus, this);
    processor.SubscribeSignal<ReloadGunAnimatorSignal>(bus, this);
    processor.SubscribeSignal<matchnet::ReloadGunAnimatorSignal>(bus, this);
    processor.SubscribeSignal<MeleeAnimatorSignal>(bus, this);
    processor.SubscribeSignal<AimingAnimatorSignal>(bus, this);
    processor.SubscribeSignal<CrouchAnimatorSignal>(bus, this);
    processor.SubscribeSignal<TackleAnimatorSignal>(bus, this);
    processor.SubscribeSignal<network::ShootAnimatorSignal>(bus, this);
    processor.SubscribeSignal<SetGunIdSignal>(bus, this);
    processor.SubscribeSignal<PistolSelectAnimatorSignal>(bus, this);
    processor.SubscribeSignal<GrenadeSelectAnimatorSignal>(bus, this);
    processor.SubscribeSignal<GrenadeTimeoutAnimatorSignal>(bus, this);
    processor.SubscribeSignal<HealAnimatorSignal>(bus, this);
    processor.SubscribeSignal<DamageFeedbackAnimatorSignal>(bus, this);
    // Forwarded by hand instead of through SubscribeSignal, because it has to be checked against
    // _Ended each time. It still needs its entry in GetSubscriptions to reach a controller.
    bus.Subscribe<LiveLocalSignal>(
        [this](const LiveLocalSignal& s) {
            if (!_Ended) ControllersProcessor->OnSignal<LiveLocalSignal>(s);
        },
        this);
    processor.SubscribeSignal<WeaponInertiaAnimatorSignal>(bus, this);
    processor.SubscribeSignal<InBattleAnimatorSignal>(bus, this);
    processor.SubscribeSignal<RunningAnimatorSignal>(bus, this);
    processor.SubscribeSignal<DeathAnimatorSignal>(bus, this);
    processor.SubscribeSignal<LayerAnimatorSignal>(bus, this);
    processor.SubscribeSignal<ShutDownAnAnimator>(bus, this);
    // Without a provider the signals still arrive, but nothing here drives the controllers'
    // per-frame update.
    if (_EngineEventProvider) processor.SubscribeTicks(*_EngineEventProvider, true, false, false);
}

void AnimationContextService::Unload() {
    // Stops the ticks only; shutting the controllers down is left to the RestoreTimeScaleSignal
    // handler.
    if (ControllersProcessor) ControllersProcessor->UnsubscribeTicks();
}

std::function<bool()> AnimationContextService::PistolFlagFor(const AnimatorDataGroup* group,
                                                             std::function<bool()> localFlag) {
    // A null group or one without client data counts as not current, so in doubt the unit gets the
    // constant false flag.
    const bool current = group && group->CurrentClientData && group->CurrentClientData->IsCurrent();
    if (current && localFlag) return localFlag;
    // Also reached for the current unit when localFlag is empty, that is, with no pistol service.
    // The caller thus gets a function it can call in each case and need not test it.
    return [] { return false; };
}

DataControllersProcessor::Controllers AnimationContextService::GetControllers(
    const std::shared_ptr<shared::protocol::IDataGroup>& group) {
    std::function<bool()> local;
    // The lambda holds its own shared pointer, keeping the pistol service alive as long as the
    // flag is held. It asks the service on each call, so the controller sees changes made after
    // its construction.
    if (_PistolService) local = [service = _PistolService] { return service->IsPistolActive(); };
    // A group of another type casts to null, which PistolFlagFor answers with the constant false
    // flag.
    auto pistol = PistolFlagFor(dynamic_cast<const AnimatorDataGroup*>(group.get()), std::move(local));
    return {std::make_shared<AnimationController>(group, _SettingsGame, _Logger, std::move(pistol))};
}

DataControllersProcessor::Routes AnimationContextService::GetSubscriptions() {
    using namespace weapons;
    // This table mirrors the signals forwarded in Load: a new animator signal needs a line in both
    // places. The synced reload is the one entry with its own handler, since it must first be
    // converted to the local reload signal.
    return {
        ToAnimation<WeaponViewesIsCachedSignal>(),
        ToAnimation<RemoveGunAnimatorSignal>(),
        ToAnimation<ReloadGunAnimatorSignal>(),
        To<matchnet::ReloadGunAnimatorSignal, AnimationController, &AnimationController::OnSyncedReload>(),
        ToAnimation<MeleeAnimatorSignal>(),
        ToAnimation<AimingAnimatorSignal>(),
        ToAnimation<CrouchAnimatorSignal>(),
        ToAnimation<TackleAnimatorSignal>(),
        ToAnimation<network::ShootAnimatorSignal>(),
        ToAnimation<SetGunIdSignal>(),
        ToAnimation<PistolSelectAnimatorSignal>(),
        ToAnimation<GrenadeSelectAnimatorSignal>(),
        ToAnimation<GrenadeTimeoutAnimatorSignal>(),
        ToAnimation<HealAnimatorSignal>(),
        ToAnimation<DamageFeedbackAnimatorSignal>(),
        ToAnimation<LiveLocalSignal>(),
        ToAnimation<WeaponInertiaAnimatorSignal>(),
        ToAnimation<InBattleAnimatorSignal>(),
        ToAnimation<RunningAnimatorSignal>(),
        ToAnimation<DeathAnimatorSignal>(),
        ToAnimation<LayerAnimatorSignal>(),
        ToAnimation<ShutDownAnAnimator>(),
    };
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::AnimationContextService)
