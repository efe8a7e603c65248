/*
 * Turns reward items into clickable cards. The number of items with an id picks the small or the
 * medium prefab; OnProcess then fills the built card from the inventory's item and gives it a
 * click that fires SelectRewardSignal with the card's key. RewardService answers that signal by
 * cutting the item id back out of the key and drawing the same icon into the header, so key format
 * and icon drawing are shared between the two. A card needs its item in the inventory before it is
 * filled.
 */
#include "menu/rewards/RewardItemViewProcessors.h"

#include <utility>

#include "core/libraries/IconLibraries.h"
#include "core/logging/ConsoleLog.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "menu/arsenal/widgets/IconRenderer.h"
#include "menu/arsenal/widgets/ItemWidgetController.h"
#include "menu/arsenal/widgets/ItemWidgetProcessor.h"
#include "menu/rewards/LevelUpRewards.h"
#include "menu/rewards/RewardSignals.h"
#include "shared-logic/definitions/records/ItemIconDef.h"
#include "shared-logic/definitions/records/ItemRPDef.h"
#include "shared-logic/definitions/records/ItemRarityDef.h"
#include "shared-logic/definitions/records/ItemUpgradeDef.h"
#include "shared-logic/definitions/records/ItemVisualNameDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "ui/widgets/ItemWidgetView.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::menu {

void SetRewardCardClick(core::ViewsContainer& card, std::function<void()> onClick) {
    if (auto* widget = dynamic_cast<ui::ItemWidgetView*>(&card); widget && widget->ButtonStatesController()) {
        // The old listeners go first, because the new click is to replace them, not to run beside
        // them.
        widget->ButtonStatesController()->Dispose();
        widget->ButtonStatesController()->AddListener(std::move(onClick));
        // One click target is enough: going on would also wire the fallback button, with a
        // callback that has already been moved from.
        return;
    }
    if (auto* object = card.gameObject())
        if (auto* button = object->GetComponentInChildren<engine::Button>(true)) {
            button->onClick.Clear();
            button->onClick.Add(std::move(onClick));
        }
}

// Null items and items with an empty id do not count: a reward of "a", null, "" and "b" gives 2.
// ShowNext skips the same items, so this number matches the items it offers to the processors.
int FilledRewardItems(const shared::IReward& reward) {
    int filled = 0;
    for (const auto& item : reward.RewardItems())
        if (item && !item->Id().empty()) ++filled;
    return filled;
}

// The instance id keeps two cards of the same item apart: item "gun" on cards 42 and 43 gives
// "gun/42" and "gun/43". OnSelectReward takes everything before the first slash as the item id, so
// an id must not contain one.
std::string BaseItemViewInitProcessor::CardKey(const std::string& itemId, const core::ViewsContainer& card) {
    return itemId + "/" + std::to_string(card.GetInstanceID());
}

void ShowRewardItemIcon(const std::shared_ptr<shared::protocol::Item>& item, core::SignalBus& signalBus,
                        const matchnet::ClientContextDataGroup& clientData, core::ViewsContainer* target) {
    if (!item || !target) return;
    // A true result means the renderer has taken the item, so the library icon is not set on top
    // of it.
    if (IconRenderer::RenderIcon(item, signalBus, clientData, target, nullptr)) return;
    auto iconDef = shared::inventory::DefinitionOf<shared::ItemIconDef>(*item);
    const std::string path = iconDef ? iconDef->IconPath.ValueOr(std::string()) : std::string();
    // Without an icon definition or a path in it, the target keeps the icon it had.
    if (path.empty()) return;
    std::string sized = core::IconLibraries::Instance().GetIcon(path, core::IconSizeType::Item);
    // No item-size variant in the library: the definition's own path is loaded instead.
    if (sized.empty()) sized = path;
    if (auto* icons = target->GetView<ui::ItemIconStatesContainer>())
        icons->SetIcon(engine::Resources::Load<engine::Sprite>(sized), "Other");
}

