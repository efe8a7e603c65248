#pragma once

#include <utility>

#include "core/settings/tools/GameSetting.h"

namespace fox::core::tools {

// Applied as soon as it is selected: a change raises OnSettingChanged, then OnSettingApplied.
template <class T>
class ImmediateSetting final : public TypedGameSetting<T> {
public:
    using TypedGameSetting<T>::TypedGameSetting;

    bool SetValue(T value) override {
        if (!TypedGameSetting<T>::SetValue(std::move(value))) return false;
        this->ApplyValue();
        return true;
    }
};

}  // namespace fox::core::tools
