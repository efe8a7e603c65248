#pragma once

#include <cstdint>
#include <functional>

#include "battle/common/containers/UnitRootView.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle {

// Hands data-driven code the finished scene object: the unit's transform record reads the root, the
// root's data container holds the unit's records, and its bullet catchers sit on the team's bones layer.
class UnitSceneObjectWrapperProcessor {
public:
    explicit UnitSceneObjectWrapperProcessor(std::function<std::uint8_t()> alliedTeamId)
        : _AlliedTeamId(std::move(alliedTeamId)) {}

    void AddMonoDataWrappers(UnitRootView* root, const shared::protocol::UnitData& unitData);

private:
    std::function<std::uint8_t()> _AlliedTeamId;
};

}  // namespace fox::battle
