#include "battle/common/settings/AISettings.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/common/containers/RandomUtils.h"
#include "core/logging/ConsoleLog.h"
#include "core/settings/TuningFields.h"
#include "match-network/items/ItemConfigJson.h"

namespace fox::battle {
namespace {

using matchnet::json::Read;

void ReadRange(const nlohmann::json& data, const char* key, ai::Range& into) {
    if (!data.contains(key)) return;
    const auto& r = data.at(key);
    Read(r, "Min", into.Min);
    Read(r, "Max", into.Max);
}

void ReadDice(const nlohmann::json& data, const char* key, ai::Dice& into) {
    if (data.contains(key)) Read(data.at(key), "Probability", into.Probability);
}

// An action record by its "Type" (the record's class name); an unknown type is logged and skipped.
std::shared_ptr<ai::BotActionData> ReadAction(const nlohmann::json& data) {
    const std::string type = data.value("Type", std::string{});
    std::shared_ptr<ai::BotActionData> out;
    if (type == "ReloadOnNoAmmoActionData") {
        auto d = std::make_shared<ai::ReloadOnNoAmmoActionData>();
        Read(data, "ReloadCoolDown", d->ReloadCoolDown);
        Read(data, "DumbReloadMinDot", d->DumbReloadMinDot);
        out = d;
    } else if (type == "HealYourselfActionData") {
        auto d = std::make_shared<ai::HealYourselfActionData>();
        Read(data, "CriticalValues", d->CriticalValues);
        out = d;
    } else if (type == "ThrowGrenadeActionData") {
        auto d = std::make_shared<ai::ThrowGrenadeActionData>();
        ReadRange(data, "PreThrowDelayRange", d->PreThrowDelayRange);
        out = d;
    } else if (type == "CrouchActionData") {
        auto d = std::make_shared<ai::CrouchActionData>();
        ReadRange(data, "CoolDownDelayRange", d->CoolDownDelayRange);
        ReadRange(data, "TackleDelayRange", d->TackleDelayRange);
        ReadRange(data, "TackleStandupDelayRange", d->TackleStandupDelayRange);
        ReadDice(data, "TackleDice", d->TackleDice);
        out = d;
    } else if (type == "AimingActionData") {
        out = std::make_shared<ai::AimingActionData>();
    } else {
        core::ConsoleLog::LogError("<b>AISettings:</b> unknown bot action record <b>" + type + "</b>");
        return nullptr;
    }
    Read(data, "IsActive", out->IsActive);
    ReadRange(data, "ActionDelayRange", out->ActionDelayRange);
    ReadDice(data, "ActionDice", out->ActionDice);
    return out;
}

// How far a level lies outside a band (0 inside).
std::int64_t Distance(const AvailableConfig& band, std::int32_t level) {
    if (level < band.MinLevel) return static_cast<std::int64_t>(band.MinLevel) - level;
    if (level > band.MaxLevel) return static_cast<std::int64_t>(level) - band.MaxLevel;
    return 0;
}

}  // namespace

void BotDataConfig::ReadJson(const nlohmann::json& data) {
    Read(data, "name", name);
    Read(data, "DamageSignalLifeTime", DamageSignalLifeTime);
    Read(data, "ReceivedDamagePercent", ReceivedDamagePercent);
    Read(data, "BotFOV", BotFOV);
    Read(data, "MinNavTime", MinNavTime);
    Read(data, "MaxNavTime", MaxNavTime);
    Read(data, "MinDistanceToNavPoint", MinDistanceToNavPoint);
    if (data.contains("botTaskType"))
        botTaskType = static_cast<BotTaskType>(data.at("botTaskType").get<std::int32_t>());
    Read(data, "AimToEnemyBodySpeedMod", AimToEnemyBodySpeedMod);
    Read(data, "AimForwardRotationSpeedMod", AimForwardRotationSpeedMod);
    Read(data, "AimTowardPossibleEnemy", AimTowardPossibleEnemy);
    // The library as the sample assets keep it: its noises by key, each key once.
    if (data.contains("NoiseLibrary") && data.at("NoiseLibrary").is_object())
        for (const auto& [key, n] : data.at("NoiseLibrary").items()) {
            ai::NoiseData entry{key, {}};
            core::ReadTuning(entry.Noise, n, "AISettings.NoiseLibrary." + key);
            NoiseLibrary._Noises.push_back(std::move(entry));
        }
    if (data.contains("BotActionDatas"))
        for (const auto& a : data.at("BotActionDatas"))
            if (auto action = ReadAction(a)) BotActionDatas.push_back(std::move(action));
}

std::shared_ptr<BotDataConfig> AISettings::GetConfig(std::int32_t teamIndex, std::int32_t indexInTeam,
                                                     const std::string& botName, std::int32_t level) {
    std::erase_if(SelectedConfigs, [](const DebugData& entry) { return !entry.BotDataConfig; });
    for (const DebugData& entry : SelectedConfigs)
        if (entry.IndexInTeam == indexInTeam && entry.TeamIndex == teamIndex) return entry.BotDataConfig;

    std::shared_ptr<BotDataConfig> config = OverrideAllBy ? OverrideAllBy : Choose(indexInTeam, level);
    if (!config) config = std::make_shared<BotDataConfig>();
    SelectedConfigs.push_back({botName, indexInTeam, teamIndex, config, level});
    return config;
}

std::shared_ptr<BotDataConfig> AISettings::Choose(std::int32_t indexInTeam, std::int32_t level) const {
    const AvailableConfig* band = nullptr;
    std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
    for (const AvailableConfig& candidate : AvailableConfigs) {
        const std::int64_t distance = Distance(candidate, level);
        if (distance < nearest) {
            nearest = distance;
            band = &candidate;
        }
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
    std::size_t slot = indexInTeam < 0 ? 0 : static_cast<std::size_t>(indexInTeam);
    if (slot >= band->SlotDatas.size()) {
        core::ConsoleLog::LogError("<b>AISettings:</b> index in team <b>" + std::to_string(indexInTeam) +
                                   "</b> is beyond the " + std::to_string(band->SlotDatas.size()) +
                                   " slots; the last serves");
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
    SelectedConfigs.clear();
}

void AISettings::ReadJson(const nlohmann::json& data) {
    auto readConfig = [](const nlohmann::json& json) {
        auto config = std::make_shared<BotDataConfig>();
        config->ReadJson(json);
        return config;
    };
    OverrideAllBy = data.contains("OverrideAllBy") && data.at("OverrideAllBy").is_object()
                        ? readConfig(data.at("OverrideAllBy"))
                        : nullptr;
    if (data.contains("DirectorConfig")) {
        const nlohmann::json& director = data.at("DirectorConfig");
        Read(director, "NemesisTasksPerTeam", DirectorConfig.NemesisTasksPerTeam);
        if (director.contains("TaskData")) {
            Read(director.at("TaskData"), "BorrowTaskMaxTime", DirectorConfig.TaskData.BorrowTaskMaxTime);
            Read(director.at("TaskData"), "BorrowTaskMinTime", DirectorConfig.TaskData.BorrowTaskMinTime);
        }
    }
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
    SelectedConfigs.clear();
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::AISettings)
