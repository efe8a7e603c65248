#pragma once

#include <vector>

#include "core/ui/View.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/math/Color.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "runtime/Event.h"
#include "runtime/Nullable.h"
#include "ui/animator-states/ActionBehaviour.h"
#include "ui/notifications/GlobalNotificationSignal.h"

namespace fox::ui {

// On the notificator's state entered when the notice is fully in.
class NotificatorShowedActionBehaviour final : public ActionBehaviour {
    FOX_CLASS(NotificatorShowedActionBehaviour, "GamePlay.Animation.NotificatorShowedActionBehaviour",
              ActionBehaviour)
};
// On the notificator's state entered when the notice is fully out.
class NotificatorHiddenActionBehaviour final : public ActionBehaviour {
    FOX_CLASS(NotificatorHiddenActionBehaviour, "GamePlay.Animation.NotificatorHiddenActionBehaviour",
              ActionBehaviour)
};

// The icon of a notificator's style.
struct NotificatorContainer {
    GlobalNotification::NotificationStyle Style = GlobalNotification::NotificationStyle::Message;
    engine::Ref<engine::Sprite> Ico;
};

// The small notice: its animation comes in, stays ShowTime seconds of real time once fully in, is
// told "Hide", and once fully out the widget switches off and tells Finished.
class NotificatorWidget final : public core::View {
    FOX_CLASS(NotificatorWidget, "NotificatorWidget", core::View)
public:
    static constexpr const char* HideTrigger = "Hide";
    static constexpr const char* ShowedAction = "NotificatorShowed";
    static constexpr const char* HiddenAction = "NotificatorHidden";

    rt::Event<bool> Finished;
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::Image> GradientBackground;
    engine::Ref<engine::Image> Ico;
    engine::Ref<engine::Animator> Animator;
    float ShowTime = 2.0f;
    std::vector<NotificatorContainer> _IcoAcc;

    void Init(const rt::Nullable<std::string>& text, engine::Color gradientColour,
              GlobalNotification::NotificationStyle icoStyle, engine::Color icoColour);
    void Play();

    // The two behaviours of its animator, when it has them.
    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    engine::Coroutine WaitForHide();
    void OnHide();

    std::shared_ptr<NotificatorShowedActionBehaviour> _ShowedBehavior;
    std::shared_ptr<NotificatorHiddenActionBehaviour> _HiddenBehavior;
};

}  // namespace fox::ui
