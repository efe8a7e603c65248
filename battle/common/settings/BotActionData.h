#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/common/containers/RandomUtils.h"
#include "core/settings/TuningFields.h"
#include "match-network/items/SettingsFields.h"
#include "runtime/Object.h"

namespace fox::battle::ai {

// A span of values drawn uniformly from the bots' generator.
struct Range {
    float Min = 0;
    float Max = 0;
    float GetRandom() const {
        return Min + static_cast<float>(RandomUtils::rng().NextDouble()) * (Max - Min);
    }
    FOX_SETTINGS_TABLE(Range, FOX_SETTING(Min), FOX_SETTING(Max))
};

// A chance that passes when Probability is at least a uniform draw in [0, 1].
struct Dice {
    float Probability = 0.5f;
    bool Check() const { return Probability >= static_cast<float>(RandomUtils::rng().NextDouble()); }
    FOX_SETTINGS_TABLE(Dice, FOX_SETTING(Probability))
};

// The tuning of one bot action (an asset of the bot's configuration).
class BotActionData : public rt::Object {
    FOX_CLASS(BotActionData, "Settings.GamePlay.AI.BotActionData", rt::Object)
public:
    bool IsActive = true;
    Range ActionDelayRange{0.3f, 1.0f};
    Dice ActionDice{0.5f};
    // Each action's own members are read first, then these.
    FOX_SETTINGS_TABLE(BotActionData, FOX_SETTING(IsActive), FOX_SETTING(ActionDelayRange),
                       FOX_SETTING(ActionDice))
};

class ReloadOnNoAmmoActionData final : public BotActionData {
    FOX_CLASS(ReloadOnNoAmmoActionData, "Settings.GamePlay.AI.ReloadOnNoAmmoActionData", BotActionData)
public:
    float ReloadCoolDown = 6;
    float DumbReloadMinDot = 0.5f;
    FOX_SETTINGS_TABLE(ReloadOnNoAmmoActionData, FOX_SETTING(ReloadCoolDown), FOX_SETTING(DumbReloadMinDot))
};

class HealYourselfActionData final : public BotActionData {
    FOX_CLASS(HealYourselfActionData, "Settings.GamePlay.AI.HealYourselfActionData", BotActionData)
public:
    std::vector<float> CriticalValues{0.5f, 0.4f, 0.2f};
    FOX_SETTINGS_TABLE(HealYourselfActionData, FOX_SETTING(CriticalValues))
};

class ThrowGrenadeActionData final : public BotActionData {
    FOX_CLASS(ThrowGrenadeActionData, "Settings.GamePlay.AI.ThrowGrenadeActionData", BotActionData)
public:
    Range PreThrowDelayRange{0.15f, 0.3f};
    FOX_SETTINGS_TABLE(ThrowGrenadeActionData, FOX_SETTING(PreThrowDelayRange))
};

class CrouchActionData final : public BotActionData {
    FOX_CLASS(CrouchActionData, "Settings.GamePlay.AI.CrouchActionData", BotActionData)
public:
    Range CoolDownDelayRange{2, 5};
    Range TackleDelayRange{3, 5};
    Range TackleStandupDelayRange{3, 4};
    Dice TackleDice{1};
    FOX_SETTINGS_TABLE(CrouchActionData, FOX_SETTING(CoolDownDelayRange), FOX_SETTING(TackleDelayRange),
                       FOX_SETTING(TackleStandupDelayRange), FOX_SETTING(TackleDice))
};

class AimingActionData final : public BotActionData {
    FOX_CLASS(AimingActionData, "Settings.GamePlay.AI.AimingActionData", BotActionData)
};

// How a bot's view or input wobbles: an amplitude that drifts within AmplitudeRange, on a sine.
struct Noise {
    float Amplitude = 0;
    float Speed = 0;
    std::array<float, 2> AmplitudeRange{0, 0};
    float AmplitudeSmoothTime = 0;
    float MinThreshold = 0;
    FOX_TUNING(Noise, FOX_TUNING_FIELD(Amplitude), FOX_TUNING_FIELD(Speed), FOX_TUNING_FIELD(AmplitudeRange),
               FOX_TUNING_FIELD(AmplitudeSmoothTime), FOX_TUNING_FIELD(MinThreshold))
};

// A noise under its key (a behaviour's class name, with ".X" or ".Y" for an axis).
struct NoiseData {
    std::string Path;
    ai::Noise Noise;
    FOX_TUNING(NoiseData, FOX_TUNING_FIELD(Path), FOX_TUNING_FIELD(Noise))
};

// A bot configuration's noises.
struct NoiseLibrary {
    std::vector<NoiseData> _Noises;
    std::int32_t _KeyframesPreview = 0;
    FOX_TUNING(NoiseLibrary, FOX_TUNING_FIELD(_Noises), FOX_TUNING_FIELD(_KeyframesPreview))

    // The noise of the first entry under the key; none when the library has none.
    const ai::Noise* GetNoise(std::string_view path) const {
        for (const NoiseData& data : _Noises)
            if (data.Path == path) return &data.Noise;
        return nullptr;
    }
};

}  // namespace fox::battle::ai
