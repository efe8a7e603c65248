/*
 * Works out which enemies each bot sees and who hurt it lately, and puts the result on the bots'
 * blackboards. Damage signals fill the attacker lists between passes. Tick spaces the passes out,
 * and Detect then clears the enemy lists, gathers one view per unit, judges the pairs by node
 * visibility and view cone, adds recent attackers, publishes, and ages the attackers last. The
 * detector's own tables share one size, so a slot number means the same unit in each. A second
 * processor sets the first-aid cooldown of bots hit by human players.
 */
#include "battle/bots/perception/EnemyDetector.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/common/navigation/PathFidingAlgorithms.h"
#include "core/logging/ConsoleLog.h"
#include "engine/math/Mathf.h"
#include "runtime/Format.h"

namespace fox::battle::ai {

namespace {
template <class T>
T* Slot(MappedIntArray<T>& table, std::int32_t id) {
    // An id the table does not hold gives null, so callers test the slot first and then the
    // pointer stored in it.
    return table.Contains(id) ? table.Find(id) : nullptr;
}

// The live objects are refilled in place, so most passes find them in their slots already.
void Publish(BlackBoard& bb, AIBlackboardValue key, const std::shared_ptr<IBlackBoardValue>& value) {
    // This compares pointers, not contents: refilling an object that is already published does not
    // go through SetValue again.
    if (bb.GetValue(key) != value) bb.SetValue(key, value);
}

// A configuration's default cone, for units without one (players).
const float kDefaultFov = BotDataConfig{}.BotFOV;

float FovOf(const PlayerPosition& unit) {
    if (!unit.DataGroup || !unit.DataGroup->BotSelectedConfigData) return kDefaultFov;
    const auto& config = unit.DataGroup->BotSelectedConfigData->Config();
    return config ? config->BotFOV : kDefaultFov;
}
}  // namespace

EnemyDetector::EnemyDetector(std::shared_ptr<BrainTable> botsOnMap, std::shared_ptr<PartakerTable> partakers,
                             std::shared_ptr<BlackBoard> globalBB, std::int32_t clients)
    : _BotsOnMap(std::move(botsOnMap)),
      _Partakers(std::move(partakers)),
      _GlobalBB(std::move(globalBB)),
      _EnemyMap(clients),
      _CheckedMap(clients),
      _RecentAttackers(clients),
      _HighLightedEnemies(clients),
      _Visible(&Nodes::PathFidingAlgorithms::IsLit),
      receivedDamage_(clients) {}

// Fills only empty slots, so repeated calls keep the existing lists and their contents. The
// highlight sets are not made here but in Initialize, or in Detect when one is missing.
void EnemyDetector::EnsureLists(std::int32_t id) {
    if (auto* s = Slot(_EnemyMap, id); s && !*s) *s = std::make_shared<EnemyList>();
    if (auto* s = Slot(_CheckedMap, id); s && !*s) *s = std::make_shared<MappedList<std::int32_t>>(id);
    if (auto* s = Slot(_RecentAttackers, id); s && !*s) *s = std::make_shared<MappedList<AttackerInfo>>(id);
}

void EnemyDetector::Initialize() {
    if (!_Partakers) return;
    const auto slots = _Partakers->Data();
    for (const auto& group : slots) {
        if (!group || !group->IdData) continue;
        const std::int32_t id = group->IdData->Id;
        EnsureLists(id);
        if (auto* s = Slot(_HighLightedEnemies, id); s && !*s)
            *s = std::make_shared<MappedSet<std::int32_t>>(id);
    }
}

// Records hits on bots only, and only those above 10 damage. The lists are ensured here because a
// hit may arrive for a bot that Initialize did not cover. A hit without an author is still stored:
// it adds to the received damage but highlights nobody.
void EnemyDetector::ProcessSignal(const matchnet::protocol::ApplyDamageSignal& signal) {
    if (!signal.DamageDatas || !_BotsOnMap) return;
    for (const auto& damage : *signal.DamageDatas) {
        if (!damage || !damage->Receiver || damage->Amount <= 10) continue;
        const std::int32_t id = damage->Receiver->Id;
        if (!_BotsOnMap->Contains(id)) continue;
        const auto& brain = _BotsOnMap->Get(id);
        if (!brain) continue;
        EnsureLists(id);
        const auto config = brain->Data ? brain->Data->Config() : nullptr;
        const float lifeTime = config ? config->DamageSignalLifeTime : BotDataConfig{}.DamageSignalLifeTime;
        if (auto* attackers = Slot(_RecentAttackers, id); attackers && *attackers)
            (*attackers)->List.push_back({lifeTime, signal.DamageAuthor, damage->Amount});
    }
}

// The call that reaches the delay does not run the pass; the next one does, and its own deltaTime
// is not counted. With steps of 0.25 and a delay of 0.5, two calls add up to 0.5 and the third
// detects.
void EnemyDetector::Tick(float deltaTime) {
    if (_PassedTime < _UpdateDelay) {
        _PassedTime += deltaTime;
        return;
    }
    _PassedTime = 0;
    Detect();
}

void EnemyDetector::AddUnique(TransformList& list, engine::Transform* t) {
    if (!t) return;
    for (const auto& e : list)
        if (e.get() == t) return;
    list.emplace_back(t);
}

// The cache starts at -1, so the first real cone is computed: 90 degrees gives cos 45, about
// 0.707. A cone of -1 would match the starting value, but WithinCone rejects a half of 0 or less
// before it uses the cosine.
float EnemyDetector::CosHalf(float fov) {
    if (fov != lastFov_) {
        lastFov_ = fov;
        lastCosHalf_ = std::cos(fov / 2 * engine::Mathf::Deg2Rad);
    }
    return lastCosHalf_;
}

namespace {
// Whether the angle between the unit-length `forward` and `to` is below half the cone, as
// Vector3::Angle would judge it, without its arc cosine and square root (the pass asks this for
// every pair twice a second).
bool WithinCone(const engine::Vector3& forward, const engine::Vector3& to, float half, float cosHalf) {
    if (half <= 0) return false;
    if (half > 180) return true;
    const float to2 = to.sqrMagnitude();
    // With a unit-length forward, comparing the squared length with the squared constant equals
    // comparing the length with the constant.
    if (to2 < engine::Vector3::kEpsilonNormalSqrt * engine::Vector3::kEpsilonNormalSqrt)
        return true;  // angle 0
    const float dot = engine::Vector3::Dot(forward, to);
    const float bound2 = cosHalf * cosHalf * to2;
    // Squaring loses the sign of the dot product, so it is tested apart. For a 90 degree cone,
    // forward (0,0,1) and to (1,0,2), dot is 2 and the bound 0.5 * 5 = 2.5; 4 > 2.5, so it is
    // inside. A cone above 180 degrees has a negative cosine: everything in front passes, and
    // behind the comparison turns round. At 240 degrees, to (1,0,-1) gives 1 < 0.5, which is
    // outside.
    return cosHalf >= 0 ? dot > 0 && dot * dot > bound2 : dot >= 0 || dot * dot < bound2;
}
}  // namespace

// Tests both directions of a pair in one call, so Detect need not come back to it. A side without
// an enemy list is skipped, while the other can still gain an entry.
void EnemyDetector::SightTest(const View& p, const View& q, float fov) {
    if (!p.transform || !q.transform) return;
    const float half = fov / 2;
    const float cosHalf = CosHalf(fov);
    if (p.enemies && WithinCone(p.forward, q.position - p.position, half, cosHalf))
        AddUnique(*p.enemies, q.transform);
    if (q.enemies && WithinCone(q.forward, p.position - q.position, half, cosHalf))
        AddUnique(*q.enemies, p.transform);
}

void EnemyDetector::Detect() {
    for (auto& list : _EnemyMap.Data())
        if (list) list->Value.clear();
    for (auto& list : _CheckedMap.Data())
        if (list) list->List.clear();

    auto* positions =
        _GlobalBB ? _GlobalBB->GetClass<PlayerPositions>(AIBlackboardValue::PLAYER_POSITIONS) : nullptr;
    if (positions && !positions->Value.empty()) {
        const PlayerPositions& all = positions->Value;
        // What the pairs read of each unit, gathered once.
        _Views.resize(all.size());
        for (std::size_t i = 0; i < all.size(); ++i) {
            View& v = _Views[i];
            // The buffer is reused between passes, so each entry is reset first; a null unit then
            // keeps the defaults, with id -1 and not alive.
            v = View{};
            const auto& unit = all[i];
            if (!unit) continue;
            v.transform = unit->Transform.get();
            if (v.transform) {
                v.position = v.transform->position();
                v.forward = v.transform->forward().normalized();
            }
            v.id = unit->UnitId();
            v.team = unit->Team;
            v.node = unit->Node;
            v.alive = unit->IsAlive();
            v.fov = FovOf(*unit);
            if (auto* checked = Slot(_CheckedMap, v.id); checked && *checked) v.judges = true;
            // A raw pointer into the list object, which stays in its slot for the whole pass.
            if (auto* enemies = Slot(_EnemyMap, v.id); enemies && *enemies) v.enemies = &(*enemies)->Value;
        }
        const std::size_t count = all.size();
        // One flag per ordered pair. With 10 units the pair (2, 7) is flag 27 and its mirror (7,
        // 2) is flag 72.
        _Judged.assign(count * count, 0);
        for (std::size_t pi = 0; pi < count; ++pi) {
            const auto& p = all[pi];
            if (!p) continue;
            const View& pv = _Views[pi];
            auto* highlighted = Slot(_HighLightedEnemies, pv.id);
            if (!highlighted) continue;
            if (*highlighted) {
                (*highlighted)->List.clear();
            } else {
                core::ConsoleLog::LogWarning(rt::Format("Dirty hack for highlightedEnemies for {0}", pv.id));
                *highlighted = std::make_shared<MappedSet<std::int32_t>>(pv.id);
            }
            // Placed after the clear, so a dead unit ends the pass with an empty highlight set and
            // judges nobody.
            if (!pv.alive) continue;
            if (auto* attackers = Slot(_RecentAttackers, pv.id); attackers && *attackers)
                for (const auto& a : (*attackers)->List)
                    if (a.IdData) (*highlighted)->List.insert(a.IdData->Id);

            const auto& marked = (*highlighted)->List;
            // Units whose node is unknown do not judge. Without the -1 test, two such units would
            // compare as standing on the same node.
            const bool judging = pv.node != -1 && pv.judges;
            for (std::size_t qi = 0; qi < count; ++qi) {
                if (!all[qi]) continue;
                const View& qv = _Views[qi];
                if (judging && qi != pi && qv.alive && qv.team != pv.team && !_Judged[pi * count + qi]) {
                    // Units on one node skip the graph query. Otherwise visibility is asked from
                    // the node of the unit that comes first, and the answer serves both directions
                    // of the pair.
                    if (pv.node == qv.node || _Visible(pv.node, qv.node)) SightTest(pv, qv, qv.fov);
                    // Each pair once per pass: the other side counts it judged only if it has lists.
                    _Judged[pi * count + qi] = 1;
                    if (qv.judges) _Judged[qi * count + pi] = 1;
                }
                // Outside the sight branch on purpose: a recent attacker is added without any node
                // or cone test, and also when this unit's node is unknown. AddUnique prevents a
                // second entry if it was seen as well.
                if (!marked.empty() && pv.enemies && marked.contains(qv.id))
                    AddUnique(*pv.enemies, qv.transform);
            }
        }
    }

    // Publish, then age the attackers: an attacker counts in the pass after its hit, whatever its
    // life time, and is dropped once that has run out.
    if (_BotsOnMap) {
        const auto enemies = _EnemyMap.Data();
        const auto attackers = _RecentAttackers.Data();
        const auto brains = _BotsOnMap->Data();
        // The brain table comes from outside and may have another size, so both bounds are
        // checked.
        for (std::size_t i = 0; i < enemies.size() && i < brains.size(); ++i) {
            if (!enemies[i] || !brains[i] || !brains[i]->BlackBoard) continue;
            BlackBoard& bb = *brains[i]->BlackBoard;
            if (enemies[i]->Value.empty()) {
                // Damage is emptied together with the enemies: hits still in the attacker list are
                // not reported while the bot has no enemy.
                Publish(bb, AIBlackboardValue::CURRENT_ENEMIES, BlackBoard::EmptyValue());
                Publish(bb, AIBlackboardValue::RECEIVED_DAMAGE, BlackBoard::EmptyValue());
                continue;
            }
            float received = 0;
            if (i < attackers.size() && attackers[i])
                for (const auto& a : attackers[i]->List) received += a.DamageAmount;
            // One value object per unit, refilled each pass as the enemy list is.
            auto& damage = receivedDamage_.Data()[i];
            if (!damage) damage = std::make_shared<StructValue<float>>();
            damage->Value = received;
            Publish(bb, AIBlackboardValue::RECEIVED_DAMAGE, damage);
            Publish(bb, AIBlackboardValue::CURRENT_ENEMIES, enemies[i]);
        }
    }
    for (auto& list : _RecentAttackers.Data()) {
        if (!list) continue;
        // Ageing goes by the nominal delay, not by measured time. With a delay of 0.5, a life time
        // of 1.2 falls to 0.7, 0.2 and -0.3, so the hit counts in three passes.
        for (auto& a : list->List) a.LifeTime -= _UpdateDelay;
        std::erase_if(list->List, [](const AttackerInfo& a) { return a.LifeTime <= 0; });
    }
}

// Null means the unit has no list, an empty list that it sees nobody. The pointer leads to the
// live list, which the next pass clears and refills.
const TransformList* EnemyDetector::EnemiesOf(std::int32_t id) const {
    if (!_EnemyMap.Contains(id)) return nullptr;
    const auto& list = _EnemyMap.Get(id);
    return list ? &list->Value : nullptr;
}

// Also a live list: ProcessSignal appends to it and Detect erases from it, so iterators must not
// be kept across either call.
const std::vector<AttackerInfo>* EnemyDetector::AttackersOf(std::int32_t id) const {
    if (!_RecentAttackers.Contains(id)) return nullptr;
    const auto& list = _RecentAttackers.Get(id);
    return list ? &list->List : nullptr;
}

// Acts only when the author is a partaker driven by a user. The cooldown is assigned, not added,
// so a second hit restarts it at the same value. Unlike the detector, it has no minimum damage.
void PlayerAttackProcessor::ProcessSignal(const matchnet::protocol::ApplyDamageSignal& signal) {
    if (!_Partakers || !signal.DamageAuthor || !signal.DamageDatas) return;
    const std::int32_t author = signal.DamageAuthor->Id;
    if (!_Partakers->Contains(author)) return;
    const auto& authorGroup = _Partakers->Get(author);
    if (!authorGroup || !authorGroup->DriverData ||
        authorGroup->DriverData->DriverType != shared::protocol::DriverType::User)
        return;
    for (const auto& damage : *signal.DamageDatas) {
        if (!damage || !damage->Receiver || !_Partakers->Contains(damage->Receiver->Id)) continue;
        const auto& receiver = _Partakers->Get(damage->Receiver->Id);
        if (receiver && receiver->BotData) receiver->BotData->FAKCoolDown = _FAKCoolDown;
    }
}

}  // namespace fox::battle::ai

FOX_TYPE(fox::battle::ai::EnemyDetector)
FOX_TYPE(fox::battle::ai::PlayerAttackProcessor)
