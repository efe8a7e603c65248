/*
 * Loads the bots' tuning from JSON and gives each team slot its configuration. ReadJson builds the
 * level bands, and the configurations in them take their noises and action records from the two
 * readers defined here. GetConfig answers from SelectedConfigs when the slot is already there;
 * otherwise it takes the override or a draw by Choose and records the result. Dispose and ReadJson
 * both empty that record, after which slots are chosen anew.
 */
#include "battle/common/settings/AISettings.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>

#include "battle/common/containers/RandomUtils.h"
#include "core/logging/ConsoleLog.h"
#include "core/settings/TuningFields.h"
#include "match-network/items/SettingsFields.h"
#include "runtime/Json.h"

namespace fox::battle {
namespace {

// An action of its type: its own members, then the ones every action has.
template <class T>
std::shared_ptr<ai::BotActionData> ReadBotActionAs(const nlohmann::json& data) {
    auto action = std::make_shared<T>();
    // AimingActionData declares no members of its own, so only the shared ones, read by
    // ReadBotAction, are left for it.
    if constexpr (!std::is_same_v<T, ai::AimingActionData>) matchnet::json::ReadSettings(*action, data);
    return action;
}

std::shared_ptr<ai::BotActionData> ReadBotAction(const nlohmann::json& data) {
    // A record without "Type" gets an empty name and ends in the error branch like an unknown one.
    const std::string type = data.value("Type", std::string{});
    std::shared_ptr<ai::BotActionData> out;
    if (type == "ReloadOnNoAmmoActionData") {
        out = ReadBotActionAs<ai::ReloadOnNoAmmoActionData>(data);
    } else if (type == "HealYourselfActionData") {
        out = ReadBotActionAs<ai::HealYourselfActionData>(data);
    } else if (type == "ThrowGrenadeActionData") {
        out = ReadBotActionAs<ai::ThrowGrenadeActionData>(data);
    } else if (type == "CrouchActionData") {
        out = ReadBotActionAs<ai::CrouchActionData>(data);
    } else if (type == "AimingActionData") {
        out = ReadBotActionAs<ai::AimingActionData>(data);
    } else {
        core::ConsoleLog::LogError("<b>AISettings:</b> unknown bot action record <b>" + type + "</b>");
        return nullptr;
    }
    // The cast selects the table of BotActionData rather than that of the concrete type, which has
    // been read by now.
    matchnet::json::ReadSettings(static_cast<ai::BotActionData&>(*out), data);
    return out;
}

// How far a level lies outside a band (0 inside).
std::int64_t Distance(const AvailableConfig& band, std::int32_t level) {
    // Widened to 64 bits before subtracting, so extreme levels cannot overflow. For the band 5-10,
    // level 3 gives 2, level 12 gives 2 and level 7 gives 0.
    if (level < band.MinLevel) return static_cast<std::int64_t>(band.MinLevel) - level;
    if (level > band.MaxLevel) return static_cast<std::int64_t>(level) - band.MaxLevel;
    return 0;
}

}  // namespace

void BotDataConfig::ReadNoiseLibrary(const nlohmann::json& data, const char* key, ai::NoiseLibrary& field) {
    if (!data.contains(key) || !data.at(key).is_object()) return;
    for (const auto& [name, n] : data.at(key).items()) {
        ai::NoiseData entry{name, {}};
        core::ReadTuning(entry.Noise, n, "AISettings.NoiseLibrary." + name);
        // Added at the end, and GetNoise returns the first match, so a noise already held under
        // the same key keeps precedence.
        field._Noises.push_back(std::move(entry));
    }
}

void BotDataConfig::ReadBotActions(const nlohmann::json& data, const char* key,
                                   std::vector<std::shared_ptr<ai::BotActionData>>& field) {
    if (!data.contains(key)) return;
    // The order of the records is kept, which matters because BotDataConfig::ActionData returns
    // the first one of a type.
    for (const auto& a : data.at(key))
        if (auto action = ReadBotAction(a)) field.push_back(std::move(action));
}

std::shared_ptr<BotDataConfig> AISettings::GetConfig(std::int32_t teamIndex, std::int32_t indexInTeam,
                                                     const std::string& botName, std::int32_t level) {
    // Entries without a configuration go first; otherwise the search below could return null for
    // their slot.
    std::erase_if(SelectedConfigs, [](const DebugData& entry) { return !entry.BotDataConfig; });
    // Only team and index identify a slot. A later call with another name or level still gets the
    // first choice.
    for (const DebugData& entry : SelectedConfigs)
        if (entry.IndexInTeam == indexInTeam && entry.TeamIndex == teamIndex) return entry.BotDataConfig;

    // The override bypasses the bands and the random draw. The pointer is shared, not copied, so
    // slots given the same configuration see each other's changes to it.
    std::shared_ptr<BotDataConfig> config = OverrideAllBy ? OverrideAllBy : Choose(indexInTeam, level);
    // Guarantees callers a non-null result, and the defaults are recorded like any other choice.
    if (!config) config = std::make_shared<BotDataConfig>();
    SelectedConfigs.push_back({botName, indexInTeam, teamIndex, config, level});
    return config;
}

std::shared_ptr<BotDataConfig> AISettings::Choose(std::int32_t indexInTeam, std::int32_t level) const {
    const AvailableConfig* band = nullptr;
    std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
    for (const AvailableConfig& candidate : AvailableConfigs) {
        const std::int64_t distance = Distance(candidate, level);
        // Strictly less, so the earlier band wins a tie: with bands 1-5 and 9-12, level 7 is 2
        // away from both and the first serves.
        if (distance < nearest) {
            nearest = distance;
            band = &candidate;
        }
        // Nothing can be nearer than 0, so where bands overlap the first one containing the level
        // is used.
        if (distance == 0) break;
    }
    if (!band) {
        core::ConsoleLog::LogError("<b>AISettings:</b> no bot configurations for level <b>" +
                                   std::to_string(level) + "</b>");
        return nullptr;
    }
    if (nearest != 0)
        core::ConsoleLog::LogError("<b>AISettings:</b> level <b>" + std::to_string(level) +
                                   "</b> is in no band; the band " + std::to_string(band->MinLevel) + "-" +
                                   std::to_string(band->MaxLevel) + " serves");
    if (band->SlotDatas.empty()) {
        core::ConsoleLog::LogError("<b>AISettings:</b> the band " + std::to_string(band->MinLevel) + "-" +
                                   std::to_string(band->MaxLevel) + " has no slots");
        return nullptr;
    }
    // A negative index would become a huge number when made unsigned, so it is taken as slot 0,
    // without a log entry.
    std::size_t slot = indexInTeam < 0 ? 0 : static_cast<std::size_t>(indexInTeam);
    if (slot >= band->SlotDatas.size()) {
        core::ConsoleLog::LogError("<b>AISettings:</b> index in team <b>" + std::to_string(indexInTeam) +
                                   "</b> is beyond the " + std::to_string(band->SlotDatas.size()) +
                                   " slots; the last serves");
        // With 3 slots, index 5 becomes slot 2. The subtraction cannot wrap, since an empty list
        // has returned above.
        slot = band->SlotDatas.size() - 1;
    }
    const auto& configs = band->SlotDatas[slot].BotDataConfigs;
    if (configs.empty()) {
        core::ConsoleLog::LogError("<b>AISettings:</b> slot <b>" + std::to_string(slot) +
                                   "</b> has no configurations");
        return nullptr;
    }
    const std::int32_t index = RandomUtils::rng().Next(0, static_cast<std::int32_t>(configs.size()));
    return configs[static_cast<std::size_t>(index)];
}

void AISettings::Dispose() {
    // Releases only this object's references; a configuration held elsewhere stays alive.
    SelectedConfigs.clear();
}

void AISettings::ReadJson(const nlohmann::json& data) {
    auto readConfig = [](const nlohmann::json& json) {
        auto config = std::make_shared<BotDataConfig>();
        config->ReadJson(json);
        return config;
    };
    // An absent or non-object entry clears the override, so one from an earlier read does not
    // linger.
    OverrideAllBy = data.contains("OverrideAllBy") && data.at("OverrideAllBy").is_object()
                        ? readConfig(data.at("OverrideAllBy"))
                        : nullptr;
    matchnet::json::Read(data, "DirectorConfig", DirectorConfig);
    // Built aside and moved in at the end: if a required key is missing, at() throws and the
    // previous bands and choices stay.
    std::vector<AvailableConfig> bands;
    if (data.contains("AvailableConfigs")) {
        for (const nlohmann::json& entry : data.at("AvailableConfigs")) {
            AvailableConfig band;
            band.MinLevel = entry.at("MinLevel").get<std::int32_t>();
            band.MaxLevel = entry.at("MaxLevel").get<std::int32_t>();
            for (const nlohmann::json& slot : entry.at("SlotDatas")) {
                SlotData slotData;
                for (const nlohmann::json& config : slot.at("BotDataConfigs"))
                    slotData.BotDataConfigs.push_back(readConfig(config));
                band.SlotDatas.push_back(std::move(slotData));
            }
            bands.push_back(std::move(band));
        }
    }
    AvailableConfigs = std::move(bands);
    // These choices came from the previous bands; keeping them would stop GetConfig from using the
    // new ones.
    SelectedConfigs.clear();
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::AISettings)
