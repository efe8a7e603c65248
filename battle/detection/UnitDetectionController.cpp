/*
 * Works out which units one unit can see, in passes that each publish the hits gathered since the
 * pass before. Prepare fills the candidate list; until it has run, a pass finds nobody.
 * UpdateController stores the camera pose, CheckTargetsReach sends rays at the candidates near the
 * view axis, and OnReachResults turns the hits into filled slots of _ReachableTargets. The next
 * pass runs Evaluate on those slots, copies the outcome to EnemyDetectionData and lets the local
 * player's focus be chosen. _AwaitingRayCast holds back new passes, so _ProcessedUnits stays
 * unchanged while a batch is out.
 */
#include "battle/detection/UnitDetectionController.h"

#include <algorithm>
#include <utility>

#include "battle/common/aim/AimUnit.h"
#include "battle/common/movement/MovementUtils.h"
#include "battle/common/shooting/RayCastJobUtils.h"
#include "battle/common/units/UnitViews.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace fox::battle::detection {

using engine::Mathf;
using engine::Vector3;

namespace {

// The same for every ray whatever the zoom: the visibility distance is applied afterwards, in
// Evaluate.
constexpr float kRayLength = 500.0f;

// A group without TeamData counts as team 0.
std::uint8_t TeamOf(const matchnet::protocol::AimDataGroup& d) {
    return d.TeamData ? d.TeamData->Index : 0;
}

// The whole-number division gives ten consecutive ids one slot: ids 30 and 37 both give 3. A group
// without an id gives -1, which Evaluate keeps out of the list.
std::int32_t SlotOf(const matchnet::protocol::AimDataGroup& d) {
    return d.IdData ? d.IdData->Id / 10 : -1;
}

float Square(float v) {
    return v * v;
}

}  // namespace

UnitDetectionController::UnitDetectionController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                                 std::shared_ptr<core::ILogger> logger, std::int32_t clients,
                                                 std::shared_ptr<ContainerMap> containers, bool isLocalPlayer,
                                                 std::shared_ptr<aim::AimSettings> aimSettings,
                                                 std::shared_ptr<aim::FocusSystemSettings> focusSettings,
                                                 std::shared_ptr<VisibilitySettings> visibilitySettings)
    : DataGroupController(data, std::move(logger)),
      _UnitDetectionMap(std::move(containers)),
      isLocalPlayer_(isLocalPlayer),
      _AimSettings(std::move(aimSettings)),
      _FocusSystemSettings(std::move(focusSettings)),
      _VisibilitySettings(std::move(visibilitySettings)) {
    // One slot per client of the match: every enemy fits whatever the split of the teams.
    const auto size = static_cast<std::size_t>(std::max(0, clients));
    // The slots are created once and reused. Only _ReachableCount tells how many hold targets of
    // the last batch; the rest may still hold units from earlier ones.
    _ReachableTargets.reserve(size);
    for (std::size_t i = 0; i < size; ++i)
        _ReachableTargets.push_back(std::make_shared<aim::ReachableTarget>());
    // These sizes stay fixed, and the code that fills the arrays checks the index against them
    // first.
    _ProcessedUnits.assign(size, nullptr);
    _PlayersInView.assign(size, nullptr);
    _EnemyRotationDistancesValues.assign(size, 0.0f);
    _EnemyDotsValues.assign(size, 0.0f);
    _EnemyDirectionsValues.assign(size, {0, 0, 0});
    _EnemyDistanceValues.assign(size, 0.0f);
    // Kept squared, so that Evaluate can compare it with sqrMagnitude and needs no root.
    _CurrentVisibilityDistance = Square(_VisibilitySettings->VisibilityDistance);
    // Two teams are assumed: team 0 looks for team 1, and any other team, or a missing Data, looks
    // for team 0.
    _EnemyTeamId = Data && TeamOf(*Data) == 0 ? 1 : 0;
    // The level blocks the view too: the unit layers alone would see through walls.
    _RayCastAutoShootLayerMask = core::gameplay::LayerUtils::GetRayCastAutoShootLayerMask(true) |
                                 core::gameplay::LayerUtils::GetLayerForVisibility();
}

// Rebuilds the list from the shared containers, so it has to run again when a unit joins them. A
// container without its AimDataGroup at that moment is left out until the next call.
void UnitDetectionController::Prepare() {
    _Units.clear();
    if (!Data || !_UnitDetectionMap) return;
    const std::uint8_t team = TeamOf(*Data);
    for (const auto& container : *_UnitDetectionMap) {
        const auto group = container ? container->AimDataGroup() : nullptr;
        if (!group || group == Data) continue;
        // The local player keeps teammates as candidates, so they can appear in PlayersInView;
        // Evaluate and UpdateFocusTarget keep them out of the enemy values and the focus.
        if (!isLocalPlayer_ && TeamOf(*group) == team) continue;
        _Units.push_back(container);
    }
}

