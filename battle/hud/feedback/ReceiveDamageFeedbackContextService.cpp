/*
 * Turns each ApplyDamageSignal into feedback on the units it hit. Load wires up the indicator
 * controllers and the subscriptions; DataCreatedSignal fills _DamageReceivers by id, and
 * OnApplyDamage looks its receivers up there, so a unit has to be announced before its hits can
 * show. The direction to the attacker is worked out once per record and feeds the push, the
 * animator signal and the hit sector. Records for the player's own unit go on to the arrows and
 * the camera shake.
 */
#include "battle/hud/feedback/ReceiveDamageFeedbackContextService.h"

#include <algorithm>
#include <vector>

#include "battle/common/match-flow/UnitSceneData.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/FeedbackSignals.h"
#include "battle/common/signals/HeadlessPlay.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/common/utils/FloatExtensions.h"
#include "match-network/protocol/model/DamageSourceDataGroup.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "runtime/Format.h"
#include "runtime/List.h"
#include "runtime/MakePooled.h"
#include "shared-logic/data/MaxHealthData.h"

namespace fox::battle::hud {

using matchnet::protocol::DamageReceiverDataGroup;

namespace {

// The scene transform a view record stands for: a unit's root.
engine::Transform* FeedbackViewTransform(const shared::protocol::ViewData* view) {
    // Null for a missing view, another kind of view record or a unit without a root; OnApplyDamage
    // logs that and skips.
    if (!view) return nullptr;
    engine::GameObject* object = nullptr;
    if (auto unit = view->CastView<UnitViewData>())
        object = unit->Root.get();
    else if (auto scene = view->CastView<UnitSceneData>())
        object = scene->Root.get();
    return object ? object->transform() : nullptr;
}

// Null means that no maximum is available; the two functions below then count it as 0.
const shared::protocol::MaxHealthData* FeedbackMaxHealth(const DamageReceiverDataGroup& g) {
    const auto& table = g.MaxHealthMapData;
    if (!table || !table->Map || !table->Map->ContainsKey(table->EquippedSetId)) return nullptr;
    return table->Data().get();
}

// The health data holds an offset from the maximum, not the health itself: a maximum of 100 and a
// stored -30 give 70.
float FeedbackCurrentHealth(const DamageReceiverDataGroup& g) {
    const auto* max = FeedbackMaxHealth(g);
    return (max ? max->MaxHealth : 0.0f) + (g.HealthData ? g.HealthData->HealValue() : 0.0f);
}

float FeedbackCurrentArmor(const DamageReceiverDataGroup& g) {
    const auto* max = FeedbackMaxHealth(g);
    return (max ? max->MaxArmor : 0.0f) + (g.HealthData ? g.HealthData->ArmorValue() : 0.0f);
}

}  // namespace

void ReceiveDamageFeedbackContextService::Load() {
    if (_SettingsGameService) {
        if (auto s = _SettingsGameService->GetSettings<HitFeedbackSettings>()) _HitFeedbackSettings = s;
        if (auto s = _SettingsGameService->GetSettings<DamageSettings>()) _DamageSettings = s;
    }
    _RotationProcessor = std::make_shared<DamageUiRotationProcessor>();
    _HitHolders = std::make_shared<ReceiveDamageArrowController>(_RotationProcessor);
    _BodyArrows = std::make_shared<BodyArrows>(_RotationProcessor, kBodyArrowPath);
    _ArmorArrows = std::make_shared<ArmorArrows>(_RotationProcessor, kArmorArrowPath);
    if (_GameContainer) {
        _GameContainer->BuildUp(_HitHolders);
        _GameContainer->BuildUp(_BodyArrows);
        _GameContainer->BuildUp(_ArmorArrows);
    }
    _GameContainer.reset();

    // Subscribed after the controllers are built, since OnApplyDamage uses them.
    links_ += _SignalBus->SubscribeScoped<matchnet::protocol::ApplyDamageSignal>(
        [this](const std::shared_ptr<matchnet::protocol::ApplyDamageSignal>& s) {
            if (s) OnApplyDamage(*s);
        },
        this);
    links_ += _SignalBus->SubscribeScoped<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (!s || !s->Data) return;
            auto group =
                matchnet::protocol::DataGroupGetter::GetDataGroupClient<DamageReceiverDataGroup>(*s->Data);
            // A later group with the same id replaces the earlier one. The move takes effect in
            // the assignment itself, after the key has been read from the group.
            if (group && group->IdData) _DamageReceivers[group->IdData->Id] = std::move(group);
        },
        this);
    links_ += _SignalBus->SubscribeScoped<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) { _GameEnded = true; }, this);
}

void ReceiveDamageFeedbackContextService::Unload() {
    // Signals are cut first, so that no late hit can start a new fade after Dispose has stopped
    // the running ones.
    links_.Reset();
    if (_HitHolders) _HitHolders->Dispose();
}

std::int32_t ReceiveDamageFeedbackContextService::GetHitSector(float angle) {
    // The tests are strict, so exactly 45, -45, 135 and -135 fail them all and reach the last
    // return. For example, -90 gives 2, while 170 and -170 both give 3.
    if (angle > -45 && angle < 45) return 1;
    if (angle > -135 && angle < -45) return 2;
    if (angle < -135 || angle > 135) return 3;
    if (angle > 45 && angle < 135) return 4;
    return 1;
}

