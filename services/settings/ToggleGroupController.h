#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ScopedSubscription.h"
#include "services/settings/ToggleController.h"

namespace fox::services::settings {

// One toggle per value of a whole-number setting (graphics or frame-rate level): exactly the toggle of
// the setting's level is on, and a click on any toggle, on or off, writes and applies its level.
template <class TLevelToggle>
class ToggleGroupController final : public BaseToggleController {
public:
    ToggleGroupController(core::Panel* settingsPanel,
                          std::shared_ptr<core::FGSettingsService> settingsService)
        : BaseToggleController(settingsPanel, std::move(settingsService)) {
        const std::vector<TLevelToggle*> toggles = Toggles();
        if (toggles.empty() || !_SettingsService) return;
        const std::string id = toggles.front()->Id();
        auto setting = _SettingsService->GetValue<std::int32_t>(id);
        if (!setting) return;
        ShowLevel(setting->Value());
        for (TLevelToggle* toggle : toggles) {
            const std::int32_t level = toggle->Level;
            links_ += toggle->OnToggleClicked.Subscribe([this, id, level](bool) {
                _SettingsService->SetValue(id, level);
                _SettingsService->ApplySettings();
                ShowLevel(level);
            });
        }
    }
    ~ToggleGroupController() override { Dispose(); }

    void Dispose() override {
        links_.Reset();
        for (TLevelToggle* toggle : Toggles()) toggle->ClearSubs();
    }

private:
    std::vector<TLevelToggle*> Toggles() const {
        core::Panel* panel = _SettingsPanel.get();
        return panel ? panel->gameObject()->GetComponentsInChildren<TLevelToggle>(true)
                     : std::vector<TLevelToggle*>{};
    }

    void ShowLevel(std::int32_t level) {
        for (TLevelToggle* toggle : Toggles()) toggle->SetValue(toggle->Level == level, false);
    }

    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::services::settings
