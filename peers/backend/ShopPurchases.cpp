/*
 * Decides whether a batch's item grants are covered by a shop purchase made in the same batch. A
 * buy that passes the checks in Open becomes the one open pack, later count changes and unlocks
 * draw on it in Back, and Settle closes it when BatchCharges yields its price. Close reports a
 * pack still unpaid at the end.
 */
#include "peers/backend/ShopPurchases.h"

#include <algorithm>

#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/definitions/records/ItemPackDef.h"
#include "shared-logic/modules/CurrencyType.h"
#include "shared-logic/modules/items/ItemsModule.h"
#include "shared-logic/modules/shop/ShopModule.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/signals/BuyShopItemSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"

namespace fox::peers {

// Only a charge from the buy's own index onward is asked for. Once it is found the pack is
// dropped, and content not drawn by then backs nothing more.
void ShopPurchaseEvidence::Settle() {
    if (open_ && charges_.Take(open_->price.currency, open_->price.cost, open_->from)) open_.reset();
}

Backing ShopPurchaseEvidence::Open(const GrantCommand& command, shared::SharedLogicCore& engine) {
    const auto& buy = *command.Signal<shared::BuyShopItemSharedLogicSignal>();
    // Back has settled just before, so a pack still open here has not been paid for.
    if (open_) return Backing::No("charge of " + open_->id + " before it");
    const std::string id = buy.ItemId.ValueOr(std::string());
    const std::string tab(shared::EnumName(buy.ShopTabType));
    // The client shows the resources as always for sale; every other tab sells an item once a build.
    const auto* list = engine.Module<shared::ShopModule>().Shop().Tabs().TryGetValue(buy.ShopTabType);
    const bool forSale =
        list && !list->IsNull() && std::any_of((*list)->begin(), (*list)->end(), [&](const auto& item) {
            return item && item->ItemId == id &&
                   (buy.ShopTabType == shared::ShopTabType::Resources || item->IsAvailableForBuy());
        });
    // An unknown item leaves both definitions null, and so an empty currency and pack id, which
    // the checks below turn into refusals.
    const auto* definitions = engine.Module<shared::ItemsModule>().ItemDefinitionDatas.TryGetValue(id);
    const auto currency =
        definitions && *definitions ? (*definitions)->Get<shared::ItemCurrencyDef>() : nullptr;
    const auto pack = definitions && *definitions ? (*definitions)->Get<shared::ItemPackDef>() : nullptr;
    const std::string currencyId = currency ? currency->Currency.ValueOr(std::string()) : std::string();
    // A store-priced offer's goods came with its receipt, which may already have taken it off the
    // offers: this buy only marks it used.
    const std::string packId = pack ? pack->Id.ValueOr(std::string()) : std::string();
    // The claim stands last in the condition because calling it uses up a paid pack; it must not
    // run for a buy that fails the other tests.
    if (buy.ShopTabType == shared::ShopTabType::Offers &&
        currencyId == shared::EnumName(shared::CurrencyType::CURRENCY_REAL) && !packId.empty() &&
        claimPaidPack_ && claimPaidPack_(packId))
        return Backing::Yes();
    if (!forSale) return Backing::No(id + " for sale in tab " + tab);
    if (currencyId == shared::EnumName(shared::CurrencyType::CURRENCY_REAL)) return Backing::No("receipt");
    // An empty currency id also covers a missing price definition, so the cost is read only when
    // there is one.
    if (currencyId.empty() || currency->Cost <= 0) return Backing::No("price to charge");
    Pack opened{command.Label(), id, ItemPrice{currencyId, currency->Cost}, command.index, {}, {}};
    if (pack && pack->Content)
        for (const auto& entry : *pack->Content) {
            if (!entry || !entry->Key) continue;
            // Entries with the same key add up: counts of 5 and 3 for one item let the batch draw
            // 8 of it, but still unlock it only once.
            opened.counts[*entry->Key] += entry->Value;
            opened.unlocks[*entry->Key] = true;
        }
    open_ = std::move(opened);
    return Backing::Yes();
}

Backing ShopPurchaseEvidence::Back(const GrantCommand& command, shared::SharedLogicCore& engine) {
    // Settling comes first so that a grant following the charge finds the pack closed, and a
    // second buy after it can open its own.
    Settle();
    if (command.Signal<shared::BuyShopItemSharedLogicSignal>()) return Open(command, engine);
    const std::string missing = open_ ? "content of " + open_->id : std::string("shop purchase");
    if (!open_) return Backing::No(missing);
    if (const auto* change = command.Signal<shared::ChangeItemCountSharedLogicSignal>()) {
        const auto it = open_->counts.find(change->Id.ValueOr(std::string()));
        if (it == open_->counts.end() || change->Amount > it->second) return Backing::No(missing);
        it->second -= change->Amount;
        return Backing::Yes();
    }
    if (const auto* unlock = command.Signal<shared::UnlockItemSharedLogicSignal>()) {
        const auto it = open_->unlocks.find(unlock->ItemId.ValueOr(std::string()));
        if (it == open_->unlocks.end() || !it->second) return Backing::No(missing);
        // The entry stays but is spent, so a second unlock of the item is refused.
        it->second = false;
        return Backing::Yes();
    }
    return Backing::No(missing);
}

// The last grant may come before the charge, so one more attempt to settle is made before the pack
// counts as unpaid.
std::optional<std::string> ShopPurchaseEvidence::Close() {
    Settle();
    if (!open_) return std::nullopt;
    return open_->label + ": no charge of " + std::to_string(open_->price.cost) + " " + open_->price.currency;
}

}  // namespace fox::peers
