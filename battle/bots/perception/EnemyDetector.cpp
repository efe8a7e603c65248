#include "battle/bots/perception/EnemyDetector.h"

#include <algorithm>
#include <string>

#include "battle/bots/navigation/PathFidingAlgorithms.h"
#include "core/logging/ConsoleLog.h"
#include "runtime/Format.h"

namespace fox::battle::ai {

namespace {
template <class T>
T* Slot(MappedIntArray<T>& table, std::int32_t id) {
    return table.Contains(id) ? table.Find(id) : nullptr;
}

float FovOf(const PlayerPosition& unit) {
    const auto config = unit.DataGroup ? unit.DataGroup->Config() : nullptr;
    return config ? config->BotFOV : BotDataConfig{}.BotFOV;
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
      _Visible(&Nodes::PathFidingAlgorithms::IsLit) {}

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

void EnemyDetector::ProcessSignal(const protocol::ApplyDamageSignal& signal) {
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

void EnemyDetector::SightTest(PlayerPosition& p, PlayerPosition& q, float fov) {
    engine::Transform* pt = p.Transform.get();
    engine::Transform* qt = q.Transform.get();
    if (!pt || !qt) return;
    const engine::Vector3 pp = pt->position();
    const engine::Vector3 qp = qt->position();
    const float half = fov / 2;
    if (engine::Vector3::Angle(pt->forward(), qp - pp) < half)
        if (auto* list = Slot(_EnemyMap, p.UnitId()); list && *list) AddUnique((*list)->Value, qt);
    if (engine::Vector3::Angle(qt->forward(), pp - qp) < half)
        if (auto* list = Slot(_EnemyMap, q.UnitId()); list && *list) AddUnique((*list)->Value, pt);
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
        for (const auto& p : all) {
            if (!p) continue;
            const std::int32_t pid = p->UnitId();
            auto* highlighted = Slot(_HighLightedEnemies, pid);
            if (!highlighted) continue;
            if (*highlighted) {
                (*highlighted)->List.clear();
            } else {
                core::ConsoleLog::LogWarning(rt::Format("Dirty hack for highlightedEnemies for {0}", pid));
                *highlighted = std::make_shared<MappedSet<std::int32_t>>(pid);
            }
            if (!p->IsAlive()) continue;
            if (auto* attackers = Slot(_RecentAttackers, pid); attackers && *attackers)
                for (const auto& a : (*attackers)->List)
                    if (a.IdData) (*highlighted)->List.insert(a.IdData->Id);

            auto* checked = Slot(_CheckedMap, pid);
            auto* enemies = Slot(_EnemyMap, pid);
            for (const auto& q : all) {
                if (!q) continue;
                const std::int32_t qid = q->UnitId();
                if (q->IsAlive() && q != p && q->Team != p->Team && p->Node != -1 && checked && *checked) {
                    auto& judged = (*checked)->List;
                    if (std::find(judged.begin(), judged.end(), qid) == judged.end()) {
                        if (p->Node == q->Node || _Visible(p->Node, q->Node)) SightTest(*p, *q, FovOf(*q));
                        judged.push_back(qid);
                        if (auto* other = Slot(_CheckedMap, qid); other && *other)
                            (*other)->List.push_back(pid);
                    }
                }
                if (enemies && *enemies && (*highlighted)->List.contains(qid))
                    AddUnique((*enemies)->Value, q->Transform.get());
            }
        }
    }

    // Publish, then age the attackers: an attacker counts in the pass after its hit, whatever its
    // life time, and is dropped once that has run out.
    if (_BotsOnMap) {
        const auto enemies = _EnemyMap.Data();
        const auto attackers = _RecentAttackers.Data();
        const auto brains = _BotsOnMap->Data();
        for (std::size_t i = 0; i < enemies.size() && i < brains.size(); ++i) {
            if (!enemies[i] || !brains[i] || !brains[i]->BlackBoard) continue;
            BlackBoard& bb = *brains[i]->BlackBoard;
            if (enemies[i]->Value.empty()) {
                bb.Clear(AIBlackboardValue::CURRENT_ENEMIES);
                bb.Clear(AIBlackboardValue::RECEIVED_DAMAGE);
                continue;
            }
            float received = 0;
            if (i < attackers.size() && attackers[i])
                for (const auto& a : attackers[i]->List) received += a.DamageAmount;
            bb.SetStruct<float>(AIBlackboardValue::RECEIVED_DAMAGE, received);
            bb.SetValue(AIBlackboardValue::CURRENT_ENEMIES, enemies[i]);
        }
    }
    for (auto& list : _RecentAttackers.Data()) {
        if (!list) continue;
        for (auto& a : list->List) a.LifeTime -= _UpdateDelay;
        std::erase_if(list->List, [](const AttackerInfo& a) { return a.LifeTime <= 0; });
    }
}

const TransformList* EnemyDetector::EnemiesOf(std::int32_t id) const {
    if (!_EnemyMap.Contains(id)) return nullptr;
    const auto& list = _EnemyMap.Get(id);
    return list ? &list->Value : nullptr;
}

const std::vector<AttackerInfo>* EnemyDetector::AttackersOf(std::int32_t id) const {
    if (!_RecentAttackers.Contains(id)) return nullptr;
    const auto& list = _RecentAttackers.Get(id);
    return list ? &list->List : nullptr;
}

void PlayerAttackProcessor::ProcessSignal(const protocol::ApplyDamageSignal& signal) {
    if (!_Partakers || !signal.DamageAuthor || !signal.DamageDatas) return;
    const std::int32_t author = signal.DamageAuthor->Id;
    if (!_Partakers->Contains(author)) return;
    const auto& authorGroup = _Partakers->Get(author);
    if (!authorGroup || !authorGroup->DriverData ||
        authorGroup->DriverData->DriverType != protocol::DriverType::User)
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