// Any state other than Aim and SniperZoom gets the plain distance. A setting of 30 is stored as
// 900.
void UnitDetectionController::SetVisibility(SniperZoomState state) {
    float distance = _VisibilitySettings->VisibilityDistance;
    if (state == SniperZoomState::Aim) distance = _VisibilitySettings->AimVisibilityDistance;
    if (state == SniperZoomState::SniperZoom) distance = _VisibilitySettings->SniperVisibilityDistance;
    _CurrentVisibilityDistance = Square(distance);
}

// Finds the camera host on demand and keeps it, so the controller can be built before the unit has
// a view. On null the callers give up for this frame, and the next call searches again.
engine::Transform* UnitDetectionController::Camera() {
    if (_Camera) return _Camera.get();
    engine::GameObject* root = Data ? movement::UnitRoot(Data->ViewData.get()) : nullptr;
    auto* host = root ? root->GetComponentInChildren<CameraHostView>(true) : nullptr;
    if (host) _Camera = host->transform();
    return _Camera.get();
}

void UnitDetectionController::UpdateController() {
    if (!Data || !aim::IsLocalUnit(*Data) || aim::IsDeadUnit(*Data)) return;
    engine::Transform* origin = Camera();
    if (!origin) return;
    // The pose is refreshed while a batch is out too, so Evaluate measures earlier hits against
    // the present view.
    _RaycastPosition = origin->position();
    _RaycastForward = origin->forward();
    // A pass runs on odd frames only. If the batch sent on frame 1 is still out on frame 3, that
    // frame is skipped and the published data stays as it was.
    if (!_AwaitingRayCast && engine::Time::frameCount() % 2 == 1) CheckTargetsReach();
}

void UnitDetectionController::CheckTargetsReach() {
    const float threshold = _AimSettings->TargetDotThreshold;
    _ProcessedCount = 0;
    for (const auto& unit : _Units) {
        const auto group = unit->AimDataGroup();
        if (!group || aim::IsDeadUnit(*group) || !unit->HasViewsContainer()) continue;
        // Candidates beyond the capacity get no rays in this pass.
        if (static_cast<std::size_t>(_ProcessedCount) >= _ProcessedUnits.size()) break;
        if (Vector3::Dot(unit->Dir1(_RaycastPosition), _RaycastForward) >= threshold)
            _ProcessedUnits[static_cast<std::size_t>(_ProcessedCount++)] = unit.get();
    }
    if (_ProcessedCount > 0) {
        _AwaitingRayCast = true;
        // Copied, because _RaycastPosition moves on with later frames while all rays of a batch
        // have to start from one point.
        const Vector3 position = _RaycastPosition;
        std::weak_ptr<bool> alive = _Alive;
        RayCastJobUtils::RayCastJob(
            _ProcessedCount * 2, [](int) { return kRayLength; }, _RayCastAutoShootLayerMask,
            [this, alive, position](int i) {
                // Checked before any member is used: the captured `this` is a plain pointer and
                // does not keep the controller alive.
                if (alive.expired()) return Vector3::forward;
                // Rays 0 and 1 belong to unit 0, rays 2 and 3 to unit 1; the even one follows
                // Dir1, the odd one Dir2. OnReachResults relies on the same order.
                const auto* unit = _ProcessedUnits[static_cast<std::size_t>(i / 2)];
                return i % 2 == 0 ? unit->Dir1(position) : unit->Dir2(position);
            },
            [position](int) { return position; },
            [this, alive](std::span<const engine::RaycastHit> hits) {
                if (!alive.expired()) OnReachResults(hits);
            });
    }

    // Cleared first, so that a unit no longer reached disappears from its slot.
    std::fill(_PlayersInView.begin(), _PlayersInView.end(), nullptr);
    _EnemiesCount = 0;
    for (std::int32_t i = 0; i < _ReachableCount; ++i)
        Evaluate(*_ReachableTargets[static_cast<std::size_t>(i)]);

    auto& out = *Data->EnemyDetectionData;
    const auto count = static_cast<std::size_t>(_EnemiesCount);
    // This list goes out at full size, indexed by slot and with nulls in the gaps, while the enemy
    // lists are packed and cut to the count. Enemies in slots 3 and 7 have their values at 0 and
    // 1.
    out.PlayersInView = _PlayersInView;
    out.EnemiesInViewCount = _EnemiesCount;
    out.EnemyRotationDistances.assign(
        _EnemyRotationDistancesValues.begin(),
        _EnemyRotationDistancesValues.begin() + static_cast<std::ptrdiff_t>(count));
    out.EnemyDots.assign(_EnemyDotsValues.begin(),
                         _EnemyDotsValues.begin() + static_cast<std::ptrdiff_t>(count));
    out.EnemyDistances.assign(_EnemyDistanceValues.begin(),
                              _EnemyDistanceValues.begin() + static_cast<std::ptrdiff_t>(count));
    out.EnemyDirections.assign(_EnemyDirectionsValues.begin(),
                               _EnemyDirectionsValues.begin() + static_cast<std::ptrdiff_t>(count));
    out.EnemiesAround.SetValue(count > 0);
    // Has to come before the reset below, as it walks the same reachable targets.
    if (isLocalPlayer_) UpdateFocusTarget();
    // Hits are published once: if this pass sent no rays, the next one reports nobody.
    _ReachableCount = 0;
}

