#pragma once

#include "battle/hud/notifications/NotificationRecords.h"
#include "core/ui/CanvasGroupView.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "ui/views/TextView.h"
#include "ui/views/progress/SimpleProgressLine.h"

namespace fox::battle::hud {

// One layer of the notification panel: its group, caption, bar and background.
class NotificationRootView final : public core::View {
    FOX_CLASS(NotificationRootView, "GamePlay.Notification.NotificationRootView", core::View)
public:
    NotificationLayerType LayerType = NotificationLayerType::None;
    engine::Ref<core::CanvasGroupView> CanvasGroup;
    engine::Ref<ui::TextView> Text;
    engine::Ref<ui::SimpleProgressLine> ProgressLine;
    engine::Ref<engine::Image> ProgressLineImage;
    engine::Ref<engine::Image> BackgroundImage;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::View::RemapReferences(remap);
        remap(CanvasGroup);
        remap(Text);
        remap(ProgressLine);
        remap(ProgressLineImage);
        remap(BackgroundImage);
    }
};

// A layer's views as the controllers use them.
struct NotificationViewData {
    engine::Ref<core::CanvasGroupView> CanvasGroupView;
    engine::Ref<ui::TextView> TextView;
    engine::Ref<ui::SimpleProgressLine> ProgressLine;
    engine::Ref<engine::Image> ProgressLineImage;
    engine::Ref<engine::Image> BackgroundImage;

    static NotificationViewData Of(const NotificationRootView& view) {
        return {view.CanvasGroup, view.Text, view.ProgressLine, view.ProgressLineImage, view.BackgroundImage};
    }
    void SetActive(bool active, std::function<void()> onEnd = {}) const;
    void SetText(std::string text) const;
    // The bar's fill, set at once.
    void SetProgress(float value) const;
};

// The fade of a layer's group, s.
inline constexpr float kNotificationFade = 0.21f;

}  // namespace fox::battle::hud