bool FillRewardItemCard(core::ViewsContainer& view, const shared::protocol::Inventory* inventory,
                        const std::string& id, std::int32_t count, std::int32_t level, std::int32_t maxLevel,
                        const std::shared_ptr<matchnet::ClientContextDataGroup>& clientData,
                        core::SignalBus* signalBus) {
    // A null inventory ends like a missing item: an error in the log, false, and a view left as it
    // was.
    auto item = inventory ? shared::inventory::FirstWithDefId(*inventory, id) : nullptr;
    if (!item) {
        core::ConsoleLog::LogError("Reward card: no inventory item " + id);
        return false;
    }
    // Finding the item proves that the inventory is not null, so it can be used unchecked from
    // here on. The card item itself may be null and is handed on as a raw pointer.
    auto cardItem = inventory->FirstCardOf(id);
    ui::ViewExtensions::ProcessCardItem(&view, *item, cardItem.get(), count,
                                        ItemDefinition<shared::ItemUpgradeDef>(item.get()).get(),
                                        ClientDefinitionsLookup(clientData));
    auto name = ItemDefinition<shared::ItemVisualNameDef>(item.get());
    ui::ViewExtensions::ProcessItemHeader(&view, name ? name->Name.ValueOr(std::string()) : std::string());
    // Upgradable items come one at a time: their count says nothing.
    const bool upgradable = !ItemGroupHas(item.get(), "Consumable") && !ItemGroupHas(item.get(), "Currency");
    ui::ViewExtensions::ProcessCount(&view, count, upgradable);
    ui::ViewExtensions::ProcessRarity(&view, ItemDefinition<shared::ItemRarityDef>(item.get()).get());
    ui::ViewExtensions::ProcessRP(&view, ItemDefinition<shared::ItemRPDef>(item.get()).get(), nullptr, false);
    ui::ViewExtensions::ProcessLabel(&view, item.get(), level);
    ui::ViewExtensions::ProcessRewardLevel(&view, level, maxLevel);
    // The icon is the one part that needs the bus and the client data; without them the card is
    // still filled and the result is still true.
    if (signalBus && clientData) ShowRewardItemIcon(item, *signalBus, *clientData, &view);
    return true;
}

// An item that is no ILevelReward gets level 0 and maximum 0. The result of the fill is ignored,
// so a card whose item is missing from the inventory still gets its click.
void BaseItemViewInitProcessor::OnProcess(core::ViewsContainer& view, const shared::IRewardItem& rewardItem) {
    const std::string id = rewardItem.Id();
    const auto* level = dynamic_cast<const ILevelReward*>(&rewardItem);
    FillRewardItemCard(view, _Inventory ? _Inventory->Inventory().get() : nullptr, id, rewardItem.Count(),
                       level ? level->ItemLevel() : 0, level ? level->MaxUnlockedLevel() : 0, _ClientData,
                       _SignalBus.get());
    // The click holds the bus weakly, so a card does not keep it alive and does nothing once it is
    // gone. The key is computed now and stored by value, since neither the id nor the view
    // reference outlasts this call.
    SetRewardCardClick(view, [bus = std::weak_ptr<core::SignalBus>(_SignalBus), key = CardKey(id, view)] {
        if (auto signalBus = bus.lock()) signalBus->FireSignal(SelectRewardSignal{key});
    });
}

bool SmallItemViewInitProcess::CheckCondition(const shared::IRewardItem& /*item*/,
                                              const shared::IReward& reward) const {
    // Together with the medium card's test for exactly 1, this makes the two prefabs exclusive: a
    // reward with 3 filled items uses small cards for all three.
    return FilledRewardItems(reward) > 1;
}

bool MediumItemViewInitProcess::CheckCondition(const shared::IRewardItem& /*item*/,
                                               const shared::IReward& reward) const {
    // A count of 0 matches neither prefab, which costs nothing, because ShowNext does not ask
    // about items without an id.
    return FilledRewardItems(reward) == 1;
}

}  // namespace fox::menu
