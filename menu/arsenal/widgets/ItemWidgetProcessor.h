#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/resources/IResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/ItemEquip.h"
#include "shared-logic/definitions/records/ItemIconDef.h"
#include "shared-logic/definitions/records/ItemMaxLevelDef.h"
#include "shared-logic/definitions/records/ItemVisualNameDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "ui/widgets/ItemWidgetView.h"

namespace fox::menu {

// Fills one pooled item card from the client data: rarity, count, frames, equipped mark, rating, name,
// cards progress, level, lock and price, icon and click. Holds nothing beyond its constructor's inputs;
// every Process redraws the whole card and replaces its click listener.
class ItemWidgetProcessorBase {
public:
    using ItemPtr = std::shared_ptr<shared::protocol::Item>;
    using EquipPtr = std::shared_ptr<shared::protocol::ItemEquip>;
    // What a click fires on a bus; empty for none.
    using ClickSignal = std::function<void(core::SignalBus&)>;

    virtual ~ItemWidgetProcessorBase() = default;
    ItemWidgetProcessorBase(const ItemWidgetProcessorBase&) = delete;
    ItemWidgetProcessorBase& operator=(const ItemWidgetProcessorBase&) = delete;

    ui::ItemWidgetView* View() const { return _View.get(); }

protected:
    // The view is kept only when the container is an item card.
    ItemWidgetProcessorBase(std::shared_ptr<matchnet::ClientContextDataGroup> clientData,
                            std::shared_ptr<core::SignalBus> signalBus,
                            std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                            core::ViewsContainer* view);

    // By the item's group: consumable, weapon, then the body slots (helmet 0, legs 2, body 1).
    virtual ClickSignal GetClickSignal(const ItemPtr& item);
    virtual bool IsViewSelected(const ItemPtr& item);
    virtual bool IsViewLocked(const ItemPtr& item);
    virtual bool IsProgressActive(const ItemPtr& item);
    virtual bool IsItemEquipped(const EquipPtr& itemEquip, const ItemPtr& item);
    virtual bool IsLockedByClientLevel(const ItemPtr& item, std::int32_t& lockedLevel);
    virtual ItemPtr GetPreviewedItem();
    virtual void ProcessCount(const ItemPtr& item);
    virtual void ProcessIcon(const shared::ItemIconDef* iconDef);
    virtual void ProcessIconRender(const ItemPtr& item, std::function<void()> onRenderEnd);
    virtual void ProcessItemName(const shared::ItemVisualNameDef* visualNameDef);
    virtual void ProcessSelectionFrame(const ItemPtr& item);
    virtual void ProcessSelectionFrame(bool isSelected);
    virtual void ProcessDeleteFrame(bool toBeDeleted);
    virtual void ProcessLevel(const ItemPtr& item, const shared::ItemMaxLevelDef* maxLevelDef,
                              bool isBottomPosition);

    void ProcessLock(const ItemPtr& item);
    void ProcessLock(bool isLocked);
    void ProcessEquip(const EquipPtr& itemEquip, const ItemPtr& item);
    // Drops the card's click listeners and gives it this one.
    void SetClick(std::function<void()> onClick);
    // Fires the click's signal; none is the bus's "Signal is null!".
    void FireClick(const ClickSignal& signal);
    // Tied to this processor: false once it is gone (answers that come later check it).
    std::weak_ptr<int> AliveToken() const { return _Alive; }

    std::shared_ptr<matchnet::ClientContextDataGroup> ClientData;
    std::shared_ptr<core::SignalBus> SignalBus;
    std::shared_ptr<core::IResourceLoaderService> ResourceLoader;

private:
    engine::Ref<ui::ItemWidgetView> _View;
    std::shared_ptr<int> _Alive = std::make_shared<int>(0);
};

// A processor of one kind of datum (a definition group, an inventory item, a slot record).
template <class TDatum>
class ItemWidgetProcessor : public ItemWidgetProcessorBase {
public:
    virtual void Process(const TDatum& datum) = 0;

protected:
    using ItemWidgetProcessorBase::ItemWidgetProcessorBase;
};

// The definition of kind T among an item's definitions, or null.
template <class T>
std::shared_ptr<T> ItemDefinition(const shared::protocol::Item* item) {
    return item ? shared::inventory::DefinitionOf<T>(*item) : nullptr;
}
// Whether the item's group array holds the entry.
bool ItemGroupHas(const shared::protocol::Item* item, const std::string& entry);

}  // namespace fox::menu
