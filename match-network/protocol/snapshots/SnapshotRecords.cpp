/*
 * Instantiates the codecs for this folder's records and the union of statistics entries, and
 * defines the text forms of the snapshots and of GameEndReason. The headers declare each record's
 * keys, and the macros here supply the matching codec definitions in one place.
 * GameStateSnapshot::ToString relies on the enumeration's ToString for the reason and falls back
 * to its number when there is no name.
 */
#include <string>

#include "match-network/protocol/snapshots/AssistStatisticsData.h"
#include "match-network/protocol/snapshots/ConsumableSnapshotData.h"
#include "match-network/protocol/snapshots/ControlPointSnapshot.h"
#include "match-network/protocol/snapshots/DamageProtectionDataSnapshot.h"
#include "match-network/protocol/snapshots/DamageableDataSnapshot.h"
#include "match-network/protocol/snapshots/DeadlyFightModeSnapshot.h"
#include "match-network/protocol/snapshots/DeathStatisticsData.h"
#include "match-network/protocol/snapshots/EndGame.h"
#include "match-network/protocol/snapshots/EquipmentSnapshotData.h"
#include "match-network/protocol/snapshots/EventSnapshotData.h"
#include "match-network/protocol/snapshots/GameStateSnapshot.h"
#include "match-network/protocol/snapshots/KillStatisticsData.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "match-network/protocol/snapshots/RatingDataSnapshot.h"
#include "match-network/protocol/snapshots/SpawnableDataSnapshot.h"
#include "match-network/protocol/snapshots/StatisticsDataSnapshot.h"
#include "match-network/protocol/snapshots/StatisticsState.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "match-network/protocol/snapshots/TeamPointsSnapshot.h"
#include "match-network/protocol/snapshots/TimeSnapshot.h"
#include "platform/codec/RecordCodec.h"
#include "runtime/Format.h"

// These lines stand at global scope, so each type is named in full. A new record in this folder
// needs its header included above and a line here.
FOX_RECORD_CODEC(fox::matchnet::protocol::AssistStatisticsData)
FOX_RECORD_CODEC(fox::matchnet::protocol::ConsumableSnapshotData)
FOX_RECORD_CODEC(fox::matchnet::protocol::ControlPointSnapshot)
FOX_RECORD_CODEC(fox::matchnet::protocol::DamageProtectionDataSnapshot)
FOX_RECORD_CODEC(fox::matchnet::protocol::DamageableDataSnapshot)
FOX_RECORD_CODEC(fox::matchnet::protocol::DeadlyFightModeSnapshot)
FOX_RECORD_CODEC(fox::matchnet::protocol::DeathStatisticsData)
FOX_RECORD_CODEC(fox::matchnet::protocol::EndGame)
FOX_RECORD_CODEC(fox::matchnet::protocol::EquipmentSnapshotData)
FOX_RECORD_CODEC(fox::matchnet::protocol::EventSnapshotData)
FOX_RECORD_CODEC(fox::matchnet::protocol::GameStateSnapshot)
FOX_RECORD_CODEC(fox::matchnet::protocol::KillStatisticsData)
FOX_RECORD_CODEC(fox::matchnet::protocol::PointCaptureModeSnapshot)
FOX_RECORD_CODEC(fox::matchnet::protocol::RatingDataSnapshot)
FOX_RECORD_CODEC(fox::matchnet::protocol::SpawnableDataSnapshot)
FOX_RECORD_CODEC(fox::matchnet::protocol::StatisticsDataSnapshot)
FOX_RECORD_CODEC(fox::matchnet::protocol::StatisticsState)
FOX_RECORD_CODEC(fox::matchnet::protocol::TeamDeathMatchModeSnapshot)
FOX_RECORD_CODEC(fox::matchnet::protocol::TeamPointsSnapshot)
FOX_RECORD_CODEC(fox::matchnet::protocol::TimeSnapshot)

namespace fox::matchnet::protocol {

// The case number tells the kinds apart when an entry is held as the StatisticsData base, so a
// number has to stay with its class. A new kind of entry needs a case of its own.
FOX_UNION_CODEC(StatisticsData, FOX_CASE(0, KillStatisticsData), FOX_CASE(1, DeathStatisticsData),
                FOX_CASE(2, AssistStatisticsData))

const char* ToString(GameEndReason reason) {
    // There is no default label, which lets compilers that check enumeration switches report an
    // enumerator added without a name.
    switch (reason) {
        case GameEndReason::None: return "None";
        case GameEndReason::Timeout: return "Timeout";
        case GameEndReason::PointsWin: return "PointsWin";
        case GameEndReason::Draw: return "Draw";
    }
    // Reached for a byte outside the enumeration, such as 4, so callers must handle null before
    // building a string from the result.
    return nullptr;
}

std::string GameStateSnapshot::ToString() const {
    // An absent end of the match prints as a zero record: its type name and two empty values.
    const fox::matchnet::protocol::EndGame end = EndGame.value_or(fox::matchnet::protocol::EndGame{});
    // Stays empty when the match has no end or when the end carries no reason.
    std::optional<std::string> reason;
    if (end.GameEndReason) {
        // The namespace is needed because the member ToString would otherwise hide the free
        // function of the same name.
        const char* name = fox::matchnet::protocol::ToString(*end.GameEndReason);
        // Draw gives "Draw", while an unnamed value such as 7 gives "7".
        reason = name ? std::string(name) : std::to_string(static_cast<int>(*end.GameEndReason));
    }
    // The label PlayersSpawned shows GameStarted. The label GameEnded shows the type name of
    // EndGame and reads the same whether or not the match has ended, so look at the reason and the
    // winning team instead.
    return rt::Format(
        "ClientsLoaded {0} SceneConfigsReceived {1} PlayersSpawned {2} GameEnded {3} With Reason {4} "
        "WithWinTeam {5}",
        ClientsLoaded, SceneConfigsReceived, GameStarted,
        rt::TypeOf<fox::matchnet::protocol::EndGame>().FullName(), reason, end.WinTeam);
}

// The three optionals are passed as they are, so absent values are left to the formatter.
std::string TeamPointsSnapshot::ToString() const {
    return rt::Format("Id {0} Points {1} Kills {2}", Id, Points, Kills);
}

std::string TimeSnapshot::ToString() const {
    return rt::Format("GameStartTimestamp {0}", GameStartTimestamp);
}

}  // namespace fox::matchnet::protocol
