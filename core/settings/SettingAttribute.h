#pragma once

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/settings/IReadonlyReactiveSetting.h"
#include "core/settings/ISavedSetting.h"
#include "runtime/Format.h"
#include "runtime/Object.h"

namespace fox::core {

// One setting of a state class: its name (the key of GetValue and SetValue), the field that holds
// it, and the kind that holds it at run time. A state class lists its settings in one table,
// SettingAttributes(), in field order; fields outside the table are stored with their defaults.
template <class TState>
struct SettingAttribute {
    std::string Name;
    // The live setting of the field's value in a record; "{0} is not {1}!" when the kind cannot be read
    // as a setting of the field's type.
    std::function<std::shared_ptr<ISavedSetting>(const TState&)> Create;
    // Writes the setting's saved value into the field of a record.
    std::function<void(TState&, const ISavedSetting&)> Store;
};

// The entry of the field `field`, held by the kind Kind (a ReactiveSetting of the field's type, made
// from one value of it).
template <class Kind, class TState, class F>
SettingAttribute<TState> Setting(std::string name, F TState::*field) {
    return SettingAttribute<TState>{
        std::move(name),
        [field](const TState& state) -> std::shared_ptr<ISavedSetting> {
            if constexpr (std::is_base_of_v<IReadonlyReactiveSetting<F>, Kind> &&
                          std::is_base_of_v<ISavedSetting, Kind> && std::is_constructible_v<Kind, F>) {
                return std::make_shared<Kind>(state.*field);
            } else {
                throw std::runtime_error(rt::Format("{0} is not {1}!", rt::TypeOf<Kind>().Name(),
                                                    rt::TypeOf<IReadonlyReactiveSetting<F>>().Name()));
            }
        },
        [field](TState& state, const ISavedSetting& setting) {
            state.*field = std::any_cast<F>(setting.SavedValue());
        }};
}

}  // namespace fox::core
