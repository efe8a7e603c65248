#pragma once

#include <memory>
#include <string_view>

#include "backend/records/GameSettingsState.h"
#include "battle/death/IFgSettingsService.h"
#include "runtime/Object.h"

namespace fox::battle {

// The player's game settings as stored (the Base64 record under "Settings"), read once: what the
// battle's services use while no settings service is registered. A missing or unreadable record gives
// the defaults.
class StoredGameSettings final : public rt::Object, public IFgSettingsService {
    FOX_CLASS(StoredGameSettings, "Features.Settings.StoredGameSettings", rt::Object, IFgSettingsService)
public:
    static std::shared_ptr<StoredGameSettings> Read();

    bool GetBool(std::string_view key) const override;

private:
    std::shared_ptr<backend::GameSettingsState> _State;
};

}  // namespace fox::battle
