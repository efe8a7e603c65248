/*
 * Backs two kinds of case purchase with charges found elsewhere in the same batch. Back prices the
 * case, records the debt in owed_ and answers Later, since the charge may stand at another place
 * in the batch. Seen watches the commands for the opening that some purchases need. Close then
 * settles the debts in order and returns the first unopened or unpaid one as the reason to refuse.
 */
#include "peers/backend/CaseGrants.h"

#include <exception>
#include <memory>

#include "shared-logic/definitions/records/ItemCaseDef.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/modules/case/CaseModule.h"
#include "shared-logic/modules/case/CasePrice.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/records/ShopTabType.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/signals/BuyShopItemSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/ConstructCaseSharedLogicSignal.h"

namespace fox::peers {

namespace {

// The case item of that id the player's inventory holds, with its case and price definitions.
struct HeldCase {
    std::shared_ptr<shared::ItemCaseDef> def;
    std::shared_ptr<shared::ItemCurrencyDef> price;
};

// The predicate passes over items without a case definition, so the id of another kind of item
// gives nullopt. In a result def is therefore set, while price may be null and has to be tested.
std::optional<HeldCase> HeldCaseOf(shared::SharedLogicCore& engine, const std::string& id) {
    const auto inventory = engine.Module<shared::InventoryModule>().Inventory();
    if (!inventory || id.empty()) return std::nullopt;
    const auto item = shared::inventory::FirstWithDefId(*inventory, id, [](const shared::protocol::Item& i) {
        return shared::inventory::DefinitionOf<shared::ItemCaseDef>(i) != nullptr;
    });
    if (!item) return std::nullopt;
    return HeldCase{shared::inventory::DefinitionOf<shared::ItemCaseDef>(*item),
                    shared::inventory::DefinitionOf<shared::ItemCurrencyDef>(*item)};
}

}  // namespace

Backing CasePurchases::Back(const GrantCommand& command, shared::SharedLogicCore& engine) {
    if (const auto* change = command.Signal<shared::ChangeItemCountSharedLogicSignal>()) {
        const std::string id = change->Id.ValueOr(std::string());
        const auto held = HeldCaseOf(engine, id);
        // An empty reason leaves the command to the other evidence: a count change of something
        // that is no case is not judged here.
        if (!held) return Backing::No({});
        if (change->Amount != 1) return Backing::No("purchase of one case");
        std::optional<std::int32_t> price;
        try {
            // A multiplier of 1.5 on a cost of 25 gives floor(37.5) = 37.
            price = shared::CasePrice::Of(
                shared::CasePrice::MultiplierOf(engine.Module<shared::CaseModule>(), *held->def),
                held->price ? held->price->Cost : 0);
        } catch (const std::exception&) {
            // A throw while pricing counts as no price, so it refuses this one purchase instead of
            // escaping from Back.
            price.reset();
        }
        const std::string currency =
            held->price ? held->price->Currency.ValueOr(std::string()) : std::string();
        if (!price || *price <= 0 || currency.empty()) return Backing::No("case price");
        owed_.push_back({command.Label(), id, currency, *price, command.index, true, false});
        return Backing::Later();
    }
    if (const auto* buy = command.Signal<shared::BuyShopItemSharedLogicSignal>()) {
        // The shop rules add one of any item bought from the vertical chests tab: only an advert case
        // is sold there.
        if (buy->ShopTabType != shared::ShopTabType::VerticalChests) return Backing::No({});
        const std::string id = buy->ItemId.ValueOr(std::string());
        const auto held = HeldCaseOf(engine, id);
        if (!held || held->def->Group != "Ad") return Backing::No("advert case");
        const std::int32_t cost = held->price ? held->price->Cost : 0;
        if (cost <= 0) return Backing::No("case price");
        // Unlike the purchase above, this debt has mustOpen false, so Close asks only for the
        // charge.
        owed_.push_back({command.Label(), id, kAdsCurrency, cost, command.index, false, false});
        return Backing::Later();
    }
    return Backing::No({});
}

void CasePurchases::Seen(const GrantCommand& command, shared::SharedLogicCore&) {
    const auto* construct = command.Signal<shared::ConstructCaseSharedLogicSignal>();
    if (!construct) return;
    // Only the very next command counts: a purchase at index 4 is met by an opening of the same
    // case at index 5, not at 6.
    for (Owed& owed : owed_)
        if (owed.mustOpen && !owed.opened && owed.index + 1 == command.index &&
            construct->CaseId.ValueOr(std::string()) == owed.caseId)
            owed.opened = true;
}

std::optional<std::string> CasePurchases::Close() {
    for (const Owed& owed : owed_) {
        if (owed.mustOpen && !owed.opened) return owed.label + ": no opening of " + owed.caseId + " next";
        // Take uses a charge up and matches its amount exactly, so two purchases at 37 need two
        // charges of 37, and one of 74 pays for neither.
        if (!charges_.Take(owed.currency, owed.price))
            return owed.label + ": no charge of " + std::to_string(owed.price) + " " + owed.currency;
    }
    return std::nullopt;
}

}  // namespace fox::peers
