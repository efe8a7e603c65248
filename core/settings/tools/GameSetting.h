#pragma once

#include <any>
#include <utility>

#include "core/reactive/ReactiveProperty.h"
#include "runtime/Event.h"

// Typed setting values with a selected and an applied value (no service makes them; the user settings
// are SettingsService's).
namespace fox::core::tools {

class GameSetting {
public:
    virtual ~GameSetting() = default;

    rt::Event<> OnSettingChanged;
    rt::Event<> OnSettingApplied;

    virtual std::any AppliedValueRaw() const = 0;
    virtual std::any SelectedValueRaw() const = 0;
    // Whether the selected value waits to be applied.
    virtual bool RequiresApplication() const = 0;
    virtual void ApplyValue() = 0;
    // Both values take it; nothing is raised. A value of another type is a std::bad_any_cast.
    virtual void SetAppliedValueRaw(const std::any& value) = 0;
    std::any GetAppliedValueRaw() const { return AppliedValueRaw(); }
};

template <class T>
class TypedGameSetting : public GameSetting {
public:
    explicit TypedGameSetting(T defaultValue)
        : _AppliedValue(defaultValue), _SelectedValue(std::move(defaultValue)) {}

    const T& AppliedValue() const { return _AppliedValue; }
    const T& SelectedValue() const { return _SelectedValue; }

    std::any AppliedValueRaw() const override { return _AppliedValue; }
    std::any SelectedValueRaw() const override { return _SelectedValue; }
    bool RequiresApplication() const override {
        return !core::detail::ReactiveEquals(_SelectedValue, _AppliedValue);
    }

    // False for the value already selected; else selects it and raises OnSettingChanged.
    virtual bool SetValue(T value) {
        if (core::detail::ReactiveEquals(_SelectedValue, value)) return false;
        _SelectedValue = std::move(value);
        OnSettingChanged.Invoke();
        return true;
    }
    void ApplyValue() override {
        if (!RequiresApplication()) return;
        _AppliedValue = _SelectedValue;
        OnSettingApplied.Invoke();
    }
    void SetAppliedValueRaw(const std::any& value) override {
        _AppliedValue = std::any_cast<T>(value);
        _SelectedValue = _AppliedValue;
    }

private:
    T _AppliedValue;
    T _SelectedValue;
};

}  // namespace fox::core::tools
