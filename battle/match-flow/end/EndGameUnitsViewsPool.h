#pragma once

#include <map>
#include <memory>
#include <string>

#include "battle/common/containers/UnitRootView.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "shared-logic/data/DriverType.h"

namespace fox::battle {

// A unit's figure on the end-of-match stage.
struct EndGameUnitData {
    engine::Ref<UnitRootView> RootView;
    bool IsLocal = false;
    shared::protocol::DriverType Type = shared::protocol::DriverType::None;
};

// The posed figures of the match's units by player name, parked under the pool between shows.
class EndGameUnitsViewsPool final : public engine::MonoBehaviour {
    FOX_CLASS(EndGameUnitsViewsPool, "Gameplay.EndGame.EndGameUnitsViewsPool", engine::MonoBehaviour)
public:
    // A second unit of the same name replaces the first.
    void Add(const std::string& name, std::shared_ptr<EndGameUnitData> data);
    // The figure moved onto `parent`; null for an unknown name.
    std::shared_ptr<EndGameUnitData> Spawn(const std::string& name, engine::Transform* parent);
    void RecycleAll();

    std::size_t Count() const { return _UnitsViewsPool.size(); }

private:
    static void Place(const EndGameUnitData& data, engine::Transform* parent);

    std::map<std::string, std::shared_ptr<EndGameUnitData>> _UnitsViewsPool;
};

}  // namespace fox::battle
