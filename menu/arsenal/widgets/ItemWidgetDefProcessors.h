/*
 * Declares the processors that fill arsenal cards, one for each kind of card.
 * ItemWidgetDefProcessor runs the whole fill, and its subclasses answer questions such as which
 * item is previewed, whether progress counts and which state names to use. Weapons and consumables
 * share a middle class, while body parts and upgrades derive directly because they have previews
 * of their own. ItemWidgetItemProcessor stands beside this family and takes an inventory item
 * instead of a definition group.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "menu/arsenal/screen/ItemDefGroup.h"
#include "menu/arsenal/widgets/ItemWidgetProcessor.h"

namespace fox::menu {

// Fills a card from an item's definition group: the inventory item of the group's name with its lock,
// cards, price, level, icon and a click that marks the clicked and the previously previewed cards.
class ItemWidgetDefProcessor : public ItemWidgetProcessor<std::shared_ptr<ItemDefGroup>> {
public:
    // State of the lock view when the client's level is too low. It is tested before the card
    // counts, and unlike the names below it cannot be overridden.
    const std::string LockedByLevel = "LockedByLevel";

    // Logs and leaves the card unchanged when the group is null or its name is not in the
    // inventory.
    void Process(const std::shared_ptr<ItemDefGroup>& defGroup) override;

protected:
    using ItemWidgetProcessor::ItemWidgetProcessor;

    // Used twice by Process, for the lock view and for the data view, so an override must name a
    // state that both containers know.
    virtual std::string ReadyForUnlock() const { return "ReadyForUnlock"; }
    // For the data view only, when the cards do not suffice and the item is not locked.
    virtual std::string IsNotEnoughGlobalState() const { return "Locked"; }
    // For the lock view only, when the cards do not suffice and no level lock applies.
    virtual std::string IsNotEnoughForLockState() const { return "LockedByCards"; }
    // Gives the equip entry that decides the equipped mark and the upgrades list; null means
    // neither is available.
    virtual EquipPtr GetEquipItem(const ItemPtr& item);
    // Receives the container of the lock view's active state, which may be null.
    virtual void ProcessLevelView(core::ViewsContainer* view, bool isLocked, std::int32_t lockedLevel);
    // The counts written into the card's cards texts; none where progress does not apply.
    virtual void ProcessCardsAndProgress(const ItemPtr& inventoryItem, const ItemPtr& cardItem, bool isLocked,
                                         bool isProgressActive, std::optional<std::int32_t>& currentCount,
                                         std::optional<std::int32_t>& unlockCount);

private:
    // Not virtual: subclasses share the same price rule, and a card without a currency is skipped
    // inside.
    void ProcessPrice(const ItemPtr& item);
};

// The weapons' and consumables' base: selected when previewed, equipped by the set's mark.
class StandardItemWidgetDefProcessor : public ItemWidgetDefProcessor {
protected:
    using ItemWidgetDefProcessor::ItemWidgetDefProcessor;
    // The previewed item comes from GetPreviewedItem, so a subclass that changes the preview
    // changes the selection as well.
    bool IsViewSelected(const ItemPtr& item) override;
    bool IsProgressActive(const ItemPtr& item) override;
    // Equipped needs both an entry in the selected set and its IsEquipped mark; an entry alone is
    // not enough.
    bool IsItemEquipped(const EquipPtr& itemEquip, const ItemPtr& item) override;
    // Empty on purpose of the override: the picture comes from ProcessIconRender, and a sprite
    // from the definition must not be written over it.
    void ProcessIcon(const shared::ItemIconDef*) override {}
};

// Differs from the middle class only in the progress rule: a weapon at level 10 of 10 still counts
// cards, while the inherited rule stops at 9.
class WeaponItemWidgetDefProcessor final : public StandardItemWidgetDefProcessor {
public:
    WeaponItemWidgetDefProcessor(std::shared_ptr<matchnet::ClientContextDataGroup> clientData,
                                 std::shared_ptr<core::SignalBus> signalBus,
                                 std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                                 core::ViewsContainer* view)
        : StandardItemWidgetDefProcessor(std::move(clientData), std::move(signalBus),
                                         std::move(resourceLoader), view) {}

protected:
    // A weapon at its last level still counts its cards.
    bool IsProgressActive(const ItemPtr& item) override;
};

// Has no card progress, so both counts are normally missing and compare as 0 >= 0; the card then
// takes the ready state under its own name.
class ConsumableItemWidgetDefProcessor final : public StandardItemWidgetDefProcessor {
public:
    ConsumableItemWidgetDefProcessor(std::shared_ptr<matchnet::ClientContextDataGroup> clientData,
                                     std::shared_ptr<core::SignalBus> signalBus,
                                     std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                                     core::ViewsContainer* view)
        : StandardItemWidgetDefProcessor(std::move(clientData), std::move(signalBus),
                                         std::move(resourceLoader), view) {}

protected:
    // Replaces the level rule completely, so upgrade definitions and levels are not looked at.
    bool IsProgressActive(const ItemPtr&) override { return false; }
    // Reaches both the lock view and the data view, as Process asks this one method for either.
    std::string ReadyForUnlock() const override { return "UnlockedConsumable"; }
};

// Has its own preview and click signal and compares items by numeric id. Like weapons, body parts
// keep counting cards at their last level.
class BodyPartWidgetDefProcessor final : public ItemWidgetDefProcessor {
public:
    BodyPartWidgetDefProcessor(std::shared_ptr<matchnet::ClientContextDataGroup> clientData,
                               std::shared_ptr<core::SignalBus> signalBus,
                               std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                               core::ViewsContainer* view)
        : ItemWidgetDefProcessor(std::move(clientData), std::move(signalBus), std::move(resourceLoader),
                                 view) {}

protected:
    ClickSignal GetClickSignal(const ItemPtr& item) override;
    ItemPtr GetPreviewedItem() override;
    bool IsViewSelected(const ItemPtr& item) override;
    bool IsProgressActive(const ItemPtr& item) override;
    bool IsItemEquipped(const EquipPtr& itemEquip, const ItemPtr& item) override;
    // Empty for the same reason as on weapon cards: the rendered icon is the one to show.
    void ProcessIcon(const shared::ItemIconDef*) override {}
};

// A weapon upgrade's card for the previewed weapon: its card count, no level, equipped when installed
// on the weapon in any slot.
class UpgradeWidgetDefProcessor final : public ItemWidgetDefProcessor {
public:
    UpgradeWidgetDefProcessor(std::shared_ptr<matchnet::ClientContextDataGroup> clientData,
                              std::shared_ptr<core::SignalBus> signalBus,
                              std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                              core::ViewsContainer* view)
        : ItemWidgetDefProcessor(std::move(clientData), std::move(signalBus), std::move(resourceLoader),
                                 view) {}

protected:
    // Replaces the data view's name only; the lock view still uses the inherited "LockedByCards"
    // when cards are short.
    std::string IsNotEnoughGlobalState() const override { return "UpgradeIsLocked"; }
    std::string ReadyForUnlock() const override { return "ReadyForUnlockUpgrade"; }
    // Hides the weapon preview of the base class, which the methods here reach by a qualified
    // call.
    ItemPtr GetPreviewedItem() override;
    bool IsViewSelected(const ItemPtr& item) override;
    EquipPtr GetEquipItem(const ItemPtr& item) override;
    bool IsItemEquipped(const EquipPtr& itemEquip, const ItemPtr& item) override;
    // Upgrade cards ignore unlock data, so the lock overlay fades out and the data view's state
    // rests on the card counts alone.
    bool IsViewLocked(const ItemPtr&) override { return false; }
    bool IsProgressActive(const ItemPtr& item) override;
    void ProcessCount(const ItemPtr& item) override;
    void ProcessCardsAndProgress(const ItemPtr& inventoryItem, const ItemPtr& cardItem, bool isLocked,
                                 bool isProgressActive, std::optional<std::int32_t>& currentCount,
                                 std::optional<std::int32_t>& unlockCount) override;
    void ProcessLevel(const ItemPtr& item, const shared::ItemMaxLevelDef* maxLevelDef,
                      bool isBottomPosition) override;
    // Empty, because an upgrade card shows no level number, not even in the lock view's active
    // state.
    void ProcessLevelView(core::ViewsContainer*, bool, std::int32_t) override {}
    ClickSignal GetClickSignal(const ItemPtr& item) override;

private:
    // Shared by the count and the progress step, so both read the same card item; null when there
    // is none.
    ItemPtr CardItemOf(const ItemPtr& upgrade) const;
};

// Fills a card from an inventory item (the equipped-item nodes).
class ItemWidgetItemProcessor final : public ItemWidgetProcessor<std::shared_ptr<shared::protocol::Item>> {
public:
    ItemWidgetItemProcessor(std::shared_ptr<matchnet::ClientContextDataGroup> clientData,
                            std::shared_ptr<core::SignalBus> signalBus,
                            std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                            core::ViewsContainer* view)
        : ItemWidgetProcessor(std::move(clientData), std::move(signalBus), std::move(resourceLoader), view) {}

    // A null item leaves the card as it was. A missing inventory does not stop the fill; only the
    // upgrades and the card item are left out.
    void Process(const std::shared_ptr<shared::protocol::Item>& item) override;

protected:
    bool IsViewSelected(const ItemPtr& item) override;
};

}  // namespace fox::menu
