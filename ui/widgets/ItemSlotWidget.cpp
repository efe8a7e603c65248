/*
 * Applies an arsenal slot's state to its parts. Each Process method drives its own parts and none
 * needs another to have run first. A part left unassigned is skipped, so a slot may lack some of
 * them.
 */
#include "ui/widgets/ItemSlotWidget.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

void ItemSlotWidget::ProcessLevelCanvas(bool isLocked, int lockLevel) {
    if (auto* canvas = ItemLevelCanvasView.get()) canvas->SetActive(isLocked, kFadeDuration);
    // Written whether or not the slot is locked.
    if (auto* text = ItemLevelTextView.get()) text->set_Text(std::to_string(lockLevel));
}

void ItemSlotWidget::ProcessAddSlotView(const std::string& state) {
    if (auto* states = StatesContainer.get()) states->SetState(state);
}

void ItemSlotWidget::ProcessCheckView(bool isSlotFree) {
    // The check marks an occupied slot, hence the negation.
    if (auto* check = CheckView.get())
        if (auto* object = check->gameObject()) object->SetActive(!isSlotFree);
}

void ItemSlotWidget::ProcessCanvasGroupView(bool isSlotAvailable) {
    if (auto* group = CanvasGroup.get()) group->set_alpha(isSlotAvailable ? 1.0f : kUnavailableAlpha);
}

void ItemSlotWidget::ProcessSelectionFrame(bool isSelected) {
    if (auto* frame = SelectFrame.get()) frame->SetActive(isSelected, kFadeDuration);
}

void ItemSlotWidget::ProcessDeleteFrame(bool toBeDeleted) {
    if (auto* frame = DeleteFrame.get()) frame->SetActive(toBeDeleted, kFadeDuration);
}

shared::protocol::SlotGroupType ItemSlotWidget::GetSlotGroupType() const {
    auto* setup = SlotGroupTypeSetupView.get();
    // A slot without a tag view answers the same as one whose tag was left at its default.
    return setup ? setup->SlotGroupType() : shared::protocol::SlotGroupType::None;
}

void ItemSlotWidget::RemapReferences(const engine::ObjectRemap& remap) {
    // The base handles the references inherited from the card; a Ref field added to this class
    // needs its own line below or it is left out of the remap.
    ItemWidgetView::RemapReferences(remap);
    remap(ItemLevelCanvasView);
    remap(ItemLevelTextView);
    remap(AddSlotView);
    remap(StatesContainer);
    remap(CheckView);
    remap(CanvasGroup);
    remap(SlotGroupTypeSetupView);
    remap(DeleteFrame);
    remap(SelectFrame);
}

void SlotsView::SetActive(bool state) {
    if (auto* element = LayoutElement.get()) element->set_ignoreLayout(!state);
    // Alpha only makes the list invisible; ignoreLayout is what gives up its space.
    if (auto* group = CanvasGroup.get()) group->set_alpha(state ? 1.0f : 0.0f);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::SlotGroupTypeSetupView)
FOX_TYPE(fox::ui::AddSlotView)
FOX_TYPE(fox::ui::ItemSlotWidget)
FOX_TYPE(fox::ui::SlotsView)
FOX_TYPE(fox::ui::LeaguesButtonView)
