/*
 * Applies a slider's value to touch aiming at wake and on each move. Awake injects the services,
 * asks the subclass for StartValue and passes it to Change, which also serves the slider's moves:
 * the subclass's OnValueChange runs first, then the text is updated. Without a tuning record the
 * subclasses start from a default-constructed one.
 */
#include "services/settings/AimTuningScroll.h"

#include "battle/common/input/GlobalInjection.h"
#include "battle/common/settings/AimSettings.h"
#include "battle/input/InputSignals.h"
#include "runtime/Format.h"

namespace fox::services::settings {

namespace {

std::shared_ptr<battle::aim::AimInputSettings> TunedAimInput(core::SettingsGameService* settings) {
    return settings ? settings->GetSettings<battle::aim::AimInputSettings>() : nullptr;
}

}  // namespace

void AimTuningScroll::Awake() {
    // Has to come first, since StartValue and OnValueChange use the injected services.
    battle::input::InjectFromGlobalContainer(*this);
    const float value = StartValue();
    Change(value);
    if (engine::Slider* slider = Slider.get()) {
        // Set silently and before subscribing, because Change has already applied this value.
        slider->SetValueWithoutNotify(value);
        moved_ = slider->onValueChanged.Subscribe([this](float moved) { Change(moved); });
    }
}

void AimTuningScroll::Change(float value) {
    OnValueChange(value);
    if (engine::Text* text = Text.get()) text->set_text(rt::ToInvariantString(value));
}

float SensitiivityScroll::StartValue() {
    auto aim = TunedAimInput(_SettingsGameService.get());
    return aim ? aim->BaseSensitivity : battle::aim::AimInputSettings().BaseSensitivity;
}

void SensitiivityScroll::OnValueChange(float value) {
    // Only the signal carries the new value; the tuning record is not written here.
    if (_SignalBus) _SignalBus->FireSignal(battle::input::ChangeSensitivitySignal{value});
}

float MinimumValuabelInputScroll::StartValue() {
    auto aim = TunedAimInput(_SettingsGameService.get());
    return aim ? aim->MinDelta : battle::aim::AimInputSettings().MinDelta;
}

void MinimumValuabelInputScroll::OnValueChange(float value) {
    // Written before the signal fires, so a handler that reads the record finds the new value.
    if (auto aim = TunedAimInput(_SettingsGameService.get())) aim->MinDelta = value;
    if (_SignalBus) _SignalBus->FireSignal(battle::input::ChangeMVISignal{value});
}

}  // namespace fox::services::settings

FOX_TYPE(fox::services::settings::AimTuningScroll)
FOX_TYPE(fox::services::settings::SensitiivityScroll)
FOX_TYPE(fox::services::settings::MinimumValuabelInputScroll)
