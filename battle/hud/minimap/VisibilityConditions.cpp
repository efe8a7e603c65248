/*
 * Takes the per-unit snapshot that the visibility conditions compare, and collects units' actions
 * between refreshes for the action condition.
 */
#include "battle/hud/minimap/VisibilityConditions.h"

#include "engine/math/Vector3.h"

namespace fox::battle::hud {
void VisibilityUnit::Read(const VisibilityDataGroup& group, bool transformPosition, bool position) {
    // The snapshot borrows the group and its view list, so it must not outlive them.
    Group = &group;
    Id = group.Id();
    IsRunning = group.MoveData && group.MoveData->IsRunning;
    PlayersInView = group.EnemyDetectionData ? &group.EnemyDetectionData->PlayersInView : nullptr;
    // Zeroed first, so a reused snapshot keeps no position from an earlier read.
    TransformPosition = {0, 0, 0};
    Position = {0, 0, 0};
    if (transformPosition && group.TransformData && group.TransformData->Transform) {
        const engine::Vector3 p = group.TransformData->Transform->position();
        TransformPosition = {p.x, p.y, p.z};
    }
    if (position && group.TransformData && group.TransformData->Position)
        Position = group.TransformData->Position();
}

ActionCondition::ActionCondition(const std::shared_ptr<core::SignalBus>& bus,
                                 const ui::MiniMapSettings& settings) {
    _Actions.push_back(std::make_unique<ShootVisibilityAction>(bus, settings.ShootingVisibilitySettings));
    // The handlers capture this condition, so it must stay at its address while its actions live.
    for (const auto& action : _Actions)
        action->OnAction.Add([this](std::int32_t id, float distance) {
            // A unit firing three times before a refresh leaves one entry, with the first range.
            for (const auto& [known, range] : _ActionMap)
                if (known == id) return;
            _ActionMap.emplace_back(id, distance);
        });
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::VisibilityDataGroup)
