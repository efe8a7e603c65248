/*
 * Turns blackboard facts such as seen enemies, the next waypoint or a watch point into look input
 * for the bot. The aiming behaviours find the camera through View, pick a point, blur it with
 * noise where they have a noise key, and hand the direction to RotateToPoint. Each Execute also
 * keeps its result in _MyResult. Reset undoes what a behaviour leaves in the shared control data
 * or on the blackboard, so it has to run when a behaviour is dropped.
 */
#include "battle/bots/brain/AimingBehaviours.h"

#include "battle/bots/perception/PlayerPosition.h"
#include "battle/common/match-flow/SpawnSceneObjects.h"
#include "battle/common/navigation/PathFidingAlgorithms.h"
#include "engine/time/Time.h"

namespace fox::battle::ai {

namespace {
// Dropping y shortens the vector, hence the second normalisation: (0.6, 0.8, 0) becomes (0.6, 0,
// 0) and then (1, 0, 0).
engine::Vector3 Horizontal(engine::Vector3 v) {
    v.y = 0;
    return v.normalized();
}

// Look input stays in the data group until something overwrites it, so a reset behaviour would
// otherwise leave its last turn there.
void ZeroLook(BotControlDataGroup& data) {
    if (!data.LookRotationData) return;
    data.LookRotationData->XInput = 0;
    data.LookRotationData->YInput = 0;
}
}  // namespace

// A null configuration is replaced by a default one, which lets the behaviours read _DataConfig
// unchecked. A null key leaves the noise processor in its default state, as AimForward does.
AimBehaviour::AimBehaviour(std::shared_ptr<BotDataConfig> config, const char* noiseKey)
    : _DataConfig(config ? std::move(config) : std::make_shared<BotDataConfig>()) {
    if (noiseKey) _NoiseProcessor = NoiseProcessor(_DataConfig->NoiseLibrary.GetNoise(noiseKey));
}

// Only a successful lookup is remembered. While there is no camera yet, every call tries again;
// once one is found, a later change of camera in the data group is not noticed.
engine::Transform* AimBehaviour::View(BotControlDataGroup& data) {
    if (!viewLooked_) {
        _View = data.CameraTransform();
        viewLooked_ = _View.get() != nullptr;
    }
    return _View.get();
}

BehaviorResult AimToEnemyBody::Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool*) {
    _LastCalledTime = engine::Time::time();
    engine::Transform* view = View(data);
    // None is neither Success nor Failure to the groups: a selector tries its next child and a
    // sequence carries on.
    if (!view) return _MyResult = BehaviorResult::None;
    const engine::Vector3 eye = view->position();
    engine::Transform* target = nullptr;
    if (auto* enemies = blackBoard.GetClass<TransformList>(AIBlackboardValue::CURRENT_ENEMIES)) {
        if (data.BotData) data.BotData->RunAllowed = false;
        // Without a range the limit is 0, and since no distance is below 0, no target is chosen.
        const float range =
            data.ShootData && data.ShootData->DamageRange ? data.ShootData->DamageRange() : 0.0f;
        float best = 0;
        for (const auto& ref : enemies->Value) {
            engine::Transform* t = ref.get();
            if (!t) continue;
            const float d = engine::Vector3::Distance(eye, t->position());
            // With a range of 50 and enemies at 60, 30 and 40, the first is out of range, the
            // second is taken and the third is not nearer. On equal distances the earlier entry
            // stays.
            if (d < 1000 && d < range && (!target || d < best)) {
                target = t;
                best = d;
            }
        }
    }
    if (!target) {
        // Gives back the running that the enemy branch above may have just forbidden, for enemies
        // that are all out of range.
        if (data.BotData) data.BotData->RunAllowed = true;
        blackBoard.Clear(AIBlackboardValue::TARGET_POS);
        return _MyResult = BehaviorResult::Failure;
    }
    const engine::Vector3 position = target->position();
    // The exact position is published; noise only bends the look direction below. It is a struct
    // value, so readers must use GetStruct, as GetClass would find nothing.
    blackBoard.SetStruct<engine::Vector3>(AIBlackboardValue::TARGET_POS, position);
    const engine::Vector3 noisy = _NoiseProcessor.ApplyNoise(position);
    RotateToPoint(*view, (noisy - eye).normalized(), data, _DataConfig->AimToEnemyBodySpeedMod);
    return _MyResult = BehaviorResult::Running;
}

void AimToEnemyBody::Reset(BlackBoard&, BotControlDataGroup& data) {
    if (data.BotData) data.BotData->RunAllowed = true;
    ZeroLook(data);
}

