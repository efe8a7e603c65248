#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/resources/IResourceLoaderService.h"
#include "engine/core/Ref.h"
#include "menu/arsenal/screen/SlotGroupDatasList.h"
#include "menu/arsenal/widgets/DeltaComputeUtil.h"
#include "menu/arsenal/widgets/ItemUiNodeController.h"
#include "menu/arsenal/widgets/ItemWidgetController.h"
#include "menu/arsenal/widgets/ItemWidgetProcessor.h"
#include "shared-logic/data/ItemEquip.h"
#include "shared-logic/data/SlotGroupType.h"
#include "ui/widgets/ItemSlotWidget.h"

namespace fox::menu {

// What one slot widget draws: its slot group, the previewed weapon's entry in the selected set (or
// none) and the slot's state at the weapon's level.
struct SlotProcessorData {
    SlotProcessorData(shared::protocol::SlotGroupType slotGroupType,
                      std::shared_ptr<shared::protocol::ItemEquip> itemEquip, SlotStateData slotStateData)
        : SlotGroupType(slotGroupType), ItemEquip(std::move(itemEquip)), SlotStateData(slotStateData) {}

    shared::protocol::SlotGroupType SlotGroupType = shared::protocol::SlotGroupType::None;
    std::shared_ptr<shared::protocol::ItemEquip> ItemEquip;
    menu::SlotStateData SlotStateData;
};

// Fills one upgrade slot of the previewed weapon: badge, frames, installed mark, availability, lock
// level, and a tap that opens the slot's upgrades or says why it cannot.
class ItemSlotWidgetProcessor final : public ItemWidgetProcessor<SlotProcessorData> {
public:
    ItemSlotWidgetProcessor(std::shared_ptr<matchnet::ClientContextDataGroup> clientData,
                            std::shared_ptr<core::SignalBus> signalBus,
                            std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                            ui::ItemSlotWidget* view)
        : ItemWidgetProcessor(std::move(clientData), std::move(signalBus), std::move(resourceLoader), view) {}

    void Process(const SlotProcessorData& datum) override;

private:
    // The inventory item installed in the slot; an id the inventory lacks counts as none.
    ItemPtr InstalledUpgrade(const SlotProcessorData& datum) const;
};

// The previewed weapon's row of upgrade slots below the item panel: shown while the weapon offers a
// slot at any level, one card node per slot widget made on its first draw.
class ItemSlotsController final : public ItemWidgetController {
public:
    ItemSlotsController(std::shared_ptr<core::Context> context, std::shared_ptr<core::SignalBus> signalBus,
                        std::shared_ptr<StateHandlerType> stateHandler,
                        std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                        ui::SlotsView* slotsView, std::shared_ptr<core::ILocalization> localization,
                        ItemDefinitionsById itemDefs);
    ~ItemSlotsController() override;

    void Dispose() override;
    const std::vector<engine::Ref<ui::ItemSlotWidget>>& Slots() const { return _Slots; }

protected:
    bool UpdateCondition() const override;
    void UpdateController() override;

private:
    using Node = ItemUiNodeController<SlotProcessorData>;

    void SetRowActive(bool active);
    // The slot progression of the weapon over all its levels, as its slot definitions list it.
    SlotGroupDatasList SlotProgressionOf(const shared::protocol::Item& item) const;

    std::map<const ui::ItemSlotWidget*, std::shared_ptr<Node>> _Controllers;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::vector<engine::Ref<ui::ItemSlotWidget>> _Slots;
    ItemDefinitionsById _ItemDefs;
    // The panels service keeps its callbacks for its life: they check this first.
    std::shared_ptr<int> _Alive = std::make_shared<int>(0);
};

}  // namespace fox::menu