// Enters one reached unit into the view and, for an enemy, appends its values. The four value
// arrays share one index, so they must be written together.
void UnitDetectionController::Evaluate(const aim::ReachableTarget& target) {
    auto container = std::dynamic_pointer_cast<UnitDetectionContainer>(target.ViewsContainer);
    if (!container || !target.DataGroup) return;
    const Vector3 hips = container->HipsPosition();
    const Vector3 p = target.GetInterceptionCoordinates(hips, _RaycastPosition, _RaycastForward);
    // This is a squared distance, not an angle: the smallest from p to the hips, the chest or the
    // middle. Squares of 4, 1 and 2.25 give 1. A missing chest or middle is left out.
    float rotation = (p - hips).sqrMagnitude();
    if (container->Chest) rotation = std::min(rotation, (p - container->Chest->position()).sqrMagnitude());
    if (container->Middle) rotation = std::min(rotation, (p - container->Middle->position()).sqrMagnitude());
    const float d2 = (hips - _RaycastPosition).sqrMagnitude();
    const float angle = Vector3::Angle(_RaycastForward, hips - _RaycastPosition);
    // Both limits are measured to the hips, and a unit exactly at a limit still counts.
    if (d2 > _CurrentVisibilityDistance || angle > _VisibilitySettings->MaxCameraAngle) return;
    const std::int32_t slot = SlotOf(*target.DataGroup);
    // A slot outside the list leaves the unit out of PlayersInView, but an enemy is still counted
    // below.
    if (slot >= 0 && static_cast<std::size_t>(slot) < _PlayersInView.size())
        _PlayersInView[static_cast<std::size_t>(slot)] = container;
    if (TeamOf(*target.DataGroup) != _EnemyTeamId) return;
    if (static_cast<std::size_t>(_EnemiesCount) >= _EnemyDotsValues.size()) return;
    const auto i = static_cast<std::size_t>(_EnemiesCount++);
    const Vector3 direction = target.Direction(_RaycastPosition);
    _EnemyRotationDistancesValues[i] = rotation;
    _EnemyDirectionsValues[i] = {direction.x, direction.y, direction.z};
    _EnemyDistanceValues[i] = target.Distance(_RaycastPosition);
    _EnemyDotsValues[i] = target.Dot(_RaycastPosition, _RaycastForward);
}

void UnitDetectionController::OnReachResults(std::span<const engine::RaycastHit> hits) {
    _AwaitingRayCast = false;
    _ReachableCount = 0;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const std::size_t k = i / 2;
        if (k >= static_cast<std::size_t>(_ProcessedCount)) break;
        UnitDetectionContainer* unit = _ProcessedUnits[k];
        const auto& hit = hits[i];
        if (!hit.collider || !unit || !unit->ViewsContainer) continue;
        // Only a hit on the unit's own view counts. A wall or another unit in front takes the ray
        // and fails this test.
        if (hit.collider->transform() != unit->ViewsContainer->transform()) continue;
        if (static_cast<std::size_t>(_ReachableCount) >= _ReachableTargets.size()) break;
        std::shared_ptr<UnitDetectionContainer> shared;
        // The batch holds plain pointers, while a slot needs shared ownership; it is taken from
        // the matching candidate.
        for (const auto& candidate : _Units)
            if (candidate.get() == unit) shared = candidate;
        if (!shared) continue;
        // A slot that held this unit the last time keeps its functions, which read the same unit: made
        // again they would cost three heap copies per unit in sight every other frame. The slot is
        // moved to this place, as the units reach in another order when they move.
        const auto place = static_cast<std::size_t>(_ReachableCount++);
        // With slots A, B, C and hits in the order B, A, the first unit causes a swap to B, A, C
        // and the second finds A already in place. Earlier places need no search, as a unit is
        // taken once per batch.
        for (std::size_t j = place + 1; j < _ReachableTargets.size(); ++j) {
            if (_ReachableTargets[place]->ViewsContainer == shared) break;
            if (_ReachableTargets[j]->ViewsContainer == shared) {
                std::swap(_ReachableTargets[place], _ReachableTargets[j]);
                break;
            }
        }
        aim::ReachableTarget& target = *_ReachableTargets[place];
        if (target.ViewsContainer == shared && target.Dot && target.Direction && target.Distance) {
            target.DataGroup = unit->AimDataGroup();
        } else {
            // The slot holds the unit's container with its functions, and sets both together: a plain
            // pointer outlives neither, and fits in the function without a heap copy.
            UnitDetectionContainer* held = shared.get();
            target.Init([held](Vector3 p, Vector3 f) { return held->Dots(p, f); },
                        [held](Vector3 p) { return held->Dir1(p); },
                        [held](Vector3 p) { return held->Distance(p); }, shared, unit->AimDataGroup());
        }
        if (i % 2 == 0) ++i;  // the first ray reached it: its second says nothing more
    }
    _ProcessedCount = 0;
}

