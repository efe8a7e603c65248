#include "battle/hud/minimap/VisibilityConditions.h"

#include "engine/math/Vector3.h"

namespace fox::battle::hud {
namespace {

float SquaredDistance(const std::array<float, 3>& a, const std::array<float, 3>& b) {
    const float x = a[0] - b[0], y = a[1] - b[1], z = a[2] - b[2];
    return x * x + y * y + z * z;
}

std::array<float, 3> TransformPositionOf(const VisibilityDataGroup& g) {
    if (!g.TransformData || !g.TransformData->Transform) return {0, 0, 0};
    const engine::Vector3 p = g.TransformData->Transform->position();
    return {p.x, p.y, p.z};
}

std::array<float, 3> DataPositionOf(const VisibilityDataGroup& g) {
    return g.TransformData && g.TransformData->Position ? g.TransformData->Position() : std::array<float, 3>{0, 0, 0};
}

}  // namespace

TupleStruct<bool, bool> RunningCondition::CheckVisibility(const VisibilityDataGroup& hostile,
                                                          const VisibilityDataGroup& ally, const VisibilityDataGroup&) {
    const bool running = hostile.MoveData && hostile.MoveData->IsRunning;
    const float limit = _RunningVisibilitySettings.Distance;
    return {running && SquaredDistance(TransformPositionOf(hostile), TransformPositionOf(ally)) < limit * limit, false};
}

bool VisibilityCondition::Sees(const VisibilityDataGroup& viewer, std::int32_t id) {
    if (!viewer.EnemyDetectionData || id < 0) return false;
    const auto slot = static_cast<std::size_t>(id / 10);
    const auto& inView = viewer.EnemyDetectionData->PlayersInView;
    return slot < inView.size() && inView[slot] != nullptr;
}

TupleStruct<bool, bool> VisibilityCondition::CheckVisibility(const VisibilityDataGroup& hostile,
                                                             const VisibilityDataGroup& ally,
                                                             const VisibilityDataGroup& user) {
    const bool seen = Sees(ally, hostile.Id());
    return {seen, seen && &ally == &user};
}

ActionCondition::ActionCondition(const std::shared_ptr<core::SignalBus>& bus, const ui::MiniMapSettings& settings) {
    _Actions.push_back(std::make_unique<ShootVisibilityAction>(bus, settings.ShootingVisibilitySettings));
    for (const auto& action : _Actions)
        action->OnAction.Add([this](std::int32_t id, float distance) {
            for (const auto& [known, range] : _ActionMap)
                if (known == id) return;
            _ActionMap.emplace_back(id, distance);
        });
}

TupleStruct<bool, bool> ActionCondition::CheckVisibility(const VisibilityDataGroup& hostile,
                                                         const VisibilityDataGroup& ally, const VisibilityDataGroup&) {
    const std::int32_t id = hostile.Id();
    for (const auto& [known, range] : _ActionMap)
        if (known == id) return {SquaredDistance(DataPositionOf(hostile), DataPositionOf(ally)) < range * range, false};
    return {false, false};
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::VisibilityDataGroup)
