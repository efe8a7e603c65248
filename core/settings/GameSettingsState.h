#pragma once

#include <cstdint>
#include <functional>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::core {

// The player's game settings; the settings service reads and writes the fields by their names.
class GameSettingsState : public rt::Object {
    FOX_CLASS(GameSettingsState, "Features.Settings.GameSettingsState", rt::Object)
public:
    // The graphics service installs the device's default level here; without one a new state has 0.
    static inline std::function<std::int32_t()> DefaultGraphicsLevel;

    GameSettingsState() : GraphicsLevel(DefaultGraphicsLevel ? DefaultGraphicsLevel() : 0) {}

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
    FOX_RECORD(GameSettingsState, FOX_KEY(0, GraphicsLevel), FOX_KEY(1, FPSLevel), FOX_KEY(2, MusicEnabled),
               FOX_KEY(3, SoundEnabled), FOX_KEY(4, AimAssistEnabled), FOX_KEY(5, Sensitivity),
               FOX_KEY(6, Ragdoll), FOX_KEY(7, DevEnabled), FOX_KEY(8, DevGameStatEnabled),
               FOX_KEY(9, ShootByButtonEnabled), FOX_KEY(10, AutoMeleeAttackEnabled),
               FOX_KEY(11, PurchaseConfirmation), FOX_KEY(12, DevSelectWeaponEnabled))
};

}  // namespace fox::core
