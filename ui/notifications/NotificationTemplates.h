#pragma once

#include <memory>

#include "core/ui/Panel.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"

// The templates of the notification system, built the same way for the game's content and the tests:
// the window of a notification panel, the notificator widget and the standard button.
namespace fox::ui::GlobalNotification::Templates {

// Under the panel: its side button (covering the screen) and the window, whose first effect is the
// "GlobalNotification" one, with every part a modal notification looks up.
void BuildNotificationWindow(core::Panel& panel);
// The notificators panel's container of widgets.
void BuildNotificatorsContainer(core::Panel& panel);
// A notificator: text, background, icon and its animation on unscaled time.
void BuildNotificatorWidget(engine::GameObject& root);
// The notificator's animation: "Show", then "Showed" (its showed behaviour) until the trigger "Hide",
// then "Hide" and "Hidden" (its hidden behaviour); half a second each way.
const std::shared_ptr<engine::AnimatorController>& NotificatorController();
// The standard button: a caption and a clickable button.
void BuildCommonButton(engine::GameObject& root);

}  // namespace fox::ui::GlobalNotification::Templates
