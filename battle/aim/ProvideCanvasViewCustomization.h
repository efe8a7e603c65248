#pragma once

#include <memory>

#include "core/ui/CanvasGroupView.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "runtime/ScopedSubscription.h"
#include "ui/customization/CustomizableUIElement.h"

namespace fox::battle::aim {

// Gives a fading element of the battle interface the player's transparency for it: the fade-in ends at
// the layout's transparency rather than at the group's authored alpha.
class ProvideCanvasViewCustomization final : public core::View {
    FOX_CLASS(ProvideCanvasViewCustomization, "GamePlay.UI.ProvideCanvasViewCustomization", core::View)
public:
    engine::Ref<core::CanvasGroupView> _CanvasGroupView;
    engine::Ref<ui::CustomizableUIElement> _CustomizableUIElement;

    ProvideCanvasViewCustomization() = default;
    // A copy (a prefab's instance) listens to its own element once its references are its own.
    ProvideCanvasViewCustomization(const ProvideCanvasViewCustomization& other)
        : core::View(other),
          _CanvasGroupView(other._CanvasGroupView),
          _CustomizableUIElement(other._CustomizableUIElement) {}
    ProvideCanvasViewCustomization& operator=(const ProvideCanvasViewCustomization&) = delete;

    // The view and the element on the same object, where not set.
    void OnValidate() override;
    void Awake() override;
    void OnDestroy() override {
        dataChanged_.Reset();
        listening_ = false;
    }
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void Listen();
    void OnDataChanged(const std::shared_ptr<ui::CustomizableUIElement::ElementData>& data);

    bool listening_ = false;
    rt::ScopedSubscription dataChanged_;  // last: it ends before what it uses
};

}  // namespace fox::battle::aim
