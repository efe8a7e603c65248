/*
 * Picks the local player's melee target at a fixed interval and fires a signal with it.
 * UpdateController lets only a living, current, user-driven unit through, then asks Choose, which
 * keeps the previous target while it still qualifies and otherwise walks the shared target list.
 * The result is written into one lasting MeleeTarget object that goes out with each signal.
 * Positions come from CameraHostOf, whose results TransformOf caches per unit.
 */
#include "battle/common/weapons/MeleeAimController.h"

#include <cmath>
#include <utility>

#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/units/data/UnitRecords.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"

namespace fox::battle::weapons {
namespace {

// Yields null when the unit has no view data, a view of another type or no root object; with a
// root but no CameraHostView under it, the root's own transform stands in.
engine::Transform* CameraHostOf(const matchnet::protocol::AimDataGroup& group) {
    if (!group.ViewData) return nullptr;
    auto view = group.ViewData->CastView<UnitViewData>();
    engine::GameObject* root = view ? view->Root.get() : nullptr;
    if (!root) return nullptr;
    auto* host = root->GetComponentInChildren<CameraHostView>(true);
    return host ? host->transform() : root->transform();
}

bool Alive(const matchnet::protocol::AimDataGroup& group) {
    return !group.DeathData || !group.DeathData->IsDead;
}

}  // namespace

// Null settings are replaced by default ones, since Choose reads _Settings unchecked.
MeleeAimController::MeleeAimController(
    const std::shared_ptr<shared::protocol::IDataGroup>& data,
    std::shared_ptr<const std::vector<std::shared_ptr<matchnet::protocol::AimDataGroup>>> targets,
    std::shared_ptr<core::SignalBus> signalBus, std::shared_ptr<MeleeSettings> settings,
    std::shared_ptr<core::ILogger> logger)
    : DataGroupController<matchnet::protocol::AimDataGroup>(data, std::move(logger)),
      _Targets(std::move(targets)),
      _SignalBus(std::move(signalBus)),
      _Settings(settings ? std::move(settings) : std::make_shared<MeleeSettings>()) {}

engine::Transform* MeleeAimController::TransformOf(
    const std::shared_ptr<matchnet::protocol::AimDataGroup>& group) {
    auto it = _CachedTransform.find(group.get());
    // An entry whose reference has gone empty is looked up again and overwritten; a failed lookup
    // is not cached, so the next pass retries it.
    if (it != _CachedTransform.end() && it->second) return it->second.get();
    engine::Transform* t = CameraHostOf(*group);
    if (t) _CachedTransform[group.get()] = engine::Ref<engine::Transform>(t);
    return t;
}

// Reads Data unchecked, so callers must make sure there is one. Sides are compared only when both
// units have team data; a unit without it passes.
bool MeleeAimController::IsCandidate(const matchnet::protocol::AimDataGroup& group) const {
    if (&group == Data.get() || !Alive(group)) return false;
    // Only the other side can be struck.
    return !(Data->TeamData && group.TeamData && Data->TeamData->Index == group.TeamData->Index);
}

void MeleeAimController::UpdateController() {
    if (!Data) return;
    const bool user = Data->DriverData && Data->DriverData->DriverType == shared::protocol::DriverType::User;
    const bool current = Data->CurrentClientData && Data->CurrentClientData->IsCurrent();
    // Bots strike by their own brain; only the local player's unit looks for a target here.
    if (!user || !current || !Alive(*Data)) return;
    _PassedTime += engine::Time::deltaTime();
    if (_PassedTime < _UpdateDelay) return;
    // Resetting to zero drops the excess: with 0.03 s frames the sum first passes 0.1 at 0.12, so
    // choices then come 0.12 s apart.
    _PassedTime = 0;
    const MeleeTargetData choice = Choose();
    if (choice.Go.get() != _CurrentTarget->Go.get())
        _CurrentTarget->Set(choice);
    else
        _CurrentTarget->Direction = choice.Direction;
    _SignalBus->FireSignal(std::make_shared<MeleeTargetChangedSignal>(_CurrentTarget, Data->IdData));
}

MeleeTargetData MeleeAimController::Choose() {
    if (!_LocalView) _LocalView = engine::Ref<engine::Transform>(CameraHostOf(*Data));
    engine::Transform* view = _LocalView.get();
    if (!view) return {};
    const engine::Vector3 o = view->position();
    const engine::Vector3 up(0, 1, 0);
    float reach = _Settings->MinDistance();
    const float maxAngle = _Settings->MinAngle();
    const std::int32_t visibility = core::gameplay::LayerUtils::GetLayerForVisibility();
    auto inAngle = [&](engine::Vector3 to) {
        // The absolute value admits both sides: a limit of 30 accepts -30 to 30, ends included.
        return std::fabs(engine::Vector3::SignedAngle(view->forward(), to, up)) <= maxAngle;
    };
    // The previous target wins while it is still a candidate within reach and angle, so the choice
    // does not hop between enemies; the list is then not walked.
    if (_AimDataGroupCurrent && IsCandidate(*_AimDataGroupCurrent) && _LastTargetTransform) {
        const engine::Vector3 to = _LastTargetTransform->position() - o;
        if (to.magnitude() < reach && inAngle(to))
            return {to.normalized(), engine::Ref<engine::GameObject>(_LastTargetTransform->gameObject())};
    }
    _LastTargetTransform = {};
    static const std::vector<std::shared_ptr<matchnet::protocol::AimDataGroup>> none;
    for (const auto& candidate : _Targets ? *_Targets : none) {
        if (!candidate || !IsCandidate(*candidate)) continue;
        engine::Transform* t = TransformOf(candidate);
        if (!t) continue;
        const engine::Vector3 to = t->position() - o;
        const float d = to.magnitude();
        if (d >= reach || !inAngle(to)) continue;
        if (engine::Physics::Linecast(o, t->position(), visibility)) {
            // A wall at this distance hides everything behind it too.
            reach = d;
            continue;
        }
        _AimDataGroupCurrent = candidate;
        _LastTargetTransform = engine::Ref<engine::Transform>(t);
        return {to.normalized(), engine::Ref<engine::GameObject>(t->gameObject())};
    }
    // The empty result carries a null Go, which makes HasTarget false once UpdateController stores
    // it.
    _AimDataGroupCurrent = nullptr;
    return {};
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::MeleeAimController)
