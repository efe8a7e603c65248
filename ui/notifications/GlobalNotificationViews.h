#pragma once

#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "runtime/Event.h"
#include "runtime/ScopedSubscription.h"
#include "ui/signals/ButtonView.h"
#include "ui/views/ImageView.h"
#include "ui/views/StandardTextView.h"

// The fixed parts of the modal notification's window; each is found by its type inside the window.
namespace fox::ui {

class GlobalNotificationHeaderView final : public StandardTextView {
    FOX_CLASS(GlobalNotificationHeaderView, "GlobalNotificationHeaderView", StandardTextView)
};
class GlobalNotificationSubHeaderView final : public StandardTextView {
    FOX_CLASS(GlobalNotificationSubHeaderView, "GlobalNotificationSubHeaderView", StandardTextView)
};
class GlobalNotificationLabelView final : public StandardTextView {
    FOX_CLASS(GlobalNotificationLabelView, "GlobalNotificationLabelView", StandardTextView)
};
// Its image takes the style's colour.
class GlobalNotificationContentBackgroundView final : public ImageView {
    FOX_CLASS(GlobalNotificationContentBackgroundView, "GlobalNotificationContentBackgroundView", ImageView)
};
// The parent of the content pop-up.
class GlobalNotificationContentView final : public core::View {
    FOX_CLASS(GlobalNotificationContentView, "GlobalNotificationContentView", core::View)
};
class GlobalNotificationFooterView final : public core::View {
    FOX_CLASS(GlobalNotificationFooterView, "GlobalNotificationFooterView", core::View)
};
class GlobalNotificationCloseView final : public ButtonView {
    FOX_CLASS(GlobalNotificationCloseView, "GlobalNotificationCloseView", ButtonView)
};

// The row of buttons with its two arrow images.
class GlobalNotificationButtonsView final : public core::View {
    FOX_CLASS(GlobalNotificationButtonsView, "GlobalNotificationButtonsView", core::View)
public:
    engine::Ref<engine::Image> LeftArrowImage;
    engine::Ref<engine::Image> RightArrowImage;

    void SetArrows(bool value);
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(LeftArrowImage);
        remap(RightArrowImage);
    }
};

// The purchase-confirmation switch: tells each new value of its switch.
class GlobalNotificationRemindView final : public core::View {
    FOX_CLASS(GlobalNotificationRemindView, "GlobalNotificationRemindView", core::View)
public:
    engine::Ref<engine::Toggle> _Toggle;
    rt::Event<bool> OnValueSelected;

    void SetToggleState(bool state);
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Toggle); }

private:
    void Listen();

    rt::ScopedSubscription toggleLink_;
};

namespace GamePlay {

// The window of a global notification panel.
class GlobalNotificationView final : public core::ViewsContainer {
    FOX_CLASS(GlobalNotificationView, "GamePlay.Spawn.GlobalNotificationView", core::ViewsContainer)
};
// Where a notification's buttons are made.
class GlobalNotificationButtonsContainer final : public core::View {
    FOX_CLASS(GlobalNotificationButtonsContainer, "GamePlay.Spawn.GlobalNotificationButtonsContainer",
              core::View)
};

}  // namespace GamePlay
}  // namespace fox::ui
