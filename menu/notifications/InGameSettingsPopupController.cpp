/*
 * Sets up the buttons of the in-battle menu by their kind: icon, colours, caption and click
 * action. OnValidate collects the buttons from the children, and SetParameters goes over that list
 * on each call and sets them up anew. The clicks act only through the signal bus, closing the
 * notification first and then, for two of the kinds, asking for the settings or for leaving the
 * battle.
 */
#include "menu/notifications/InGameSettingsPopupController.h"

#include <string>
#include <type_traits>

#include "backend/events/CloseNotificationSignal.h"
#include "battle/common/signals/LeaveSignals.h"
#include "ui/signals/ClickSignals.h"

namespace fox::menu {

// Instantiate copies a component: one that cannot be copied would lose its parts.
static_assert(std::is_copy_constructible_v<InGameSettingsPopupController>, "made by copying its template");

void InGameSettingsPopupController::Awake() {
    Injected();
}

void InGameSettingsPopupController::Injected() {
    InjectFromGlobalContainer();
    // Fetched once and kept; while there is no shared logic the module stays null and the next
    // call tries again.
    if (!_TutorialModule && _SharedLogic) _TutorialModule = _SharedLogic->GetModule<shared::TutorialModule>();
}

void InGameSettingsPopupController::OnValidate() {
    PopupBase::OnValidate();
    // Emptied first, or a repeated validation would list the same buttons twice.
    _CommonButtonDataView.clear();
    for (ui::CommonButtonDataView* view : GetComponentsInChildren<ui::CommonButtonDataView>(true))
        _CommonButtonDataView.emplace_back(view);
}

std::string InGameSettingsPopupController::Localize(const char* key) const {
    // Without a localization service the key itself becomes the caption.
    return _Localization ? _Localization->Get(key) : std::string(key);
}

bool InGameSettingsPopupController::InitialTutorialRunning() const {
    // Stays null when there are no definitions or none has the InitialTutorial condition;
    // otherwise the first match wins.
    rt::Nullable<std::string> initial;
    if (_TutorialDefs)
        for (const auto& def : *_TutorialDefs)
            if (def && def->CustomCondition == shared::TutorialConditionType::InitialTutorial) {
                initial = def->Id;
                break;
            }
    const rt::Nullable<std::string> current =
        _TutorialModule ? _TutorialModule->CurrentTutorialId() : rt::Nullable<std::string>();
    // With the initial id A, a current tutorial A gives true, while B or no current tutorial gives
    // false.
    return current == initial;
}

void InGameSettingsPopupController::SetParameters(const ui::GlobalNotification::GlobalNotificationSignal&) {
    Injected();
    using ui::ButtonColorType;
    for (const engine::Ref<ui::CommonButtonDataView>& data : _CommonButtonDataView) {
        ui::CommonButtonDataView* kind = data.get();
        ui::CommonButtonView* view = kind ? kind->ButtonView.get() : nullptr;
        if (!view) continue;
        engine::Button* button = view->Button();
        // SetParameters may run again on the same buttons: without this, a click after two runs
        // would fire its signals twice.
        if (button) button->onClick.Clear();
        view->SetIcoByType(kind->ButtonType);
        view->SetBlurState(false);
        // The click handlers hold their own copy of the bus pointer instead of this pop-up, so the
        // second signal does not depend on the pop-up outliving the close signal.
        const std::shared_ptr<core::SignalBus> bus = _SignalBus;
        switch (kind->ButtonType) {
            case ui::ButtonType::Settings:
                view->SetState(ButtonColorType::Gray, ButtonColorType::Gray);
                view->SetText(Localize(kSettingsKey));
                if (button)
                    button->onClick.Add([bus] {
                        if (!bus) return;
                        bus->FireSignal(backend::CloseNotificationSignal{});
                        bus->FireSignal(ui::ToSettingsSignal{});
                    });
                break;
            case ui::ButtonType::Proceed:
                view->SetState(ButtonColorType::Green, ButtonColorType::Green);
                view->SetText(Localize(kProceedKey));
                if (button)
                    button->onClick.Add([bus] {
                        if (bus) bus->FireSignal(backend::CloseNotificationSignal{});
                    });
                break;
            case ui::ButtonType::Leave: {
                const std::string text = Localize(kLeaveKey);
                view->SetText(text);
                if (InitialTutorialRunning()) {
                    // The locked state gets the caption as well. No click action is added, and the
                    // earlier ones were cleared above.
                    view->SetState(ButtonColorType::Lock, ButtonColorType::Lock, text);
                    break;
                }
                view->SetState(ButtonColorType::Gray, ButtonColorType::Red);
                if (button)
                    button->onClick.Add([bus] {
                        if (!bus) return;
                        bus->FireSignal(backend::CloseNotificationSignal{});
                        bus->FireSignal(battle::TryLeaveBattleSignal{});
                    });
                break;
            }
            // Other kinds keep the icon and blur state set above and are left without a click
            // action.
            default: break;
        }
    }
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::InGameSettingsPopupController)
