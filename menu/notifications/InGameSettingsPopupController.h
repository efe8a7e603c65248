#pragma once

#include <memory>
#include <vector>

#include "core/di/DependencyTable.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/TutorialDef.h"
#include "shared-logic/modules/tutorial/TutorialModule.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "ui/buttons/CommonButtonView.h"
#include "ui/notifications/PopupBase.h"

namespace fox::menu {

// The in-battle settings menu on the pause panel: the settings, going on and leaving the match. While
// the first tutorial runs, leaving is locked.
class InGameSettingsPopupController final : public ui::GlobalNotification::PopupBase {
    FOX_CLASS(InGameSettingsPopupController, "GlobalNotification.TextPopup.InGameSettingsPopupController",
              ui::GlobalNotification::PopupBase)
    FOX_DEPENDENCIES(InGameSettingsPopupController, FOX_DEPENDENCY(_SharedLogic),
                     FOX_DEPENDENCY(_TutorialDefs))
public:
    static constexpr const char* kSettingsKey = "Notification/InGameSettings/Button/Settings";
    static constexpr const char* kProceedKey = "Notification/InGameSettings/Button/Proceed";
    static constexpr const char* kLeaveKey = "Notification/InGameSettings/Button/GoAway";

    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<shared::DefsList<shared::TutorialDef>> _TutorialDefs;
    std::vector<engine::Ref<ui::CommonButtonDataView>> _CommonButtonDataView;
    std::shared_ptr<shared::TutorialModule> _TutorialModule;

    void Awake() override;
    void SetParameters(const ui::GlobalNotification::GlobalNotificationSignal& request) override;
    // The template's button kinds among all its children, inactive ones too.
    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        PopupBase::RemapReferences(remap);
        for (auto& view : _CommonButtonDataView) remap(view);
    }

    // Whether the first tutorial runs now: the rules' current tutorial is the initial one (no
    // current tutorial and no initial one count as equal).
    bool InitialTutorialRunning() const;

private:
    void Injected();
    std::string Localize(const char* key) const;
};

}  // namespace fox::menu
