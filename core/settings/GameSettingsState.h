/*
 * Keeps the player's settings as plain fields with their defaults and describes them in two
 * tables. The record table gives each field a numeric key for the codec, and the attribute table
 * gives it a name and the kind of live setting that decides when a change is announced. A new
 * setting needs a field and an entry in both.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/settings/AppliedSetting.h"
#include "core/settings/ImmediateSetting.h"
#include "core/settings/SettingAttribute.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::core {

// The player's user settings; each field is the setting of its own name.
class GameSettingsState : public rt::Object {
    FOX_CLASS(GameSettingsState, "Features.Settings.GameSettingsState", rt::Object)
public:
    // The graphics service installs the device's default level here; without one a new state has 0.
    static inline std::function<std::int32_t()> DefaultGraphicsLevel;

    // The hook is read once, at construction: installing it later leaves existing states
    // unchanged. The test is needed because calling an empty std::function throws.
    GameSettingsState() : GraphicsLevel(DefaultGraphicsLevel ? DefaultGraphicsLevel() : 0) {}

    // Has no initializer of its own because the constructor sets it.
    std::int32_t GraphicsLevel;
    std::int32_t FPSLevel = 0;
    bool MusicEnabled = true;
    bool SoundEnabled = true;
    bool AimAssistEnabled = true;
    float Sensitivity = 1.0f;
    bool Ragdoll = false;
    bool DevEnabled = false;
    bool DevGameStatEnabled = false;
    bool ShootByButtonEnabled = false;
    bool AutoMeleeAttackEnabled = true;
    bool PurchaseConfirmation = true;
    bool DevSelectWeaponEnabled = false;
    // The keys tie fields to their places in the record, so renumbering them changes how data that
    // is already saved is read. Give a new field the next free key, 13.
    FOX_RECORD(GameSettingsState, FOX_KEY(0, GraphicsLevel), FOX_KEY(1, FPSLevel), FOX_KEY(2, MusicEnabled),
               FOX_KEY(3, SoundEnabled), FOX_KEY(4, AimAssistEnabled), FOX_KEY(5, Sensitivity),
               FOX_KEY(6, Ragdoll), FOX_KEY(7, DevEnabled), FOX_KEY(8, DevGameStatEnabled),
               FOX_KEY(9, ShootByButtonEnabled), FOX_KEY(10, AutoMeleeAttackEnabled),
               FOX_KEY(11, PurchaseConfirmation), FOX_KEY(12, DevSelectWeaponEnabled))

    // The two levels take effect when the settings are applied, the rest at once.
    static const std::vector<SettingAttribute<GameSettingsState>>& SettingAttributes() {
        using S = GameSettingsState;
        // Built on the first call and shared by all states, since it holds member pointers and not
        // values. Callers reach a setting by the string, so it must match the field's name
        // exactly. As an example of the two kinds, writing FPSLevel from 0 to 2 changes its Value
        // at once but raises Changed only in ApplySetting, and writing 0 again before that
        // announces nothing. Writing false to an enabled SoundEnabled raises Changed inside
        // SetValue.
        static const std::vector<SettingAttribute<S>> table = {
            Setting<AppliedSetting<std::int32_t>>("GraphicsLevel", &S::GraphicsLevel),
            Setting<AppliedSetting<std::int32_t>>("FPSLevel", &S::FPSLevel),
            Setting<ImmediateSetting<bool>>("MusicEnabled", &S::MusicEnabled),
            Setting<ImmediateSetting<bool>>("SoundEnabled", &S::SoundEnabled),
            Setting<ImmediateSetting<bool>>("AimAssistEnabled", &S::AimAssistEnabled),
            Setting<ImmediateSetting<float>>("Sensitivity", &S::Sensitivity),
            Setting<ImmediateSetting<bool>>("Ragdoll", &S::Ragdoll),
            Setting<ImmediateSetting<bool>>("DevEnabled", &S::DevEnabled),
            Setting<ImmediateSetting<bool>>("DevGameStatEnabled", &S::DevGameStatEnabled),
            Setting<ImmediateSetting<bool>>("ShootByButtonEnabled", &S::ShootByButtonEnabled),
            Setting<ImmediateSetting<bool>>("AutoMeleeAttackEnabled", &S::AutoMeleeAttackEnabled),
            Setting<ImmediateSetting<bool>>("PurchaseConfirmation", &S::PurchaseConfirmation),
            Setting<ImmediateSetting<bool>>("DevSelectWeaponEnabled", &S::DevSelectWeaponEnabled),
        };
        return table;
    }
};

}  // namespace fox::core
