#pragma once

#include <utility>

#include "core/reactive/ReactiveProperty.h"
#include "core/settings/ReactiveSetting.h"

namespace fox::core {

// A setting whose new value takes effect, and is announced, at once.
template <class TValue>
class ImmediateSetting final : public ReactiveSetting<TValue> {
public:
    explicit ImmediateSetting(TValue value) : ReactiveSetting<TValue>(value), _Value(std::move(value)) {}

    TValue Value() const override { return _Value; }
    void SetValue(TValue value) override {
        if (detail::ReactiveEquals(_Value, value)) return;
        _Value = std::move(value);
        this->OnSettingChanged();
    }

private:
    TValue _Value;
};

}  // namespace fox::core
