#pragma once

#include <memory>
#include <string>

#include "core/settings/FGSettingsService.h"
#include "core/ui/Panel.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "runtime/ScopedSubscription.h"

namespace fox::services::settings {

// What every settings control holds: the panel it sits in and the settings it writes.
class BaseToggleController {
public:
    BaseToggleController(core::Panel* settingsPanel, std::shared_ptr<core::FGSettingsService> settingsService)
        : _SettingsPanel(settingsPanel), _SettingsService(std::move(settingsService)) {}
    virtual ~BaseToggleController() = default;
    BaseToggleController(const BaseToggleController&) = delete;
    BaseToggleController& operator=(const BaseToggleController&) = delete;

    virtual void Dispose() = 0;

protected:
    // The first control of its kind in the panel, inactive ones included.
    template <class TView>
    TView* FirstInPanel() const {
        core::Panel* panel = _SettingsPanel.get();
        return panel ? panel->gameObject()->GetComponentInChildren<TView>(true) : nullptr;
    }

    engine::Ref<core::Panel> _SettingsPanel;
    std::shared_ptr<core::FGSettingsService> _SettingsService;
};

// One switch over one yes-or-no setting: the setting shows on the switch, the player's click writes it
// and applies the settings at once.
template <class TToggle>
class ToggleController final : public BaseToggleController {
public:
    ToggleController(core::Panel* settingsPanel, std::shared_ptr<core::FGSettingsService> settingsService)
        : BaseToggleController(settingsPanel, std::move(settingsService)) {
        TToggle* toggle = FirstInPanel<TToggle>();
        _Toggle = engine::Ref<TToggle>(toggle);
        if (!toggle || !_SettingsService) return;
        const std::string id = toggle->Id();
        auto setting = _SettingsService->GetValue<bool>(id);
        if (!setting) return;
        // The switch reports a shown change as a click, which writes the same value back.
        clicked_ = toggle->OnToggleClicked.Subscribe([this, id](bool value) {
            _SettingsService->SetValue(id, value);
            _SettingsService->ApplySettings();
        });
        toggle->SetValue(setting->Value(), true);
        changed_ = setting->Changed().Subscribe([this](bool value) {
            if (TToggle* shown = _Toggle.get()) shown->SetValue(value, true);
        });
    }
    ~ToggleController() override { Dispose(); }

    void Dispose() override {
        changed_.Reset();
        clicked_.Reset();
    }

    TToggle* Toggle() const { return _Toggle.get(); }

private:
    engine::Ref<TToggle> _Toggle;
    rt::ScopedSubscription clicked_;  // the two last: they end before what they use
    rt::ScopedSubscription changed_;
};

}  // namespace fox::services::settings
