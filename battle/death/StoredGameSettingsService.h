#pragma once

#include <memory>
#include <string_view>

#include "backend/records/GameSettingsState.h"
#include "battle/death/IFgSettingsService.h"
#include "core/contexts/GameContextService.h"

namespace fox::battle {

// The player's game settings as they were stored when the battle loaded (the Base64 record under
// "Settings"); a missing or unreadable record gives the defaults.
class StoredGameSettingsService final : public core::GameContextService, public IFgSettingsService {
    FOX_CLASS(StoredGameSettingsService, "Features.Settings.StoredGameSettingsService",
              core::GameContextService, IFgSettingsService)
public:
    StoredGameSettingsService() = default;
    void Load() override;

    bool GetBool(std::string_view key) const override;

private:
    std::shared_ptr<backend::GameSettingsState> _State;
};

}  // namespace fox::battle
