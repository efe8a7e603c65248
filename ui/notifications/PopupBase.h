#pragma once

#include <memory>

#include "core/di/DependencyTable.h"
#include "core/localization/ILocalization.h"
#include "core/signals/SignalBus.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "ui/notifications/GlobalNotificationSignal.h"

namespace fox::ui::GlobalNotification {

// The controller of a notification's content pop-up, on its template. A pooled pop-up is released
// (hidden and out of layout and input) instead of destroyed, and prepared again on its next use.
class PopupBase : public core::View {
    FOX_CLASS(PopupBase, "GlobalNotification.PopupBase", core::View)
    FOX_DEPENDENCIES(PopupBase, FOX_PROTECTED_DEPENDENCY(_SignalBus), FOX_PROTECTED_DEPENDENCY(_Localization))
public:
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<core::ILocalization> _Localization;
    engine::Ref<engine::LayoutElement> _LayoutElement;
    engine::Ref<engine::CanvasGroup> _CanvasGroup;

    virtual void SetParameters(const GlobalNotificationSignal& /*request*/) {}
    void Prepare() { SetShown(true); }
    void Release() { SetShown(false); }

    // The layout element and canvas group of its own object.
    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_LayoutElement);
        remap(_CanvasGroup);
    }

protected:
    // The global container fills the fields of the controller's own class and its bases; a service it
    // lacks stays empty. Once: the first of its creation and its first parameters does it.
    void InjectFromGlobalContainer();

private:
    void SetShown(bool shown);
    bool injected_ = false;
};

}  // namespace fox::ui::GlobalNotification
