#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/common/settings/BotActionData.h"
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
    void ReadJson(const nlohmann::json& data);
};

}  // namespace fox::battle
