/*
 * Maps a one-byte point kind to its text name by using the enum value as an index into a constant
 * table. The enum and the table are tied by position alone, so both must keep the same order and
 * grow together. The lookup checks the index against the table's size first, which lets it accept
 * a byte that matches no enumerator.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fox::shared::protocol {

// The kinds of points a player earns in a match; written as one byte.
enum class PointType : std::uint8_t {
    // A zero-initialised PointType is this kind, and its name is the text "None", not an empty
    // view. From here the values run without gaps up to 36, which lets them serve as table
    // indexes.
    None = 0,
    Berserk = 1,
    Inexorable = 2,
    Ruthless = 3,
    Butcher = 4,
    Merciless = 5,
    Daemon = 6,
    Daddy = 7,
    Revenge = 8,
    Bully = 9,
    KingsKiller = 10,
    FirstBlood = 11,
    Punisher = 12,
    Kill2InRow = 13,
    Kill3InRow = 14,
    Kill4InRow = 15,
    Kill5InRow = 16,
    Incredible = 17,
    HeadShot = 18,
    BoomDestroyer = 19,
    BoomMaster = 20,
    StealthMaster = 21,
    WildWest = 22,
    TurretMaster = 23,
    DroneBomber = 24,
    DroneMaster = 25,
    Assist = 26,
    CriticalAssist = 27,
    Abuser = 28,
    Suicide = 29,
    CapturePointToNeutral = 30,
    CapturePointToCapturedInitiator = 31,
    CapturePointToCapturedAssist = 32,
    CapturePointBackToCaptured = 33,
    Sniper = 34,
    Defender = 35,
    // The highest value, 36, is one less than the table's 37 entries. A kind added after it needs
    // a name at the end of the table and a larger array size; with the size raised but no name
    // given, the new entry would be an empty view.
    Attacker = 36,
};

// The point kinds by name, as the achievements and the challenges spell them.
inline constexpr std::array<std::string_view, 37> kPointTypeNames{"None",
                                                                  "Berserk",
                                                                  "Inexorable",
                                                                  "Ruthless",
                                                                  "Butcher",
                                                                  "Merciless",
                                                                  "Daemon",
                                                                  "Daddy",
                                                                  "Revenge",
                                                                  "Bully",
                                                                  "KingsKiller",
                                                                  "FirstBlood",
                                                                  "Punisher",
                                                                  "Kill2InRow",
                                                                  "Kill3InRow",
                                                                  "Kill4InRow",
                                                                  "Kill5InRow",
                                                                  "Incredible",
                                                                  "HeadShot",
                                                                  "BoomDestroyer",
                                                                  "BoomMaster",
                                                                  "StealthMaster",
                                                                  "WildWest",
                                                                  "TurretMaster",
                                                                  "DroneBomber",
                                                                  "DroneMaster",
                                                                  "Assist",
                                                                  "CriticalAssist",
                                                                  "Abuser",
                                                                  "Suicide",
                                                                  "CapturePointToNeutral",
                                                                  "CapturePointToCapturedInitiator",
                                                                  "CapturePointToCapturedAssist",
                                                                  "CapturePointBackToCaptured",
                                                                  "Sniper",
                                                                  "Defender",
                                                                  "Attacker"};

// A point kind's name; empty outside the kinds.
inline std::string_view PointTypeName(PointType type) {
    // The underlying type is unsigned, so the index lies between 0 and 255 and the upper bound is
    // the one check needed.
    const auto index = static_cast<std::size_t>(type);
    // HeadShot is 18 and gives entry 18, "HeadShot"; 36 gives "Attacker"; 37 fails the comparison
    // and gives an empty view, whose data pointer is null. The names are string literals, so a
    // returned view stays valid for the whole run.
    return index < kPointTypeNames.size() ? kPointTypeNames[index] : std::string_view();
}

}  // namespace fox::shared::protocol
