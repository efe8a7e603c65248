/*
 * Declares the parts of an arsenal slot, the slot itself and the list that holds slots.
 * ItemSlotWidget extends the item card with references to its parts, and callers set its state
 * through the Process methods. AddSlotView supplies state names, while the widget's
 * StatesContainer is what receives a name. Classes that add references extend RemapReferences to
 * cover them.
 */
#pragma once

#include <string>

#include "core/ui/CanvasGroupView.h"
#include "core/ui/StatesContainer.h"
#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "shared-logic/data/SlotGroupType.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/views/WidgetViews.h"
#include "ui/widgets/ItemWidgetView.h"

namespace fox::ui {

// Tags an arsenal slot with the upgrade group it holds.
class SlotGroupTypeSetupView final : public core::View {
    FOX_CLASS(SlotGroupTypeSetupView, "SlotGroupTypeSetupView", core::View)
public:
    shared::protocol::SlotGroupType SlotGroupType() const { return _SlotGroupType; }

    // Stays None until it is set, which is also what GetSlotGroupType reports for a widget with no
    // tag view.
    shared::protocol::SlotGroupType _SlotGroupType = shared::protocol::SlotGroupType::None;
};

// The add-slot part of a slot widget; its states are named here.
class AddSlotView final : public core::CanvasGroupView {
    FOX_CLASS(AddSlotView, "AddSlotView", core::CanvasGroupView)
public:
    // Plain strings because StatesContainer::SetState takes a state by name; the text has to match
    // a state set up in the container.
    static constexpr const char* SlotIsFree = "SlotIsFree";
    static constexpr const char* SlotIsAvailable = "SlotIsAvailable";
    static constexpr const char* SlotIsUnavailable = "SlotIsUnavailable";
    static constexpr const char* SkinIsAvailable = "SkinIsAvailable";
    static constexpr const char* SkinIsUnavailable = "SkinIsUnavailable";
};

// One upgrade or equipment slot of the arsenal.
class ItemSlotWidget : public ItemWidgetView {
    FOX_CLASS(ItemSlotWidget, "ItemSlotWidget", ItemWidgetView)
public:
    // Shared by the level canvas, the selection frame and the delete frame, so all three are given
    // the same duration.
    static constexpr float kFadeDuration = 0.21f;
    static constexpr float kUnavailableAlpha = 0.12f;

    // The ui:: prefix is needed because the field shares its type's name, which inside the class
    // would otherwise refer to the field.
    engine::Ref<ui::ItemLevelCanvasView> ItemLevelCanvasView;
    engine::Ref<ui::ItemLevelTextView> ItemLevelTextView;
    engine::Ref<ui::AddSlotView> AddSlotView;
    engine::Ref<core::StatesContainer> StatesContainer;
    engine::Ref<ui::CheckView> CheckView;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<ui::SlotGroupTypeSetupView> SlotGroupTypeSetupView;
    // The two frames are canvas group views so that they can fade, unlike CheckView, whose object
    // is switched at once.
    engine::Ref<core::CanvasGroupView> DeleteFrame;
    engine::Ref<core::CanvasGroupView> SelectFrame;

    void ProcessLevelCanvas(bool isLocked, int lockLevel);
    void ProcessAddSlotView(const std::string& state);
    void ProcessCheckView(bool isSlotFree);
    // An unavailable slot stays visible, dimmed.
    void ProcessCanvasGroupView(bool isSlotAvailable);
    void ProcessSelectionFrame(bool isSelected);
    void ProcessDeleteFrame(bool toBeDeleted);
    shared::protocol::SlotGroupType GetSlotGroupType() const;

    void RemapReferences(const engine::ObjectRemap& remap) override;
};

// A list of slots that leaves the layout while inactive.
class SlotsView final : public core::ViewsContainer {
    FOX_CLASS(SlotsView, "SlotsView", core::ViewsContainer)
public:
    engine::Ref<engine::LayoutElement> LayoutElement;
    engine::Ref<engine::CanvasGroup> CanvasGroup;

    // Leaves the list's own game object alone in both states; only layout and opacity change.
    void SetActive(bool state);
    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::ViewsContainer::RemapReferences(remap);
        remap(LayoutElement);
        remap(CanvasGroup);
    }
};

// The leagues button of the menu.
class LeaguesButtonView final : public ButtonStatesView {
    FOX_CLASS(LeaguesButtonView, "LeaguesButtonView", ButtonStatesView)
};

}  // namespace fox::ui
