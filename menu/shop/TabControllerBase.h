#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/localization/ILocalization.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/shop/ShopSignals.h"
#include "runtime/Dictionary.h"
#include "runtime/Nullable.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/records/Shop.h"
#include "shared-logic/records/ShopTabType.h"
#include "ui/panels/PanelClasses.h"
#include "ui/views/WidgetViews.h"

namespace fox::core {
class UnityEventProvider;
}
namespace fox::backend {
class SharedTimeContextService;
}
namespace fox::shared {
class ItemCurrencyDef;
class ItemIapDef;
class ItemPackDef;
}  // namespace fox::shared

namespace fox::menu {

class WalletService;

// What every tab controller works with, handed over by the shop service.
struct ShopTabContext {
    std::shared_ptr<core::SignalBus> SignalBus;
    std::shared_ptr<matchnet::ClientContextDataGroup> ClientData;
    std::shared_ptr<core::ILocalization> Localization;
    engine::Ref<core::UnityEventProvider> EventProvider;
    std::shared_ptr<backend::SharedTimeContextService> SharedTime;
    std::shared_ptr<WalletService> Wallet;
    engine::Ref<ui::ShopPanel> ShopPanel;
    // The item definitions by definition id.
    const rt::Dictionary<std::string, std::shared_ptr<shared::protocol::ItemDefinitionData>>* Defs = nullptr;
};

// One shop tab's cards, always filled from the shop module's list for the tab, and the one purchase
// path every shop card shares: a click asks the wallet, which charges an in-game price after the
// buy action; the action grants the pack by rules signals, or asks the store for a real-money one.
class TabControllerBase {
public:
    using ItemList = shared::Shop::ItemList;
    using Definitions = std::shared_ptr<shared::protocol::ItemDefinitionData>;

    explicit TabControllerBase(ShopTabContext context) : _Context(std::move(context)) {}
    virtual ~TabControllerBase();
    TabControllerBase(const TabControllerBase&) = delete;
    TabControllerBase& operator=(const TabControllerBase&) = delete;

    virtual shared::ShopTabType TabType() const = 0;
    virtual void UpdateTab(const rt::Nullable<ItemList>& items) = 0;
    virtual void BuyConsumableHandler(const shared::ItemPackDef& pack, const shared::ItemIapDef* store,
                                      ui::ShopItemView* card, BuyStrategy strategy,
                                      const std::string& currencyId, std::int32_t cost);
    // Takes the panel's cards; called once the controller has its context.
    virtual void OnInjected() {}
    virtual void Dispose() {}

    // Fills a shop card from a pack's definitions and binds its buy button; a card not for sale
    // shows as sold, without price or button.
    void SetShopItem(ui::ShopItemView* card, const Definitions& definitions, bool isAvailableForBuy);
    void SetItemSoldState(ui::ShopItemView* card);
    // Fills an offer card from the offer's definitions; its buttons open the offer.
    void SetOfferItem(ui::ShopTabView* card, const Definitions& definitions);

    const ShopTabContext& Context() const { return _Context; }
    // Frees the cards whose confirmation is still awaited (a pop-up closed by a side click tells no one).
    void ReleasePending() { _Pending.clear(); }

protected:
    // The definitions of a shop item's definition id; null when there are none.
    Definitions DefinitionsOf(const std::string& id) const;
    // The key's text; the key itself without a localization.
    std::string Localized(const std::string& key) const;

    ShopTabContext _Context;

private:
    void ProcessIapPrice(ui::ShopItemView* card, const std::string& productId,
                         const shared::ItemCurrencyDef& currency);
    void FillOffer(ui::ShopTabView& card, const shared::ItemPackDef& pack,
                   const std::shared_ptr<shared::ItemCurrencyDef>& currency, const shared::ItemIapDef* store);
    void OnCardClicked(ui::ShopItemView* card, const Definitions& definitions);
    void BuyCard(const engine::Ref<ui::ShopItemView>& card, const Definitions& definitions);

    void ListenForCancels();

    // The cards whose purchase waits for the wallet's confirmation; a refill or a cancel frees them.
    std::unordered_map<const ui::ShopItemView*, bool> _Pending;
    bool _ListensForCancels = false;
    // Answers that come after the controller is gone draw nothing.
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
};

}  // namespace fox::menu
