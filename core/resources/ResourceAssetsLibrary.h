#pragma once

#include "core/pools/SceneObjectReference.h"
#include "core/resources/ResourceAsset.h"
#include "core/ui/battle/EventLogView.h"
#include "core/ui/battle/UnitInfoView.h"

namespace fox::core {

// Resources that several features load, by folder and name.
struct ResourceAssetsLibrary {
    static inline const GenericResourceAsset<core::EventLogView> EventLogView{"Prefabs/UI/Log/", "EventLog"};
    static inline const GenericResourceAsset<core::SceneObjectReference> BattleAchievementView{
        "Prefabs/UI/Achievements/", "BattleAchievement"};
    static inline const GenericResourceAsset<core::UnitInfoView> UnitInfoView{"Prefabs/UI/UnitHealth/",
                                                                              "UnitInfoView"};
};

}  // namespace fox::core