BehaviorResult AimForward::Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool*) {
    _LastCalledTime = engine::Time::time();
    engine::Transform* view = View(data);
    if (!view) return _MyResult = BehaviorResult::None;
    auto* waypoint = blackBoard.GetClass<engine::Vector3>(AIBlackboardValue::NEXT_WAYPOINT);
    // The test is on the slot, not on the list in it: an empty enemy list that is still stored
    // also keeps the bot from looking at the waypoint.
    if (waypoint && blackBoard.IsEmpty(AIBlackboardValue::CURRENT_ENEMIES)) {
        const engine::Vector3 d = Horizontal((waypoint->Value - view->position()).normalized());
        RotateToPoint(*view, d, data, _DataConfig->AimForwardRotationSpeedMod);
        return _MyResult = BehaviorResult::Success;
    }
    // The levelling input is already written when Failure is returned, so a selector goes on to
    // its next child, which may overwrite it.
    RotateToPoint(*view, Horizontal(view->forward()), data, _DataConfig->AimForwardRotationSpeedMod);
    return _MyResult = BehaviorResult::Failure;
}

void AimForward::Reset(BlackBoard&, BotControlDataGroup& data) {
    ZeroLook(data);
}

BehaviorResult AimTowardsPossibleEnemy::Execute(BlackBoard& blackBoard, BotControlDataGroup& data,
                                                EventPool*) {
    _LastCalledTime = engine::Time::time();
    const std::int32_t closest = data.NavigationData ? data.NavigationData->ClosestNode : 0;
    // The path is worked out again only when the bot's nearest node changes or Reset has cleared
    // the watch point, not on every call.
    if (_ClosestNode != closest || blackBoard.IsEmpty(AIBlackboardValue::WATCH_POINT)) {
        auto* spawns = _GlobalBB ? _GlobalBB->GetClass<engine::Ref<SpawnGroupSceneObject>>(
                                       AIBlackboardValue::SPAWN_GROUP_POINTS)
                                 : nullptr;
        SpawnGroupSceneObject* groups = spawns ? spawns->Value.get() : nullptr;
        if (!groups) return _MyResult = BehaviorResult::Failure;
        const std::int32_t team = data.TeamData ? data.TeamData->Index : -1;
        PlayersSpawnGroup* enemy = nullptr;
        // Takes the first group in list order that another team owns, not the nearest one. Without
        // team data the index is -1.
        for (const auto& g : groups->PlayersSpawnGroups)
            if (g && g->DefaultTeamOwner != team) {
                enemy = g.get();
                break;
            }
        if (!enemy) return _MyResult = BehaviorResult::Failure;
        const std::int32_t node =
            Nodes::PathFidingAlgorithms::GetClosestNodeToPoint(enemy->transform()->position());
        const auto path = Nodes::PathFidingAlgorithms::CalculatePath(closest, node);
        // Corner 1 is the first point after the start of the path, so at least two corners are
        // needed. On failure _ClosestNode keeps its old value and the next call tries again.
        if (!path || path->corners.size() < 2) return _MyResult = BehaviorResult::Failure;
        blackBoard.SetClass<engine::Vector3>(AIBlackboardValue::WATCH_POINT, path->corners[1]);
        _ClosestNode = closest;
    }
    // Checked only after the watch point is refreshed, so the point is up to date once the enemies
    // are gone.
    if (!blackBoard.IsEmpty(AIBlackboardValue::CURRENT_ENEMIES)) return _MyResult = BehaviorResult::Failure;
    engine::Transform* view = View(data);
    auto* watch = blackBoard.GetClass<engine::Vector3>(AIBlackboardValue::WATCH_POINT);
    if (view && watch) {
        const engine::Vector3 noisy = _NoiseProcessor.ApplyNoise(watch->Value);
        RotateToPoint(*view, Horizontal((noisy - view->position()).normalized()), data,
                      _DataConfig->AimTowardPossibleEnemy);
    }
    return _MyResult = BehaviorResult::Running;
}

BehaviorResult StandRotate::Execute(BlackBoard&, BotControlDataGroup& data, EventPool*) {
    if (data.LookRotationData) {
        data.LookRotationData->XInput = 0;
        data.LookRotationData->YInput = 0;
        // XInput was zeroed just above, so the noise is applied to 0 each time and does not pile
        // up from call to call.
        data.LookRotationData->XInput = _NoiseProcessor.ApplyNoise(data.LookRotationData->XInput);
    }
    return _MyResult = BehaviorResult::Success;
}

}  // namespace fox::battle::ai

FOX_TYPE(fox::battle::ai::AimBehaviour)
FOX_TYPE(fox::battle::ai::AimForward)
FOX_TYPE(fox::battle::ai::AimToEnemyBody)
FOX_TYPE(fox::battle::ai::AimTowardsPossibleEnemy)
FOX_TYPE(fox::battle::ai::StandRotate)
