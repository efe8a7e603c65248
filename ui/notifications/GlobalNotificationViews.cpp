/*
 * Switches the arrows of the button row and passes on changes of the purchase-confirmation toggle.
 * Awake and SetToggleState both go through Listen, so the link is made by whichever first finds a
 * toggle, and OnDestroy ends it. Empty references are skipped.
 */
#include "ui/notifications/GlobalNotificationViews.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

void GlobalNotificationButtonsView::SetArrows(bool value) {
    if (engine::Image* left = LeftArrowImage.get()) left->set_enabled(value);
    if (engine::Image* right = RightArrowImage.get()) right->set_enabled(value);
}

void GlobalNotificationRemindView::SetToggleState(bool state) {
    // Comes before set_isOn, so that a change event raised there already reaches OnValueSelected.
    Listen();
    if (engine::Toggle* toggle = _Toggle.get()) toggle->set_isOn(state);
}

void GlobalNotificationRemindView::Awake() {
    Listen();
}

// A view made outside a template build wakes before its switch is given: it listens once it has one.
void GlobalNotificationRemindView::Listen() {
    engine::Toggle* toggle = _Toggle.get();
    // One link at most: a second one would tell each change twice.
    if (!toggle || toggleLink_) return;
    toggleLink_ = toggle->onValueChanged.Subscribe([this](bool value) { OnValueSelected.Invoke(value); });
}

void GlobalNotificationRemindView::OnDestroy() {
    toggleLink_.Reset();
    // Clear drops every listener of the toggle, not just this view's.
    if (engine::Toggle* toggle = _Toggle.get()) toggle->onValueChanged.Clear();
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::GlobalNotificationHeaderView)
FOX_TYPE(fox::ui::GlobalNotificationSubHeaderView)
FOX_TYPE(fox::ui::GlobalNotificationLabelView)
FOX_TYPE(fox::ui::GlobalNotificationContentBackgroundView)
FOX_TYPE(fox::ui::GlobalNotificationContentView)
FOX_TYPE(fox::ui::GlobalNotificationFooterView)
FOX_TYPE(fox::ui::GlobalNotificationCloseView)
FOX_TYPE(fox::ui::GlobalNotificationButtonsView)
FOX_TYPE(fox::ui::GlobalNotificationRemindView)
FOX_TYPE(fox::ui::GamePlay::GlobalNotificationView)
FOX_TYPE(fox::ui::GamePlay::GlobalNotificationButtonsContainer)
