#include "battle/common/signals/HeadlessPlay.h"

namespace fox::battle {

shared::protocol::DriverType SpawnDriverType(shared::protocol::DriverType recorded, bool isCurrent) {
    // A unit nobody drives yet stays so: its spawn then changes the driver, which the battle's
    // readiness and the play states wait for.
    return BattleSettings::AutoplayLocalUnit && isCurrent && recorded == shared::protocol::DriverType::User
               ? shared::protocol::DriverType::Bot
               : recorded;
}

bool IsPlayerUnit(bool isLocal, shared::protocol::DriverType driver, bool isCurrent) {
    if (!isLocal) return false;
    return driver == shared::protocol::DriverType::User || (BattleSettings::AutoplayLocalUnit && isCurrent);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::HeadlessWalksSignal)
