/*
 * Builds bots for tests without the data group's own wiring. MakeBot gives the records that need
 * no engine, and SetMaxHealth and GiveBody add the health table and the scene body for tests that
 * need them. ScriptedBehaviour stands in for real behaviours where only the order and number of
 * calls matter.
 */
#pragma once

#include <memory>
#include <vector>

#include "battle/bots/brain/BotControlDataGroup.h"
#include "battle/bots/brain/IBehavior.h"
#include "battle/common/units/UnitViews.h"
#include "engine/scene/GameObject.h"

namespace fox::battle::ai::testing {

// A bot's records as the data group would hold them, filled by hand.
inline std::shared_ptr<BotControlDataGroup> MakeBot(std::int32_t id, std::uint8_t team = 0,
                                                    std::shared_ptr<BotDataConfig> config = nullptr) {
    // ViewData and MaxHealthMapData are not filled here. Code that reads them needs GiveBody or
    // SetMaxHealth first.
    auto g = std::make_shared<BotControlDataGroup>();
    g->IdData = std::make_shared<shared::protocol::IdIntData>(id);
    g->DriverData = std::make_shared<shared::protocol::DriverData>(0, shared::protocol::DriverType::Bot);
    g->MoveData = std::make_shared<shared::protocol::MoveData>();
    g->DeathData = std::make_shared<shared::protocol::DeathData>(false);
    g->NavigationData = std::make_shared<shared::protocol::NavigationData>();
    g->LookRotationData = std::make_shared<shared::protocol::LookRotationData>();
    g->TeamData = std::make_shared<shared::protocol::TeamData>(
        team, shared::protocol::Provider<bool()>([] { return true; }));
    g->BotData = std::make_shared<shared::protocol::BotData>();
    g->BotItems = std::make_shared<BotItems>();
    g->HealthData = std::make_shared<shared::protocol::HealthData>();
    g->ShootData = std::make_shared<shared::protocol::ShootData>();
    g->EnemyDetectionData = std::make_shared<matchnet::protocol::EnemyDetectionData>();
    if (!config) config = std::make_shared<BotDataConfig>();
    // The provider holds the shared config itself, so a test that keeps its own pointer can change
    // values after the bot is built and the bot sees them.
    g->BotSelectedConfigData = std::make_shared<BotSelectedConfigData>([config] { return config; });
    return g;
}

// Replaces the whole table with a single row. The row's key and the second constructor argument
// are both 1 and must stay equal for the lookup to find it.
inline void SetMaxHealth(BotControlDataGroup& g, float health, float armor) {
    shared::protocol::MaxHealthEquipmentMapData::MapType table;
    table.Add(1, std::make_shared<shared::protocol::MaxHealthData>(health, armor));
    g.MaxHealthMapData = std::make_shared<shared::protocol::MaxHealthEquipmentMapData>(std::move(table), 1);
}

// A root object with a camera host below it, at `position` looking along `forward`; needs an engine.
inline engine::Transform* GiveBody(BotControlDataGroup& g, engine::Vector3 position,
                                   engine::Vector3 forward) {
    auto* root = engine::GameObject::Create("Unit" + std::to_string(g.IdData->Id));
    auto* host = engine::GameObject::Create("CameraHost", root->transform());
    host->AddComponent<CameraHostView>();
    // Moving the root carries the host along, as the host is its child and gets no offset of its
    // own. The host's transform is returned, not the root's.
    root->transform()->SetPositionAndRotation(position, engine::Quaternion::LookRotation(forward));
    g.ViewData = std::make_shared<shared::protocol::ViewData>(std::make_shared<UnitViewData>(root));
    return host->transform();
}

// A behaviour that answers from a script and counts its calls.
class ScriptedBehaviour final : public rt::Object, public IBehavior {
    // Execute and Reset ignore their arguments, so a null event pool will do. Result is public so
    // that a test can change the answer between two steps.
    FOX_INLINE_CLASS(ScriptedBehaviour, "Tests.Bots.ScriptedBehaviour", rt::Object, IBehavior)
public:
    explicit ScriptedBehaviour(BehaviorResult result = BehaviorResult::Success) : Result(result) {}
    BehaviorResult Execute(BlackBoard&, BotControlDataGroup&, EventPool*) override {
        ++Executed;
        return Result;
    }
    void Reset(BlackBoard&, BotControlDataGroup&) override { ++Resets; }

    BehaviorResult Result;
    int Executed = 0;
    int Resets = 0;
};

}  // namespace fox::battle::ai::testing
