#include "peers/backend/Charges.h"

#include "peers/backend/ContractCharges.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/definitions/records/ItemIapDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/modules/items/ItemsModule.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "shared-logic/signals/UnlockUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"

namespace fox::peers {

namespace {

std::optional<ItemPrice> PriceIn(const std::shared_ptr<shared::ItemCurrencyDef>& def) {
    if (!def || def->Currency.IsNull() || def->Currency->empty() || def->Cost <= 0) return std::nullopt;
    return ItemPrice{*def->Currency, def->Cost};
}

// The definitions of the level an upgrade would raise the item to; null when the rules would
// change nothing (no such item, no level, no next level).
std::shared_ptr<shared::protocol::ItemDefinitionData> NextLevelOf(
    const shared::UpgradeItemLevelSharedLogicSignal& upgrade, const shared::protocol::Inventory& inventory,
    shared::SharedLogicCore& engine) {
    // The next level's, as the rules take the next level's cards.
    auto item = upgrade.ItemId ? inventory.FindById(upgrade.ItemId->Id) : nullptr;
    auto level = item ? item->GetData<shared::protocol::LevelData>() : nullptr;
    if (!level) return nullptr;
    const std::string next =
        shared::inventory::DefIdOf(*item) + "_" + std::to_string(static_cast<std::int64_t>(level->Level) + 1);
    const auto* definitions = engine.Module<shared::ItemsModule>().ItemDefinitionDatas.TryGetValue(next);
    return definitions ? *definitions : nullptr;
}

}  // namespace

bool BatchCharges::Take(const std::string& currency, std::int32_t amount, std::size_t from) {
    for (Charge& charge : charges_) {
        if (charge.taken || charge.index < from || charge.amount != amount || charge.currency != currency)
            continue;
        charge.taken = true;
        return true;
    }
    return false;
}

std::optional<std::int64_t> ChargeEvidence::CountOf(const shared::protocol::Inventory& inventory,
                                                    const std::string& id) {
    const auto it = inventory.ItemsMap.find(id);
    if (it == inventory.ItemsMap.end() || !it->second) return std::nullopt;
    if (auto currency = it->second->GetData<shared::protocol::CurrencyData>())
        return currency->CurrentValue();
    if (auto amount = it->second->GetData<shared::protocol::AmountData>()) return amount->Amount;
    return std::nullopt;
}

std::optional<ItemPrice> ChargeEvidence::PriceOf(const shared::ISharedLogicSignal& signal,
                                                 shared::SharedLogicCore& engine) {
    const auto inventory = engine.Module<shared::InventoryModule>().Inventory();
    if (!inventory) return std::nullopt;
    if (const auto* upgrade = dynamic_cast<const shared::UpgradeItemLevelSharedLogicSignal*>(&signal)) {
        const auto next = NextLevelOf(*upgrade, *inventory, engine);
        return next ? PriceIn(next->Get<shared::ItemCurrencyDef>()) : std::nullopt;
    }
    std::shared_ptr<shared::protocol::Item> item;
    if (const auto* unlock = dynamic_cast<const shared::UnlockUpgradeSharedLogicSignal*>(&signal)) {
        const auto it = inventory->ItemsMap.find(unlock->UnlockedItemId.ValueOr(std::string()));
        if (it != inventory->ItemsMap.end()) item = it->second;
    } else if (const auto* unlock = dynamic_cast<const shared::UnlockItemSharedLogicSignal*>(&signal)) {
        item = shared::inventory::FirstWithDefId(*inventory, unlock->ItemId.ValueOr(std::string()));
    }
    if (!item) return std::nullopt;
    return PriceIn(shared::inventory::DefinitionOf<shared::ItemCurrencyDef>(*item));
}

std::optional<std::string> ChargeEvidence::UnchargeableOf(const shared::ISharedLogicSignal& signal,
                                                          shared::SharedLogicCore& engine) {
    const auto inventory = engine.Module<shared::InventoryModule>().Inventory();
    if (!inventory) return std::nullopt;
    if (const auto* upgrade = dynamic_cast<const shared::UpgradeItemLevelSharedLogicSignal*>(&signal)) {
        const auto next = NextLevelOf(*upgrade, *inventory, engine);
        if (!next) return std::nullopt;
        // The arsenal sells a level without a currency price only through the store, if at all.
        return next->Get<shared::ItemIapDef>() ? "receipt" : "price to charge";
    }
    if (const auto* unlock = dynamic_cast<const shared::UnlockUpgradeSharedLogicSignal*>(&signal)) {
        const auto it = inventory->ItemsMap.find(unlock->UnlockedItemId.ValueOr(std::string()));
        if (it != inventory->ItemsMap.end() && it->second &&
            shared::inventory::DefinitionOf<shared::ItemIapDef>(*it->second))
            return "receipt";
    }
    return std::nullopt;
}

Backing ChargeEvidence::Back(const GrantCommand& command, shared::SharedLogicCore& engine) {
    std::optional<ItemPrice> price = command.signal ? PriceOf(*command.signal, engine) : std::nullopt;
    // The contract screen's purchases: a contract command's record, or the slot item's count change.
    const rt::Object* contract =
        command.signal ? dynamic_cast<const rt::Object*>(command.signal.get()) : command.read.record.get();
    if (!price && contract) price = ContractCharges::PriceOf(*contract, engine);
    if (!price && contract)
        if (auto missing = ContractCharges::UnchargeableOf(*contract, engine))
            return Backing::No(std::move(*missing));
    if (!price) {
        // A paid action the rules would carry out without a currency price is bought for real money:
        // its receipt is its evidence, which the back-end does not check yet. One they would carry
        // out for nothing costs nothing beyond its cards; a grant it does not pay for.
        if (command.row && command.row->kind == GrantRowKind::PaidAction) {
            if (auto missing = command.signal ? UnchargeableOf(*command.signal, engine) : std::nullopt)
                return Backing::No(std::move(*missing));
            return Backing::Yes();
        }
        // A count change that buys no slot is no purchase: the other evidence speaks for it.
        if (command.Signal<shared::ChangeItemCountSharedLogicSignal>()) return Backing::No({});
        return Backing::No("price to charge");
    }
    owed_.push_back({command.Label(), std::move(*price)});
    return Backing::Later();
}

std::optional<std::string> ChargeEvidence::Close() {
    for (const Owed& owed : owed_)
        if (!charges_.Take(owed.price.currency, owed.price.cost))
            return owed.label + ": no charge of " + std::to_string(owed.price.cost) + " " +
                   owed.price.currency;
    return std::nullopt;
}

}  // namespace fox::peers
