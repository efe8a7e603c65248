/*
 * Describes a kill by its weapon, victim, author and a team kill flag, and answers the IEventData
 * getters from the stored ids. Author and victim are separate fields here, unlike in SuicideEvent.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "match-network/protocol/events/IEventData.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// A kill with a weapon.
struct WeaponKillEvent : IEventData {
    FOX_STRUCT(WeaponKillEvent, "GameServerProtocol.Sources.Events.WeaponKillEvent")
public:
    WeaponKillEvent() = default;
    // Victim comes before author, and both have the same type, so swapped arguments still compile
    // and would report the victim as the killer.
    WeaponKillEvent(std::optional<std::int32_t> weaponId,
                    std::shared_ptr<fox::shared::protocol::IdIntData> victimId,
                    std::shared_ptr<fox::shared::protocol::IdIntData> eventAuthor, bool isTeamKill)
        : WeaponId(weaponId),
          VictimId(std::move(victimId)),
          EventAuthor(std::move(eventAuthor)),
          IsTeamKill(isTeamKill) {}

    // Empty means that no weapon id was given, which is distinct from an id of 0.
    std::optional<std::int32_t> WeaponId;
    std::shared_ptr<fox::shared::protocol::IdIntData> VictimId;
    std::shared_ptr<fox::shared::protocol::IdIntData> EventAuthor;
    bool IsTeamKill = false;

    std::shared_ptr<fox::shared::protocol::IdIntData> GetAuthorIntId() const override { return EventAuthor; }
    std::shared_ptr<fox::shared::protocol::IdIntData> GetVictimIntId() const override { return VictimId; }
    FOX_RECORD(WeaponKillEvent, FOX_KEY(0, WeaponId), FOX_KEY(1, VictimId), FOX_KEY(2, EventAuthor),
               FOX_KEY(3, IsTeamKill))
};

}  // namespace fox::matchnet::protocol