void ReceiveDamageFeedbackContextService::OnApplyDamage(const matchnet::protocol::ApplyDamageSignal& signal) {
    if (_GameEnded || !signal.DamageSource || !_Context) return;
    // Without the attacker there is no direction, so an unknown source, or one without a view,
    // drops the whole signal and not just one record.
    auto source =
        _Context->GetDataGroupById<matchnet::protocol::DamageSourceDataGroup>(signal.DamageSource->Id);
    if (!source) return;
    engine::Transform* sourceView = FeedbackViewTransform(source->ViewData.get());
    if (!sourceView) {
        _Logger->LogError("There is no authorData view!");
        return;
    }
    const bool localSource = source->CurrentClientData && source->CurrentClientData->IsCurrent();
    rt::List<std::int32_t> seen;  // from the block pool: a hit comes every few frames
    if (!signal.DamageDatas) return;
    for (const auto& damage : *signal.DamageDatas) {
        if (!damage || !damage->Receiver) continue;
        const std::int32_t id = damage->Receiver->Id;
        auto found = _DamageReceivers.find(id);
        if (found == _DamageReceivers.end() || !found->second) {
            _Logger->LogError(rt::Format("Cant get receiverDataGroup for{0}",
                                         rt::TypeOf<matchnet::protocol::DamageData>().FullName()));
            continue;
        }
        DamageReceiverDataGroup& receiver = *found->second;
        // The first record for a receiver in this signal clears the push left by the previous
        // signal; later ones add to it. With HitPunchForce 2, records of 10 and 20 give a push of
        // length 60, and the next signal starts from zero again.
        if (std::find(seen.begin(), seen.end(), id) == seen.end()) {
            if (receiver.DamagePushData)
                FloatExtensions::SetVectorN(receiver.DamagePushData->DirectionalForce, engine::Vector3::zero);
            seen.push_back(id);
        }
        engine::Transform* receiverView = FeedbackViewTransform(receiver.ViewData.get());
        if (!receiverView) {
            _Logger->LogError(rt::Format("There is no view for {0}", id));
            continue;
        }
        const engine::Vector3 dir = (sourceView->position() - receiverView->position()).normalized();
        if (receiver.DamagePushData) {
            const auto& force = receiver.DamagePushData->DirectionalForce;
            const engine::Vector3 before = force ? FloatExtensions::ToVector3(*force) : engine::Vector3::zero;
            FloatExtensions::SetVectorN(receiver.DamagePushData->DirectionalForce,
                                        before + dir * (_DamageSettings->HitPunchForce * damage->Amount));
        }
        const engine::Vector3 local = receiverView->InverseTransformDirection(dir);
        // Height is dropped so that an attacker above or below does not distort the angle. The
        // angle runs from the attacker's direction to the receiver's facing; swapping the two
        // would flip its sign and exchange left and right.
        const engine::Vector3 flat(dir.x, 0.0f, dir.z);
        const float angle = engine::Vector3::SignedAngle(flat, receiverView->forward(), engine::Vector3::up);
        _SignalBus->FireSignal(rt::MakePooled<DamageFeedbackAnimatorSignal>(damage->Receiver, local.x,
                                                                            local.z, GetHitSector(angle)));
        if (localSource)
            _SignalBus->FireSignal(rt::MakePooled<HitFeedbackToUnitMaterialSignal>(damage->Receiver));
        const bool isLocal = receiver.LocalData && receiver.LocalData->IsLocal();
        const bool isCurrent = receiver.CurrentClientData && receiver.CurrentClientData->IsCurrent();
        // The steps above run for other units too; from here on only the player's own unit
        // continues.
        if (!isLocal || !receiver.DriverData ||
            !IsPlayerUnit(isLocal, receiver.DriverData->DriverType, isCurrent))
            continue;
        // Damage a unit does to itself has no direction to point at, but it still reaches the
        // camera shake below.
        if (sourceView != receiverView) {
            if (_HitHolders) _HitHolders->ShowHitHolder(sourceView, receiverView);
            // Any armour left selects the armour overlay, otherwise the body's: a maximum of 50
            // with a stored -50 is 0 and goes to the body. Note the argument order: Show takes the
            // receiver first, ShowHitHolder the source.
            if (FeedbackCurrentArmor(receiver) > 0) {
                if (_ArmorArrows) _ArmorArrows->Show(receiverView, sourceView);
            } else if (_BodyArrows) {
                _BodyArrows->Show(receiverView, sourceView);
            }
        }
        ShakeCameraOnHit(*damage, receiver);
    }
}

// A hit of 30 with 60 health left gives 0.5; 80 with 40 left would be 2 and is clamped to 1.
float ReceiveDamageFeedbackContextService::ShakeAberration(float amount, float currentHealth) {
    // A blow that leaves no health flashes fully, rather than dividing by what is left.
    return currentHealth > 0 ? std::clamp(amount / currentHealth, 0.0f, 1.0f) : 1.0f;
}

void ReceiveDamageFeedbackContextService::ShakeCameraOnHit(const matchnet::protocol::DamageData& damage,
                                                           const DamageReceiverDataGroup& receiver) {
    // Tests the receiver itself, so a caller may pass one that is not current and simply gets no
    // shake.
    if (!receiver.CurrentData || !receiver.CurrentData->IsCurrent() || !_CameraShakeService) return;
    const float aberration = ShakeAberration(damage.Amount, FeedbackCurrentHealth(receiver));
    const float punch = _HitFeedbackSettings->PunchRotation;
    _CameraShakeService->ShakeCamera(engine::Vector3(punch, punch, punch),
                                     _HitFeedbackSettings->PunchRotationTime, aberration, true);
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::ReceiveDamageFeedbackContextService)
