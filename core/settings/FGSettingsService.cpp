#include "core/settings/FGSettingsService.h"

#include <stdexcept>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "engine/settings/PlayerPrefs.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Hashes.h"

namespace fox::core {
namespace {

using State = GameSettingsState;
using BoolMember = bool State::*;

BoolMember BoolField(const std::string& key) {
    static const std::unordered_map<std::string, BoolMember> fields = {
        {"MusicEnabled", &State::MusicEnabled},
        {"SoundEnabled", &State::SoundEnabled},
        {"AimAssistEnabled", &State::AimAssistEnabled},
        {"Ragdoll", &State::Ragdoll},
        {"DevEnabled", &State::DevEnabled},
        {"DevGameStatEnabled", &State::DevGameStatEnabled},
        {"ShootByButtonEnabled", &State::ShootByButtonEnabled},
        {"AutoMeleeAttackEnabled", &State::AutoMeleeAttackEnabled},
        {"PurchaseConfirmation", &State::PurchaseConfirmation},
        {"DevSelectWeaponEnabled", &State::DevSelectWeaponEnabled},
    };
    auto it = fields.find(key);
    return it == fields.end() ? nullptr : it->second;
}

}  // namespace

void ReactiveBoolSetting::SetValue(bool value) {
    if (Value() == value) return;
    (*_State).*field_ = value;
    Changed.Invoke(value);
}

FGSettingsService::FGSettingsService(std::shared_ptr<GameSettingsState> state)
    : _State(state ? std::move(state) : std::make_shared<GameSettingsState>()) {}

std::shared_ptr<FGSettingsService> FGSettingsService::Stored() {
    auto& prefs = engine::PlayerPrefs::Current();
    const std::string key("Settings");
    if (!prefs.HasKey(key)) return std::make_shared<FGSettingsService>();
    try {
        const auto bytes = rt::Base64Decode(prefs.GetString(key));
        if (!bytes) throw std::runtime_error("not Base64");
        return std::make_shared<FGSettingsService>(
            platform::MessagePackSerializer::Deserialize<GameSettingsState>(*bytes));
    } catch (const std::exception& e) {
        core::ConsoleLog::LogWarning(std::string("The stored game settings cannot be read (") + e.what() +
                                     "); the battle uses the defaults");
    }
    return std::make_shared<FGSettingsService>();
}

std::shared_ptr<ReactiveBoolSetting> FGSettingsService::GetValue(const std::string& key) {
    if (auto it = bools_.find(key); it != bools_.end()) return it->second;
    auto field = BoolField(key);
    if (!field) return nullptr;
    auto setting = std::make_shared<ReactiveBoolSetting>(_State, field);
    bools_.emplace(key, setting);
    return setting;
}

}  // namespace fox::core

FOX_TYPE(fox::core::FGSettingsService)
FOX_TYPE(fox::core::ReactiveBoolSetting)
