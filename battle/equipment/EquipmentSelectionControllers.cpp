/*
 * Builds the equipment panel's numbered set buttons and keeps their marks in step with the
 * player's data. The group controller reads the sets from the inventory, creates the buttons and
 * binds each set to the button showing its EquipmentId; the order matters, since binding searches
 * the buttons already made. A button keeps pointers to its set and to the shared
 * SelectedEquipmentData, so UpdateController can redraw from current data without binding again.
 * The UI controller turns clicks and item count signals into changes of that data and of the
 * buttons.
 */
#include "battle/equipment/EquipmentSelectionControllers.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"
#include "runtime/Format.h"

namespace fox::battle::equipment {

// The button starts in the unlocked state. The lock and unlock views are optional; only a missing
// main view throws.
EquipmentSelectionViewController::EquipmentSelectionViewController(EquipmentItemView* view,
                                                                   bool isDisplayDefaultSelected)
    : _View(view), _IsDisplayDefaultSelected(isDisplayDefaultSelected) {
    if (!view) throw std::runtime_error("There is no EquipmentItemView");
    if (auto* lock = view->GetView<EquipmentItemLockStateView>()) lock->SetActive(false, FadeTime);
    if (auto* unlock = view->GetView<EquipmentItemUnlockStateView>()) unlock->SetActive(true, FadeTime);
}

// Gives 0 when the view has no number button. BindSets also uses 0 for a set without
// EquipmentData.
std::int32_t EquipmentSelectionViewController::EquipmentId() const {
    auto* button = _View ? _View->GetView<SelectEquipmentButton>() : nullptr;
    return button ? button->Id() : 0;
}

void EquipmentSelectionViewController::SetData(
    std::shared_ptr<matchnet::protocol::EquipmentItemDataGroup> set,
    std::shared_ptr<matchnet::protocol::SelectedEquipmentData> selected) {
    _EquipmentItemDataGroup = std::move(set);
    _SelectedEquipment = std::move(selected);
}

// The frame is decided by comparing ids, not pointers, so two objects describing the same set
// count as equal. A button with no set bound to it shows neither mark.
void EquipmentSelectionViewController::UpdateController() {
    if (!_View) return;
    const auto* set = _EquipmentItemDataGroup.get();
    const bool isDefault = set && set->DefaultSelectedData && set->DefaultSelectedData->IsDefaultSelected;
    if (auto* mark = _View->GetView<DefaultSelectedView>())
        mark->SetActive(_IsDisplayDefaultSelected && isDefault, FadeTime);
    const auto& chosen = _SelectedEquipment ? _SelectedEquipment->EquipmentItemDataGroup() : nullptr;
    const bool isSelected = set && set->EquipmentData && chosen && chosen->EquipmentData &&
                            chosen->EquipmentData->EquipmentId == set->EquipmentData->EquipmentId;
    if (auto* frame = _View->GetView<SelectFrameView>()) frame->SetActive(isSelected, FadeTime);
}

EquipmentSelectionDataGroupViewController::EquipmentSelectionDataGroupViewController(
    const std::shared_ptr<shared::protocol::IDataGroup>& data, std::shared_ptr<core::ILogger> logger,
    core::ViewsContainer* panel, core::IResourceLoaderService* resources,
    std::shared_ptr<core::SignalBus> clicks)
    : DataGroupController(data, std::move(logger)), clicks_(std::move(clicks)) {
    auto* host = panel ? panel->GetView<EquipmentItemsHostView>() : nullptr;
    if (!host) throw std::runtime_error("There is no EquipmentItemsHostView");
    _EquipmentHost = engine::Ref<EquipmentItemsHostView>(host);
    _EquipmentItemPrefab =
        resources ? resources->LoadGenericResourceAsset(EquipmentItemView::Asset) : nullptr;
    ReadSets();
    // The numbers must cover the ids of the sets: three sets give buttons 1, 2 and 3, so a set
    // with id 7 would find no button and BindSets would throw.
    CreateButtons(1, static_cast<std::int32_t>(EquipmentItemDataGroups.size()));
    BindSets();
}

// Rebuilds the list from scratch. Null items and items that carry no equipment set are skipped,
// and without an inventory the list ends up empty.
void EquipmentSelectionDataGroupViewController::ReadSets() {
    EquipmentItemDataGroups.clear();
    const auto* shared = Data ? Data->InventorySharedData.get() : nullptr;
    if (!shared || !shared->Inventory) return;
    for (const auto& item : shared->Inventory->Items())
        if (auto set = item ? item->GetDataGroup<matchnet::protocol::EquipmentItemDataGroup>() : nullptr)
            EquipmentItemDataGroups.push_back(std::move(set));
}

// Both ends are included, and nothing is created when from is greater than to. A missing prefab
// leaves the view null, which makes the button's constructor throw; with no sets the loop does not
// run and the missing prefab goes unnoticed.
void EquipmentSelectionDataGroupViewController::CreateButtons(std::int32_t from, std::int32_t to) {
    for (std::int32_t n = from; n <= to; ++n) {
        EquipmentItemView* view =
            _EquipmentItemPrefab
                ? engine::Object::Instantiate(_EquipmentItemPrefab, _EquipmentHost->transform())
                : nullptr;
        if (view) {
            _EquipmentHost->AddView(view);
            if (auto* button = view->GetView<SelectEquipmentButton>()) {
                button->SetEquipmentButtonIdSetId(n);
                button->SetSignalBus(clicks_);
            }
            if (auto* text = view->GetView<EquipmentIndexTextView>()) text->Text = std::to_string(n);
        }
        _EquipmentSelectionViewControllers.push_back(
            std::make_unique<EquipmentSelectionViewController>(view, true));
    }
}

void EquipmentSelectionDataGroupViewController::BindSets() {
    for (const auto& set : EquipmentItemDataGroups) {
        const std::int32_t id = set->EquipmentData ? set->EquipmentData->EquipmentId : 0;
        EquipmentSelectionViewController* found = nullptr;
        // The search has no early exit: if two buttons show the same id, the last one is bound.
        for (const auto& button : _EquipmentSelectionViewControllers)
            if (button->EquipmentId() == id) found = button.get();
        if (!found)
            throw std::runtime_error(
                rt::Format("Cant get equipment selection controller for equipment id: {0}", id));
        found->SetData(set, Data->SelectedEquipmentSharedData);
    }
}

void EquipmentSelectionDataGroupViewController::UpdateController() {
    for (const auto& button : _EquipmentSelectionViewControllers) button->UpdateController();
}

// The old count must be taken before ReadSets replaces the list. With 3 sets and an amount of 2,
// buttons 4 and 5 are made. The inventory must already hold the new sets if they are to be bound
// here.
void EquipmentSelectionDataGroupViewController::Add(std::int32_t amount) {
    const auto before = static_cast<std::int32_t>(EquipmentItemDataGroups.size());
    ReadSets();
    CreateButtons(before + 1, before + amount);
    BindSets();
}

EquipmentSelectionUIController::EquipmentSelectionUIController(
    std::shared_ptr<EquipmentSelectionDataGroup> data, std::shared_ptr<core::SignalBus> bus,
    core::IResourceLoaderService* resources, core::ViewsContainer* panel,
    std::shared_ptr<core::ILogger> logger)
    : _DataGroup(std::move(data)) {
    if (!_DataGroup) throw std::runtime_error("Cant get EquipmentSelectionDataGroup");
    _DataGroupController = std::make_shared<EquipmentSelectionDataGroupViewController>(
        _DataGroup, std::move(logger), panel, resources, std::move(bus));
}

// A click on the selected set is only logged. An id that none of the listed sets has is logged as
// an error and leaves the selection alone.
void EquipmentSelectionUIController::OnSelectEquipmentClick(const SelectEquipmentClickSignal& signal) {
    auto& selected = _DataGroup->SelectedEquipmentSharedData;
    const auto& current = selected ? selected->EquipmentItemDataGroup() : nullptr;
    if (current && current->EquipmentData && current->EquipmentData->EquipmentId == signal.Id) {
        core::ConsoleLog::Log("This equipment is already selected!");
        return;
    }
    for (const auto& set : _DataGroupController->EquipmentItemDataGroups)
        if (set->EquipmentData && set->EquipmentData->EquipmentId == signal.Id) {
            if (!selected) selected = std::make_shared<matchnet::protocol::SelectedEquipmentData>();
            // The object is changed in place, so buttons bound to it show the new choice at the
            // UpdateController call below.
            selected->SetEquipmentItemDataGroup(set);
            core::ConsoleLog::Log(rt::Format("Equipment with id: {0} selected", signal.Id));
            _DataGroupController->UpdateController();
            return;
        }
    core::ConsoleLog::LogError(rt::Format("There is no equipment with id: {0}", signal.Id));
}

// Reads nothing from the signal: the marks are redrawn from the sets' current default flags and
// the current selection.
void EquipmentSelectionUIController::OnDefaultEquipmentClick(const DefaultEquipmentClickSignal&) {
    _DataGroupController->UpdateController();
}

void EquipmentSelectionUIController::OnChangeItemCount(
    const shared::ChangeItemCountSharedLogicSignal& signal) {
    // Id is tested for presence before it is compared. Changes to other items are ignored, and
    // Amount is taken as the number of new sets.
    if (signal.Id && *signal.Id == "EQUIPMENT_BOX") _DataGroupController->Add(signal.Amount);
}

}  // namespace fox::battle::equipment

FOX_TYPE(fox::battle::equipment::EquipmentSelectionDataGroup)
FOX_TYPE(fox::battle::equipment::EquipmentSelectionDataGroupViewController)
