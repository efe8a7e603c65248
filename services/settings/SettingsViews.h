/*
 * Gives each settings control a type of its own and the key of its setting. The controllers search
 * the panel by that type and then pass Id() to the settings service: ToggleController reads the
 * value as a bool, ToggleGroupController as a 32-bit integer. A new control therefore needs its
 * own class here, its key, and a FOX_TYPE line in Types.cpp like the others.
 */
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Button.h"
#include "menu/scene/MenuSmallViews.h"
#include "ui/views/controls/FGToggleView.h"
#include "ui/views/controls/LevelToggle.h"

// The settings panel's controls, each bound to the user setting its Id names.
namespace fox::services::settings {

class AimAssistToggle final : public ui::FGToggleView {
    FOX_CLASS(AimAssistToggle, "AimAssistToggle", ui::FGToggleView)
public:
    // The key must match the settings service's spelling exactly: when no setting is found under
    // it, the controller returns early and the switch is left unbound.
    std::string Id() const override { return "AimAssistEnabled"; }
};
class DevToggle final : public ui::FGToggleView {
    FOX_CLASS(DevToggle, "DevToggle", ui::FGToggleView)
public:
    std::string Id() const override { return "DevEnabled"; }
};
class RagdollToggle final : public ui::FGToggleView {
    FOX_CLASS(RagdollToggle, "RagdollToggle", ui::FGToggleView)
public:
    std::string Id() const override { return "Ragdoll"; }
};
// Two switches over one setting.
class ShootByButtonToggle final : public ui::FGToggleView {
    FOX_CLASS(ShootByButtonToggle, "ShootByButtonToggle", ui::FGToggleView)
public:
    std::string Id() const override { return "ShootByButtonEnabled"; }
};
class AutoShootToggle final : public ui::FGToggleView {
    FOX_CLASS(AutoShootToggle, "AutoShootToggle", ui::FGToggleView)
public:
    // Deliberately the same key as ShootByButtonToggle, with the same bool shown on both: no
    // inversion happens in this class or in ToggleController.
    std::string Id() const override { return "ShootByButtonEnabled"; }
};
class AutoMeleeAttackToggle final : public ui::FGToggleView {
    FOX_CLASS(AutoMeleeAttackToggle, "AutoMeleeAttackToggle", ui::FGToggleView)
public:
    std::string Id() const override { return "AutoMeleeAttackEnabled"; }
};
class PurchaseConfirmationToggle final : public ui::FGToggleView {
    FOX_CLASS(PurchaseConfirmationToggle, "PurchaseConfirmationToggle", ui::FGToggleView)
public:
    std::string Id() const override { return "PurchaseConfirmation"; }
};
// Which level each stands for is set on the panel's toggles.
class FpsLevelToggle final : public ui::LevelToggle {
    FOX_CLASS(FpsLevelToggle, "FpsLevelToggle", ui::LevelToggle)
public:
    // A group reads the key from its first toggle and uses it for all of them, so the Id belongs
    // to the type while Level differs per toggle.
    std::string Id() const override { return "FPSLevel"; }
};
class GraphicsLevelToggle final : public ui::LevelToggle {
    FOX_CLASS(GraphicsLevelToggle, "GraphicsLevelToggle", ui::LevelToggle)
public:
    std::string Id() const override { return "GraphicsLevel"; }
};

// The promo code field: a touch on it and the send button.
class PromocodeInputView final : public menu::InputView {
    FOX_CLASS(PromocodeInputView, "PromocodeInputView", menu::InputView)
public:
    // The field carries its type's name, which is why the type is written with its menu::
    // qualifier.
    engine::Ref<menu::OnPointerClickEventProvider> OnPointerClickEventProvider;
    engine::Ref<engine::Button> SendPromocodeButton;

    // Every engine::Ref field added to this class needs its own remap call here, or the remap
    // never sees it.
    void RemapReferences(const engine::ObjectRemap& remap) override {
        // The base class passes on its own references; skipping this call would leave those out.
        menu::InputView::RemapReferences(remap);
        remap(OnPointerClickEventProvider);
        remap(SendPromocodeButton);
    }
};

}  // namespace fox::services::settings
