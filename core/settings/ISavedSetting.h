#pragma once

#include <any>

namespace fox::core {

// What a live setting writes into the record when the settings are saved.
class ISavedSetting {
public:
    virtual ~ISavedSetting() = default;
    virtual std::any SavedValue() const = 0;
};

}  // namespace fox::core
