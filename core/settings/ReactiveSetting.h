#pragma once

#include <any>

#include "core/frame/FrameEvent.h"
#include "core/settings/IReadonlyReactiveSetting.h"
#include "core/settings/ISavedSetting.h"

namespace fox::core {

// The base of the setting kinds: each kind decides what a write does and when Changed is raised.
template <class TValue>
class ReactiveSetting : public IReadonlyReactiveSetting<TValue>, public ISavedSetting {
public:
    FrameEvent<TValue>& Changed() override { return _Changed; }
    std::any SavedValue() const override { return this->Value(); }
    virtual void SetValue(TValue value) = 0;

protected:
    // The kinds store the initial value themselves.
    explicit ReactiveSetting(const TValue&) {}

    void OnSettingChanged() { _Changed.Invoke(this->Value()); }

private:
    FrameEvent<TValue> _Changed;
};

}  // namespace fox::core
