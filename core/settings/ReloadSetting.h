#pragma once

#include <any>
#include <utility>

#include "core/settings/ReactiveSetting.h"

namespace fox::core {

// A setting that keeps the value it was built with for the whole run: a write is saved, and read only
// after the record is loaded again at the next start. Nothing is ever announced.
template <class TValue>
class ReloadSetting final : public ReactiveSetting<TValue> {
public:
    explicit ReloadSetting(TValue value)
        : ReactiveSetting<TValue>(value), _Value(value), _SavedValue(std::move(value)) {}

    TValue Value() const override { return _Value; }
    void SetValue(TValue value) override { _SavedValue = std::move(value); }
    std::any SavedValue() const override { return _SavedValue; }

private:
    TValue _Value;
    TValue _SavedValue;
};

}  // namespace fox::core
