#pragma once

#include <cstdint>

#include "runtime/Object.h"
#include "shared-logic/data/DriverType.h"

namespace fox::battle {

// The battle's switches that come from how the client runs rather than from the game's data.
struct BattleSettings {
    // Headless play: the current client's unit is played by the bots, as a local bot. On under
    // `foxglove --play`, off unless set.
    static inline bool AutoplayLocalUnit = false;
};

// At the end of a headless match, how far the units this client drives walked, in metres: the
// current client's unit and the bots of this client (their average and the least).
struct HeadlessWalksSignal {
    FOX_STRUCT(HeadlessWalksSignal, "GamePlay.AI.HeadlessWalksSignal")
    float LocalUnit = 0;
    std::int32_t Bots = 0;
    float BotsAverage = 0;
    float BotsLeast = 0;
};

// The driver a unit gets from its spawn record: what the record says, except the current client's
// unit under headless play, which is driven as a bot.
shared::protocol::DriverType SpawnDriverType(shared::protocol::DriverType recorded, bool isCurrent);

// Whether a local unit counts as the player: driven by a user, or the current unit under headless play.
bool IsPlayerUnit(bool isLocal, shared::protocol::DriverType driver, bool isCurrent);

}  // namespace fox::battle
