#pragma once

#include <string>
#include <vector>

namespace fox::app::testing {

// The host's refusals among a run's log lines that honest phones on the shipped rules never earn: a
// record held to another item, type or factor than its own, more of an item than the back-end or the
// matchmaker gave, fire faster than the gun's, a unit played with the defaults. (A shot in the frame
// its unit died, or a grenade going off after the end, is the clock's, not a lie: not listed.)
inline std::string RefusalsOfHonestPlay(const std::vector<std::string>& lines) {
    static const char* const kRules[] = {
        "armour factor", "critical factor",       "damage of type", "outlives its author", "one blow",
        "names unit",    "shots of gun",          "magazine",       "not in the author's", "does no damage",
        "damage amount", "definitions' defaults", "none left",      "in cooldown"};
    std::string found;
    for (const auto& line : lines)
        for (const char* rule : kRules)
            if (line.find(rule) != std::string::npos) {
                found += line + "\n";
                break;
            }
    return found;
}

}  // namespace fox::app::testing
