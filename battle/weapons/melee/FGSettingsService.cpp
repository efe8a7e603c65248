/*
 * Hands out boolean game settings by name as objects that write to one shared GameSettingsState
 * and announce changes. GetValue finds the member for a name through BoolField, wraps it in a
 * ReactiveBoolSetting and keeps that in _Bools, so later callers get the same object and hear each
 * other's changes.
 */
#include "battle/weapons/melee/FGSettingsService.h"

#include <utility>

namespace fox::battle::weapons {
namespace {

using State = backend::GameSettingsState;
using BoolMember = bool State::*;

BoolMember BoolField(const std::string& key) {
    // Built on the first call. A new boolean setting needs an entry here, or GetValue returns null
    // for it.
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
    // Setting the same value again stays silent. The new value is stored before Changed fires, so
    // handlers find it in the state.
    if (Value() == value) return;
    (*_State).*_Field = value;
    Changed.Invoke(value);
}

FGSettingsService::FGSettingsService(std::shared_ptr<backend::GameSettingsState> state)
    : _State(state ? std::move(state) : std::make_shared<backend::GameSettingsState>()) {}

std::shared_ptr<ReactiveBoolSetting> FGSettingsService::GetValue(const std::string& key) {
    if (auto it = _Bools.find(key); it != _Bools.end()) return it->second;
    auto field = BoolField(key);
    // Unknown names are not cached.
    if (!field) return nullptr;
    auto setting = std::make_shared<ReactiveBoolSetting>(_State, field);
    _Bools.emplace(key, setting);
    return setting;
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::FGSettingsService)
FOX_TYPE(fox::battle::weapons::ReactiveBoolSetting)
