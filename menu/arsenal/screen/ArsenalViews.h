#pragma once

#include "core/di/MenuContainer.h"
#include "core/scenes/SceneSceneObject.h"
#include "core/ui/Panel.h"
#include "core/ui/ViewsContainer.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Text.h"
#include "ui/interpolators/UIInterpolatorDriver.h"
#include "ui/views/StandardTextView.h"
#include "ui/widgets/ItemWidgetView.h"

namespace fox::menu {

// The panel of the button that opens the arsenal.
class ArsenalButtonPanel final : public core::Panel {
    FOX_CLASS(ArsenalButtonPanel, "ArsenalButtonPanel", core::Panel)
};

// The button that opens the arsenal.
class ArsenalButtonView final : public ui::ButtonStatesView {
    FOX_CLASS(ArsenalButtonView, "ArsenalButtonView", ui::ButtonStatesView)
};

// The header text of the shared panel.
class HeaderStandardTextView final : public ui::StandardTextView {
    FOX_CLASS(HeaderStandardTextView, "HeaderStandardTextView", ui::StandardTextView)
};

// One stat row: its name and its value.
class StatView final : public core::ViewsContainer {
    FOX_CLASS(StatView, "StatView", core::ViewsContainer)
public:
    engine::Ref<engine::Text> StatName;
    engine::Ref<engine::Text> StatValueUIView;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::ViewsContainer::RemapReferences(remap);
        remap(StatName);
        remap(StatValueUIView);
    }
};

// Slides the arsenal's left panel, and its bottom panel while the upgrade panel takes part in the
// layout.
class EquipItemPanelInterpolatorView final : public core::ViewsContainer {
    FOX_CLASS(EquipItemPanelInterpolatorView, "EquipItemPanelInterpolatorView", core::ViewsContainer)
public:
    engine::Ref<ui::UIInterpolatorDriver> _LeftPanelDriver;
    engine::Ref<ui::UIInterpolatorDriver> _BottomPanelDriver;
    engine::Ref<engine::GameObject> _UpgradePanel;

    // 1 slides the panels in, 0 out.
    void SetTargetFraction(int fraction);

    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::ViewsContainer::RemapReferences(remap);
        remap(_LeftPanelDriver);
        remap(_BottomPanelDriver);
        remap(_UpgradePanel);
    }
};

// The upgrade-process scene's animator holder, which the menu's services receive from the menu
// container once the scene has loaded.
class UpgradeProcessView final : public core::SceneGameObject<core::MenuContainer> {
    FOX_CLASS(UpgradeProcessView, "UpgradeProcessView", core::SceneGameObject<core::MenuContainer>)
public:
    engine::Ref<engine::Animator> _Animator;

    engine::Animator* Animator() const { return _Animator.get(); }

    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Animator); }
};

}  // namespace fox::menu
