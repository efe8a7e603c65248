#pragma once

#include <memory>

#include "core/settings/GameSettingsState.h"
#include "core/settings/SettingsService.h"
#include "core/storage/IStorage.h"

namespace fox::core {

// The player's user settings (GameSettingsState under "Settings"), one service for the whole run that
// menu and battle read and write by name.
class FGSettingsService final : public SettingsService<GameSettingsState> {
    FOX_CLASS(FGSettingsService, "Features.Settings.FGSettingsService", SettingsService<GameSettingsState>)
public:
    explicit FGSettingsService(std::shared_ptr<IStorage> storage = nullptr)
        : SettingsService<GameSettingsState>(std::move(storage)) {}

    // Loaded without a storage: the defaults, never saved; for a battle built without the start-up.
    static std::shared_ptr<FGSettingsService> Defaults();
};

}  // namespace fox::core
