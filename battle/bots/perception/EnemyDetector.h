#pragma once

#include <cstdint>
#include <memory>

#include "battle/bots/brain/BotBrainController.h"
#include "battle/bots/perception/IAISubmodule.h"
#include "battle/bots/perception/PlayerPosition.h"
#include "battle/common/containers/BlackBoardValues.h"
#include "battle/common/containers/MappedIntArray.h"
#include "battle/common/containers/MappedList.h"

namespace fox::battle::ai {

using BrainTable = MappedIntArray<std::shared_ptr<BotBrainController>>;
using PartakerTable = MappedIntArray<std::shared_ptr<BotControlDataGroup>>;

// Who sees whom, twice a second: from the units' graph nodes and the nodes' visibility lists, then
// each pair's view cones; units that recently hurt a bot count as seen by it. The result goes into
// each bot's blackboard.
class EnemyDetector final : public rt::Object, public IAISubmodule {
    FOX_CLASS(EnemyDetector, "GamePlay.AI.EnemyDetector", rt::Object, IAISubmodule)
public:
    // Whether a unit on the second node can be seen from the first (the graph's visibility lists).
    using VisibilityTest = bool (*)(std::int32_t from, std::int32_t to);

    EnemyDetector(std::shared_ptr<BrainTable> botsOnMap, std::shared_ptr<PartakerTable> partakers,
                  std::shared_ptr<BlackBoard> globalBB, std::int32_t clients);

    // At match start: the lists of every partaker that has none.
    void Initialize();
    void ProcessSignal(const matchnet::protocol::ApplyDamageSignal& signal) override;
    void Tick(float deltaTime) override;
    // The detection pass itself (Tick runs it every _UpdateDelay seconds).
    void Detect();

    // The graph's visibility by default; benchmarks compare other lookups.
    void SetVisibilityTest(VisibilityTest test) { _Visible = test; }

    const TransformList* EnemiesOf(std::int32_t id) const;
    const std::vector<AttackerInfo>* AttackersOf(std::int32_t id) const;

    float _UpdateDelay = 0.5f;
    float _PassedTime = 0;

private:
    using EnemyList = ClassValue<TransformList>;
    // A unit's view as the pass reads it, taken once per pass.
    struct View {
        engine::Transform* transform = nullptr;
        engine::Vector3 position{};
        engine::Vector3 forward{};
        std::int32_t id = -1;
        std::int32_t team = 0;
        std::int32_t node = -1;
        bool alive = false;
        float fov = 0;
        bool judges = false;  // has its lists
        TransformList* enemies = nullptr;
    };
    void EnsureLists(std::int32_t id);
    void SightTest(const View& p, const View& q, float fov);
    // The cosine of half the view cone; cones rarely differ, so the last one is kept.
    float CosHalf(float fov);
    static void AddUnique(TransformList& list, engine::Transform* t);

    std::shared_ptr<BrainTable> _BotsOnMap;
    std::shared_ptr<PartakerTable> _Partakers;
    std::shared_ptr<BlackBoard> _GlobalBB;
    MappedIntArray<std::shared_ptr<EnemyList>> _EnemyMap;
    MappedIntArray<std::shared_ptr<MappedList<std::int32_t>>> _CheckedMap;
    MappedIntArray<std::shared_ptr<MappedList<AttackerInfo>>> _RecentAttackers;
    MappedIntArray<std::shared_ptr<MappedSet<std::int32_t>>> _HighLightedEnemies;
    VisibilityTest _Visible;
    std::vector<View> _Views;
    // The pairs judged in this pass, by position index (row × count + column).
    std::vector<std::uint8_t> _Judged;
    MappedIntArray<std::shared_ptr<StructValue<float>>> receivedDamage_;
    float lastFov_ = -1;
    float lastCosHalf_ = 0;
};

// Notes when a human player hits a unit: a bot then holds off its first-aid kit for a while.
class PlayerAttackProcessor final : public rt::Object, public IAISubmodule {
    FOX_CLASS(PlayerAttackProcessor, "GamePlay.AI.PlayerAttackProcessor", rt::Object, IAISubmodule)
public:
    PlayerAttackProcessor(std::shared_ptr<PartakerTable> partakers, float fakCoolDown)
        : _Partakers(std::move(partakers)), _FAKCoolDown(fakCoolDown) {}
    void ProcessSignal(const matchnet::protocol::ApplyDamageSignal& signal) override;
    void Tick(float) override {}

    std::shared_ptr<PartakerTable> _Partakers;
    float _FAKCoolDown = 5;
};

}  // namespace fox::battle::ai
