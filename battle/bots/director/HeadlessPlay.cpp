/*
 * With BattleSettings::AutoplayLocalUnit on, the current unit gets the Bot driver type yet still
 * counts as a player unit, provided it is local.
 */
#include "battle/bots/director/HeadlessPlay.h"

namespace fox::battle {

protocol::DriverType SpawnDriverType(protocol::DriverType recorded, bool isCurrent) {
    return BattleSettings::AutoplayLocalUnit && isCurrent ? protocol::DriverType::Bot : recorded;
}

bool IsPlayerUnit(bool isLocal, protocol::DriverType driver, bool isCurrent) {
    if (!isLocal) return false;
    return driver == protocol::DriverType::User || (BattleSettings::AutoplayLocalUnit && isCurrent);
}

}  // namespace fox::battle