// Scores the reached enemies and keeps the best. The limits of Evaluate are not applied here, so a
// unit left out of PlayersInView can still be focused.
void UnitDetectionController::UpdateFocusTarget() {
    engine::Transform* camera = Camera();
    if (!camera) return;
    const Vector3 position = camera->position();
    const Vector3 forward = camera->forward();
    const Vector3 up = camera->up();
    auto& detection = *Data->EnemyDetectionData;
    const auto previous = detection.FocusedTarget;
    // Without a weapon range only AdditionalDistance counts, and a sum of zero or less leaves
    // nobody in focus.
    const float weaponRange =
        Data->ShootData && Data->ShootData->WeaponRange ? Data->ShootData->WeaponRange() : 0.0f;
    const float range = weaponRange + _AimSettings->AdditionalDistance;
    const auto& focus = *_FocusSystemSettings;
    std::shared_ptr<UnitDetectionContainer> best;
    float bestScore = 0;
    for (std::int32_t i = 0; i < _ReachableCount; ++i) {
        const auto& target = *_ReachableTargets[static_cast<std::size_t>(i)];
        auto container = std::dynamic_pointer_cast<UnitDetectionContainer>(target.ViewsContainer);
        if (!container || !container->BaseRail || !target.DataGroup) continue;
        if (TeamOf(*target.DataGroup) == TeamOf(*Data)) continue;
        const Vector3 q = container->BaseRail->Planecast(position, up);
        const float dist = (q - position).magnitude();
        const float angle = Vector3::Angle(forward, q - position);
        // The tests for zero also guard the two divisions below.
        if (dist > range || angle > focus.DetectionAngle || range <= 0 || focus.DetectionAngle <= 0) continue;
        // With a detection angle of 20 and an angle of 5 the first factor is 0.75; with a range of
        // 40 and a distance of 30 the second is 0.25. Each is scaled by its own weight.
        float score = (1.0f - angle / focus.DetectionAngle) * focus.AngleWeightCof +
                      Mathf::Clamp01(1.0f - dist / range) * focus.DistWeightCof;
        // Keeps the focus from jumping between enemies with close scores: a rival must beat the
        // current target by more than this bonus.
        if (container == previous) score += focus.StickyFactor;
        // The first candidate is taken whatever its score, even below zero; on a tie the earlier
        // one stays.
        if (!best || score > bestScore) {
            best = container;
            bestScore = score;
        }
    }
    // With no candidate this clears the focus, and the loop then hides the bars, since no unit
    // equals null.
    detection.FocusedTarget = best;
    for (const auto& unit : _Units) {
        const auto group = unit->AimDataGroup();
        auto* ui = group ? group->UIScaleData.get() : nullptr;
        if (ui) ui->HPBarVisible = unit == best;
    }
}

void UnitDetectionController::OnDeath() {
    _ReachableCount = 0;
    if (!Data || !Data->EnemyDetectionData) return;
    auto& detection = *Data->EnemyDetectionData;
    // Emptied in place: the list keeps its size, so slot numbers stay valid for its readers.
    std::fill(detection.PlayersInView.begin(), detection.PlayersInView.end(), nullptr);
    detection.EnemiesInViewCount = 0;
    detection.EnemiesAround.SetValue(false);
}

}  // namespace fox::battle::detection

FOX_TYPE(fox::battle::detection::UnitDetectionController)
