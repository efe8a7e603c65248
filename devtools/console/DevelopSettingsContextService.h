#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/ui/GameUiService.h"
#include "core/contexts/GameContextService.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/settings/SettingsGameService.h"
#include "core/settings/TunedField.h"
#include "devtools/console/SettingsView.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "runtime/ScopedSubscription.h"
#include "ui/panels/PanelClasses.h"

namespace fox::devtools {

// Fills the battle's DevelopPanel with one editable row per tuned field of the settings asset chosen
// in its drop-down: a change is written into the loaded asset and lasts until the settings are loaded
// again. No start-up list binds it: a battle that wants the panel registers it.
class DevelopSettingsContextService final : public core::GameContextService {
    FOX_CLASS(DevelopSettingsContextService, "GamePlay.Develop.DevelopSettingsContextService",
              core::GameContextService)
    FOX_DEPENDENCIES(DevelopSettingsContextService, FOX_DEPENDENCY(_UiService),
                     FOX_DEPENDENCY(_ResourceService), FOX_DEPENDENCY(_SettingsGamePlayService))

public:
    static constexpr const char* kSettingsViewPath = "Prefabs/UI/Views/SettingsView";

    void Load() override;
    void Unload() override;

    void SetupDropDawn();
    void RebuildSettings();
    // The fields that may become rows: the table's fields in order, the ignored ones left out.
    static std::vector<core::TunedField> GetProperFields(std::vector<core::TunedField> fields);
    void CreateSettingView(const core::TunedField& field, const std::string& prefix);

    std::int32_t CurrentSettingsIndex() const { return _CurrentSettingsIndex; }
    const std::vector<engine::Ref<engine::GameObject>>& SettingsViews() const { return _SettingsViews; }

private:
    void ListFields(const std::vector<core::TunedField>& fields, const std::string& prefix);
    void ShowPanel(bool show);
    void DestroyRows();

    std::shared_ptr<battle::GameUiService> _UiService;
    std::shared_ptr<core::IResourceLoaderService> _ResourceService;
    std::shared_ptr<core::SettingsGameService> _SettingsGamePlayService;
    engine::Ref<ui::DevelopPanel> _DevelopmentPanel;
    engine::Ref<SettingsView> _ResourceSettingView;
    std::int32_t _CurrentSettingsIndex = 0;
    engine::Ref<engine::Dropdown> _DropDawnView;
    std::vector<engine::Ref<engine::GameObject>> _SettingsViews;
    rt::ScopedSubscription dropDawnLink_;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::devtools
