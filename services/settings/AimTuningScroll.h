#pragma once

#include <memory>

#include "core/settings/SettingsGameService.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "runtime/ScopedSubscription.h"

namespace fox::services::settings {

// A slider that tunes one value of touch aiming while playing, its text showing the value: it starts
// at the tuning record's value. No panel of the game holds one.
class AimTuningScroll : public engine::MonoBehaviour {
    FOX_CLASS(AimTuningScroll, "AimTuningScroll", engine::MonoBehaviour)
    FOX_DEPENDENCIES(AimTuningScroll, FOX_PROTECTED_DEPENDENCY(_SignalBus),
                     FOX_PROTECTED_DEPENDENCY(_SettingsGameService))
public:
    engine::Ref<engine::Slider> Slider;
    engine::Ref<engine::Text> Text;

    AimTuningScroll() = default;
    AimTuningScroll(const AimTuningScroll& other)
        : engine::MonoBehaviour(other), Slider(other.Slider), Text(other.Text) {}
    AimTuningScroll& operator=(const AimTuningScroll&) = delete;

    void Awake() override;
    void OnDestroy() override { moved_.Reset(); }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(Slider);
        remap(Text);
    }

protected:
    virtual float StartValue() = 0;
    virtual void OnValueChange(float value) = 0;

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;

private:
    void Change(float value);

    rt::ScopedSubscription moved_;  // last: it ends before what it uses
};

// The base look sensitivity of the touch input.
class SensitiivityScroll final : public AimTuningScroll {
    FOX_CLASS(SensitiivityScroll, "SensitiivityScroll", AimTuningScroll)
protected:
    float StartValue() override;
    void OnValueChange(float value) override;
};

// The least touch movement counted, written into the tuning record itself.
class MinimumValuabelInputScroll final : public AimTuningScroll {
    FOX_CLASS(MinimumValuabelInputScroll, "MinimumValuabelInputScroll", AimTuningScroll)
protected:
    float StartValue() override;
    void OnValueChange(float value) override;
};

}  // namespace fox::services::settings
