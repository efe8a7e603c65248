#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/settings/BotActionData.h"
#include "match-network/items/SettingsFields.h"
#include "runtime/Object.h"

namespace fox::battle {

// The tasks a bot may borrow from its team's pool (flags).
enum class BotTaskType : std::int32_t {
    None = 0,
    MoveToRandomTask = 1,
    CapturePointTask = 2,
    NemesisMoveToPlayerTask = 4,
};

inline bool HasTaskFlag(BotTaskType accepted, BotTaskType flag) {
    return (static_cast<std::int32_t>(accepted) & static_cast<std::int32_t>(flag)) != 0;
}

// One bot's tuning. The defaults are what a new configuration holds; the game's assets set the rest.
class BotDataConfig : public rt::Object {
    FOX_CLASS(BotDataConfig, "Settings.GamePlay.AI.BotDataConfig", rt::Object)
public:
    // The asset's name, for the debug list.
    std::string name;
    float DamageSignalLifeTime = 0.1f;
    float ReceivedDamagePercent = 0.1f;
    float BotFOV = 150.0f;
    float MinNavTime = 0.1f;
    float MaxNavTime = 0.5f;
    double MinDistanceToNavPoint = 1.0;
    BotTaskType botTaskType = BotTaskType::None;
    float AimToEnemyBodySpeedMod = 10.0f;
    float AimForwardRotationSpeedMod = 15.0f;
    float AimTowardPossibleEnemy = 15.0f;
    ai::NoiseLibrary NoiseLibrary;
    std::vector<std::shared_ptr<ai::BotActionData>> BotActionDatas;

    // The first action record that is a T, or null.
    template <class T>
    std::shared_ptr<T> ActionData() const {
        for (const auto& data : BotActionDatas)
            if (auto t = std::dynamic_pointer_cast<T>(data)) return t;
        return nullptr;
    }

    // Members missing from the object keep their defaults.
    void ReadJson(const nlohmann::json& data) { matchnet::json::ReadSettings(*this, data); }
    FOX_SETTINGS_TABLE(BotDataConfig, FOX_SETTING(name), FOX_SETTING(DamageSignalLifeTime),
                       FOX_SETTING(ReceivedDamagePercent), FOX_SETTING(BotFOV), FOX_SETTING(MinNavTime),
                       FOX_SETTING(MaxNavTime), FOX_SETTING(MinDistanceToNavPoint),
                       FOX_SETTING_WITH(botTaskType, matchnet::json::ReadEnum<BotTaskType>),
                       FOX_SETTING(AimToEnemyBodySpeedMod), FOX_SETTING(AimForwardRotationSpeedMod),
                       FOX_SETTING(AimTowardPossibleEnemy), FOX_SETTING_WITH(NoiseLibrary, ReadNoiseLibrary),
                       FOX_SETTING_WITH(BotActionDatas, ReadBotActions))

private:
    // The library as the sample assets keep it: its noises by key, each key once, added to those held.
    static void ReadNoiseLibrary(const nlohmann::json& data, const char* key, ai::NoiseLibrary& field);
    // Each action record by its "Type" (the record's class name), added to those held; an unknown type
    // is logged and skipped.
    static void ReadBotActions(const nlohmann::json& data, const char* key,
                               std::vector<std::shared_ptr<ai::BotActionData>>& field);
};

}  // namespace fox::battle
