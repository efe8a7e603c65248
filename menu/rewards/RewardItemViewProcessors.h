#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/resources/IResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "core/ui/ViewsContainer.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/rewards/IReward.h"
#include "shared-logic/rewards/IRewardItem.h"
#include "ui/rewards/RewardInfoViewInitProcess.h"

namespace fox::menu {

// One card of the reward screen per reward item: what the item is, how many came, its level and icon,
// and a click that selects the card by its key.
class BaseItemViewInitProcessor : public ui::BaseViewInitProcess<shared::IRewardItem> {
public:
    virtual bool CheckCondition(const shared::IRewardItem& item, const shared::IReward& reward) const = 0;

    // The key of a card: the item id, "/", the card's instance id.
    static std::string CardKey(const std::string& itemId, const core::ViewsContainer& card);

    BaseItemViewInitProcessor(std::shared_ptr<core::IResourceLoaderService> loader, core::View* contentView,
                              std::shared_ptr<shared::InventoryModule> inventory,
                              std::shared_ptr<matchnet::ClientContextDataGroup> clientData,
                              std::shared_ptr<core::SignalBus> signalBus)
        : BaseViewInitProcess(loader, contentView),
          _ResourceLoaderService(std::move(loader)),
          _Inventory(std::move(inventory)),
          _ClientData(std::move(clientData)),
          _SignalBus(std::move(signalBus)) {}

protected:
    void OnProcess(core::ViewsContainer& view, const shared::IRewardItem& rewardItem) override;

    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<shared::InventoryModule> _Inventory;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientData;
    std::shared_ptr<core::SignalBus> _SignalBus;
};

// Cards of a reward of several items.
class SmallItemViewInitProcess final : public BaseItemViewInitProcessor {
public:
    using BaseItemViewInitProcessor::BaseItemViewInitProcessor;
    bool CheckCondition(const shared::IRewardItem& item, const shared::IReward& reward) const override;
    std::string Path() const override { return "Prefabs/UI/Menu/ItemWidgetSmall"; }
};

// The card of a reward of one item.
class MediumItemViewInitProcess final : public BaseItemViewInitProcessor {
public:
    using BaseItemViewInitProcessor::BaseItemViewInitProcessor;
    bool CheckCondition(const shared::IRewardItem& item, const shared::IReward& reward) const override;
    std::string Path() const override { return "Prefabs/UI/Menu/ItemWidgetMedium"; }
};

// The reward items that have an id.
int FilledRewardItems(const shared::IReward& reward);

// Fills a card of `count` of the inventory's item `id`: its card item, name, count, rarity, RP,
// label, reward level and icon. False (logged) when the inventory holds no such item.
bool FillRewardItemCard(core::ViewsContainer& view, const shared::protocol::Inventory* inventory,
                        const std::string& id, std::int32_t count, std::int32_t level, std::int32_t maxLevel,
                        const std::shared_ptr<matchnet::ClientContextDataGroup>& clientData,
                        core::SignalBus* signalBus);

// Replaces the card's click: its item widget's button controller, else the first button below it.
void SetRewardCardClick(core::ViewsContainer& card, std::function<void()> onClick);

// Draws an item's icon into a card or a header: the rendered model when the icon renderer takes it,
// else the item's library icon in item size under the state "Other".
void ShowRewardItemIcon(const std::shared_ptr<shared::protocol::Item>& item, core::SignalBus& signalBus,
                        const matchnet::ClientContextDataGroup& clientData, core::ViewsContainer* target);

}  // namespace fox::menu
