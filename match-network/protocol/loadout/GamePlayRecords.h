#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "shared-logic/data/CompositeData.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/Item.h"

namespace fox::matchnet::loadout {

// What an item's gameplay activator (the asset its ItemGamePlayDef names) makes of it for a match.
enum class GamePlayKind : std::uint8_t { None, Gun, Melee, Grenade, Heal, SpeedStim };

// The battle records an item carries into a match by its activator's kind. The client's activator
// assets and the peers, which read the same assets without the engine, make them here.
struct GamePlayRecords {
    // The kind of an activator class by its registered name
    // ("Settings.GamePlay.Items.GunGamePlayDataActivator"); None for the plain activator and for any other
    // name.
    static GamePlayKind KindOfActivator(std::string_view typeName);
    static bool IsConsumable(GamePlayKind kind) {
        return kind == GamePlayKind::Grenade || kind == GamePlayKind::Heal || kind == GamePlayKind::SpeedStim;
    }
    // A consumable's in-match capacity from the equipped set's consumable capacities in complexData (0
    // without them, and for an item that is no consumable).
    static std::int32_t InMatchCapacity(GamePlayKind kind,
                                        const shared::protocol::CompositeData* complexData);
    // One new record per record kind of the activator: a gun's or a blade's marker, a consumable's counts
    // (what it owns, its capacity, the smaller of the two as the count it starts the match with).
    static std::vector<std::shared_ptr<shared::protocol::IData>> Make(
        GamePlayKind kind, const shared::protocol::Item& item,
        const shared::protocol::CompositeData* complexData);
};

}  // namespace fox::matchnet::loadout
