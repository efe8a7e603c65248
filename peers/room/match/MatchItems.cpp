/*
 * Loads what the host needs to price damage: the content loadouts, the item definitions and the
 * highest finite damage buff found in the battle configs. Load guards the two sources separately,
 * so a failure in one logs a warning and still lets the other fill its part of the result. The
 * caller therefore gets an object that may be only partly filled, not an exception from either
 * read.
 */
#include "peers/room/match/MatchItems.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <fstream>
#include <string>

#include "core/logging/ConsoleLog.h"
#include "match-network/protocol/configs/TenderConfig.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Json.h"

namespace fox::peers::matchhost {

namespace {

// The largest damage buff any battle's tender config may give.
float ReadMaxDamageBuff(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Parsing without exceptions yields a discarded value on bad JSON, which is not an object, so
    // a missing file and a broken one both end at the throw below.
    const auto data = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!data.is_object() || !data.contains("ConfigsForBattles") || !data.at("ConfigsForBattles").is_array())
        throw std::runtime_error("no battle configs");
    // Starting at 1 makes it the floor: buffs of 0.8 and 1.3 give 1.3, and 0.8 alone gives 1.
    float most = 1.0f;
    for (const auto& entry : data.at("ConfigsForBattles")) {
        const auto& tender = entry.at("version").at("TenderConfig");
        const auto config = platform::MessagePackSerializer::Deserialize<matchnet::match::TenderConfig>(
            nlohmann::json::to_msgpack(tender));
        if (!config) continue;
        for (float buff : {config->DamageBuffFrom, config->DamageBuffTo})
            if (std::isfinite(buff)) most = std::max(most, buff);
    }
    return most;
}

}  // namespace

MatchItems MatchItems::Load(const std::filesystem::path& content) {
    MatchItems items;
    try {
        items.Loadouts = matchnet::loadout::ContentLoadout::Load(content);
        items.Items = std::make_shared<const shared::DefinitionsWrapper>(items.Loadouts->Source()->Wrapper);
    } catch (const std::exception& e) {
        core::ConsoleLog::LogWarning(std::string("Match host: item definitions not loaded: ") + e.what() +
                                     ": only developer damage passes");
    }
    const auto configs = content / "Config" / "ClientConfigVersionsLibrary.json";
    try {
        items.MaxDamageBuff = ReadMaxDamageBuff(configs);
    } catch (const std::exception& e) {
        core::ConsoleLog::LogWarning("Match host: the damage buffs of " + configs.string() +
                                     " cannot be read (" + e.what() + "): none is allowed");
    }
    return items;
}

}  // namespace fox::peers::matchhost
