#pragma once

#include <utility>

#include "core/reactive/ReactiveProperty.h"
#include "core/settings/IAppliedSetting.h"
#include "core/settings/ReactiveSetting.h"

namespace fox::core {

// A setting read at once but announced only when applied: Value is the last written value, applied or
// not (and so is what a save keeps); ApplySetting announces it when it differs from the applied one.
template <class TValue>
class AppliedSetting final : public ReactiveSetting<TValue>, public IAppliedSetting {
public:
    explicit AppliedSetting(TValue value)
        : ReactiveSetting<TValue>(value), _OldValue(value), _Value(std::move(value)) {}

    TValue Value() const override { return _Value; }
    void SetValue(TValue value) override { _Value = std::move(value); }

    void ApplySetting() override {
        if (detail::ReactiveEquals(_Value, _OldValue)) return;
        _OldValue = _Value;
        this->OnSettingChanged();
    }

private:
    TValue _OldValue;
    TValue _Value;
};

}  // namespace fox::core
