#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/settings/BotDataConfig.h"
#include "core/settings/Settings.h"
#include "engine/resources/ScriptableObject.h"
#include "match-network/items/SettingsFields.h"

namespace fox::battle {

struct TaskData {
    float BorrowTaskMaxTime = 5.0f;
    float BorrowTaskMinTime = 0.1f;
    FOX_SETTINGS_TABLE(TaskData, FOX_SETTING(BorrowTaskMaxTime), FOX_SETTING(BorrowTaskMinTime))
};

struct DirectorConfig {
    battle::TaskData TaskData;
    std::int32_t NemesisTasksPerTeam = 2;
    FOX_SETTINGS_TABLE(DirectorConfig, FOX_SETTING(NemesisTasksPerTeam), FOX_SETTING(TaskData))
};

// The configurations of one position of a unit within its team group.
struct SlotData {
    std::vector<std::shared_ptr<BotDataConfig>> BotDataConfigs;
};

// The configuration pools of an inclusive band of experience levels, one slot per position in a team.
struct AvailableConfig {
    std::int32_t MinLevel = 0;
    std::int32_t MaxLevel = 0;
    std::vector<SlotData> SlotDatas;
};

// One choice made, kept for the battle (and shown for debugging).
struct DebugData {
    std::string BotName;
    std::int32_t IndexInTeam = 0;
    std::int32_t TeamIndex = 0;
    std::shared_ptr<battle::BotDataConfig> BotDataConfig;
    std::int32_t Level = 0;
};

// The bots' settings: the director's configuration and the bot configurations by level and slot.
class AISettings : public core::Settings {
    FOX_CLASS(AISettings, "Settings.GamePlay.AI.AISettings", core::Settings)
public:
    std::shared_ptr<BotDataConfig> OverrideAllBy;
    std::vector<DebugData> SelectedConfigs;
    battle::DirectorConfig DirectorConfig;
    std::vector<AvailableConfig> AvailableConfigs;

    // A slot keeps the configuration of its first choice for the whole battle. The draw is over the
    // whole slot list. Assets that do not cover a level or a slot are an error, logged, and the nearest
    // band and the last slot serve; with no configuration at all the answer is OverrideAllBy, else a
    // configuration of defaults.
    std::shared_ptr<BotDataConfig> GetConfig(std::int32_t teamIndex, std::int32_t indexInTeam,
                                             const std::string& botName, std::int32_t level);
    // The director empties the choices on every battle load.
    void Dispose();

    void ReadJson(const nlohmann::json& data) override;

private:
    std::shared_ptr<BotDataConfig> Choose(std::int32_t indexInTeam, std::int32_t level) const;
};

}  // namespace fox::battle
