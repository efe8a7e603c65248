#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/resources/ResourceAsset.h"
#include "core/signals/SignalBus.h"
#include "core/ui/CanvasGroupView.h"
#include "core/ui/Panel.h"
#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "ui/signals/ButtonSignalSource.h"

// The equipment selection panel's views: one item view per equipment set under the panel's host.
namespace fox::battle::equipment {

// A set button was clicked.
struct SelectEquipmentClickSignal {
    FOX_STRUCT(SelectEquipmentClickSignal, "GamePlay.Equipment.SelectEquipmentClickSignal")
    std::int32_t Id = 0;
};

// The default set was changed in the menu.
struct DefaultEquipmentClickSignal {
    FOX_STRUCT(DefaultEquipmentClickSignal, "GamePlay.Items.DefaultEquipmentClickSignal")
};

// A set's button: fires its id on the bus it is given.
class SelectEquipmentButton final : public ui::ButtonSignalSource<SelectEquipmentClickSignal> {
    FOX_CLASS(SelectEquipmentButton, "GamePlay.Equipment.SelectEquipmentButton",
              ui::ButtonSignalSource<SelectEquipmentClickSignal>)
public:
    std::int32_t Id() const { return _Id; }
    void SetEquipmentButtonIdSetId(std::int32_t id) { _Id = id; }
    void SetSignalBus(std::shared_ptr<core::SignalBus> bus) { _SignalBus = std::move(bus); }
    void Click() {
        if (_SignalBus) _SignalBus->FireSignal(Signal());
    }
    SelectEquipmentClickSignal Signal() const override { return SelectEquipmentClickSignal{_Id}; }

private:
    std::int32_t _Id = 0;
};

// The set's number as shown.
class EquipmentIndexTextView final : public core::View {
    FOX_CLASS(EquipmentIndexTextView, "GamePlay.Equipment.EquipmentIndexTextView", core::View)
public:
    std::string Text;
};

class EquipmentItemLockStateView final : public core::CanvasGroupView {
    FOX_CLASS(EquipmentItemLockStateView, "GamePlay.Equipment.EquipmentItemLockStateView",
              core::CanvasGroupView)
};

class EquipmentItemUnlockStateView final : public core::CanvasGroupView {
    FOX_CLASS(EquipmentItemUnlockStateView, "GamePlay.Equipment.EquipmentItemUnlockStateView",
              core::CanvasGroupView)
};

// The mark on the default set.
class DefaultSelectedView final : public core::CanvasGroupView {
    FOX_CLASS(DefaultSelectedView, "GamePlay.Equipment.DefaultSelectedView", core::CanvasGroupView)
};

// The frame on the selected set.
class SelectFrameView final : public core::CanvasGroupView {
    FOX_CLASS(SelectFrameView, "GamePlay.Equipment.SelectFrameView", core::CanvasGroupView)
};

// One set's button with its number, lock states and marks.
class EquipmentItemView final : public core::ViewsContainer {
    FOX_CLASS(EquipmentItemView, "GamePlay.Equipment.EquipmentItemView", core::ViewsContainer)
public:
    // The template every button is made from.
    static inline const core::GenericResourceAsset<EquipmentItemView> Asset{"Prefabs/UI/Equipment/",
                                                                            "EquipmentItemView"};
};

// Where the buttons go.
class EquipmentItemsHostView final : public core::ViewsContainer {
    FOX_CLASS(EquipmentItemsHostView, "GamePlay.Equipment.EquipmentItemsHostView", core::ViewsContainer)
};

// The battle's equipment selection panel.
class EquipmentSelectionPanel final : public core::Panel {
    FOX_CLASS(EquipmentSelectionPanel, "GamePlay.Equipment.EquipmentSelectionPanel", core::Panel)
};

}  // namespace fox::battle::equipment
