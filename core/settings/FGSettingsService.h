#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/settings/GameSettingsState.h"
#include "runtime/Event.h"
#include "runtime/Object.h"

namespace fox::core {

// One boolean game setting: its value, and `Changed` with the new value on every change.
class ReactiveBoolSetting final : public rt::Object {
    FOX_CLASS(ReactiveBoolSetting, "Features.Settings.ReactiveBoolSetting", rt::Object)
public:
    ReactiveBoolSetting(std::shared_ptr<GameSettingsState> state, bool GameSettingsState::*field)
        : _State(std::move(state)), field_(field) {}

    bool Value() const { return (*_State).*field_; }
    void SetValue(bool value);

    rt::Event<bool> Changed;

private:
    std::shared_ptr<GameSettingsState> _State;
    bool GameSettingsState::*field_;
};

// The player's game settings as reactive values by their names, over one settings state.
class FGSettingsService final : public rt::Object {
    FOX_CLASS(FGSettingsService, "Features.Settings.FGSettingsService", rt::Object)
public:
    explicit FGSettingsService(std::shared_ptr<GameSettingsState> state = nullptr);
    // The settings as stored (the Base64 record under "Settings"), read once; a missing or unreadable
    // record gives the defaults.
    static std::shared_ptr<FGSettingsService> Stored();

    // The boolean setting of that name (one object per name), or null for a name that is no boolean
    // setting.
    std::shared_ptr<ReactiveBoolSetting> GetValue(const std::string& key);
    // Whether the boolean setting of that name is on (a name that is no boolean setting is off).
    bool IsOn(const std::string& key) {
        auto setting = GetValue(key);
        return setting && setting->Value();
    }
    const std::shared_ptr<GameSettingsState>& State() const { return _State; }

private:
    std::shared_ptr<GameSettingsState> _State;
    std::unordered_map<std::string, std::shared_ptr<ReactiveBoolSetting>> bools_;
};

}  // namespace fox::core
