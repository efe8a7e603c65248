/*
 * Prices, sells and opens cases by passing signals between the menu and the rules. Load hears the
 * button signals, fetches the rules' modules and gathers the definitions of each sellable case;
 * the other methods look cases up in that list. A purchase runs from BuyCase through an
 * affordability check, ShowPreview and Accept to the wallet, whose callback adds the case and
 * opens it. The drawn contents return separately through the case module's action and leave as
 * reward signals. Callbacks handed out with signals hold the service weakly, so they do nothing
 * once it is gone.
 */
#include "menu/cases/CaseService.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "menu/notifications/NotificationSignals.h"
#include "menu/rewards/AdSignals.h"
#include "menu/rewards/RewardSignals.h"
#include "menu/rewards/WalletService.h"
#include "shared-logic/definitions/records/ItemIconDef.h"
#include "shared-logic/modules/CurrencyType.h"
#include "shared-logic/modules/case/CaseDataGroup.h"
#include "shared-logic/modules/case/CaseModule.h"
#include "shared-logic/modules/case/CasePrice.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/modules/items/ItemsModule.h"
#include "shared-logic/records/CompleteCaseData.h"
#include "shared-logic/signals/BuyShopItemSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/ConstructCaseSharedLogicSignal.h"
#include "shared-logic/signals/UpdateDoublePriceCooldownSharedLogicSignal.h"
#include "shared-logic/signals/UpdateShopTabSharedLogicSignal.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickSignals.h"

namespace fox::menu {

namespace {

using ui::GlobalNotification::ItemsPoolData;
using ui::GlobalNotification::MinMaxCountContainer;

// Gives null when the rules have no container; Load and ContentsOf both accept a missing list.
template <class T>
std::shared_ptr<shared::DefsList<T>> CaseDefsOf(shared::ISharedLogic& rules) {
    return rules.Container() ? rules.Container()->Resolve<shared::DefsList<T>>() : nullptr;
}

// Used as the filter of the inventory search, so an item with the right id but without case data
// is passed over.
bool OwnedCase(const shared::protocol::Item& item) {
    return shared::CaseDataGroup::Of(item).has_value();
}

}  // namespace

CaseService::CaseService() = default;
CaseService::~CaseService() = default;

// The service has to be owned by a shared_ptr when this is called, so it cannot be used from the
// constructor. A weak pointer keeps a waiting callback from prolonging the service's life.
std::weak_ptr<CaseService> CaseService::Self() {
    return std::static_pointer_cast<CaseService>(shared_from_this());
}

// The signals are subscribed before the modules are looked up, so handlers can run on a service
// whose modules are null; that is why they test for them.
void CaseService::Load() {
    if (_SignalBus) {
        _SignalBus->Subscribe<ui::PlayCaseAdSignal>(
            [this](const ui::PlayCaseAdSignal&) {
                if (_SignalBus) _SignalBus->FireSignal(ShowAdSignal{AdSource::Currency});
            },
            this);
        _SignalBus->Subscribe<ui::OpenCaseButtonSignal>(
            [this](const ui::OpenCaseButtonSignal& signal) { OpenCase(signal.CaseId); }, this);
        _SignalBus->Subscribe<ui::BuyShopCaseSignal>(
            [this](const ui::BuyShopCaseSignal& signal) { BuyCase(signal.CaseId); }, this);
        // The service fires this signal itself when a bought case is added; OnItemCountChanged
        // drops that one by its id.
        _SignalBus->Subscribe<shared::ChangeItemCountSharedLogicSignal>(
            [this](const std::shared_ptr<shared::ChangeItemCountSharedLogicSignal>& signal) {
                if (signal) OnItemCountChanged(*signal);
            },
            this);
    }
    // Leaving here keeps the case list empty and the modules null, so prices come back as none and
    // purchases do nothing.
    if (!_SharedLogic) {
        core::ConsoleLog::LogError("CaseService: no shared logic");
        return;
    }
    _CaseModule = _SharedLogic->GetModule<shared::CaseModule>();
    _InventoryModule = _SharedLogic->GetModule<shared::InventoryModule>();
    if (!_CaseModule || !_InventoryModule) {
        core::ConsoleLog::LogError("CaseService: the rules have no case or inventory module");
        return;
    }
    // The link is kept in `_moduleLinks`, which Unload resets to stop the handler.
    if (_CaseModule->CaseConstructedAction)
        _moduleLinks += _CaseModule->CaseConstructedAction->SubscribeScoped(
            [this](const std::shared_ptr<shared::CompleteCaseData>& opened) { OnCaseConstructed(opened); });
    _ItemCaseDefs = CaseDefsOf<shared::ItemCaseDef>(*_SharedLogic);
    _CellDefs = CaseDefsOf<shared::ItemCaseCellGroupDef>(*_SharedLogic);
    _ItemCasePoolDefs = CaseDefsOf<shared::ItemCasePoolDef>(*_SharedLogic);
    // Emptied first, so loading again does not list each case twice.
    _CaseDefGroups.clear();
    const auto items = _SharedLogic->GetModule<shared::ItemsModule>();
    if (_ItemCaseDefs && items) {
        for (const auto& def : *_ItemCaseDefs) {
            const std::string id = def ? def->Id.ValueOr(std::string()) : std::string();
            if (id.empty()) continue;
            // Two things can be missing here: the id in the map, and the value stored under it.
            const auto* definitions = items->ItemDefinitionDatas.TryGetValue(id);
            auto group =
                definitions && *definitions ? (*definitions)->GetDataGroup<CaseDefDataGroup>() : nullptr;
            if (group)
                _CaseDefGroups.push_back(std::move(group));
            else
                core::ConsoleLog::LogWarning("CaseService: case " + id + " lacks its definitions");
        }
    }
    // The rules clear yesterday's price multipliers.
    if (_SignalBus)
        _SignalBus->FireSignal(std::make_shared<shared::UpdateDoublePriceCooldownSharedLogicSignal>());
    // Runs last because it needs the case module and the finished list. Advert currency left from
    // before may already pay for a case.
    TryBuyAdCases();
}

// The links end before the modules are released, so no opened case is reported to a service that
// is being taken down.
void CaseService::Unload() {
    _moduleLinks.Reset();
    // A preview accepted once the menu is gone buys nothing.
    _CaseModule.reset();
    _InventoryModule.reset();
}

// The pointer belongs to `_CaseDefGroups` and holds until the next Load empties that list. Listed
// groups are complete, which is why callers use their definitions without testing them.
const CaseDefDataGroup* CaseService::GroupOf(const std::string& caseId) const {
    for (const auto& group : _CaseDefGroups)
        if (group->ItemDef->Id == caseId) return group.get();
    return nullptr;
}

// An exception from the rules is logged and stops here. The fallback is a usable 1, whereas
// GetPrice answers none, because a wrong multiplier is only displayed but a wrong price would be
// charged.
float CaseService::GetPriceMultiplier(const std::string& caseId) {
    if (!_CaseModule) return 1.0f;
    try {
        return _CaseModule->GetPriceMultiplier(caseId);
    } catch (const std::exception& e) {
        core::ConsoleLog::LogError(std::string("CaseService: ") + e.what());
        return 1.0f;
    }
}

std::int64_t CaseService::GetTimestamp(const std::string& group) {
    return _CaseModule ? _CaseModule->GetCooldown(group) : 0;
}

// A cost of 99 at multiplier 1.5 is 148.5 and is charged as 148. Failure gives none rather than 0,
// so that it cannot pass for a free case.
std::optional<std::int32_t> CaseService::GetPrice(const std::string& caseId) {
    const CaseDefDataGroup* group = GroupOf(caseId);
    if (!group || !_CaseModule) return std::nullopt;
    try {
        return shared::CasePrice::Of(shared::CasePrice::MultiplierOf(*_CaseModule, *group->ItemCaseDef),
                                     group->ItemCurrencyDef->Cost);
    } catch (const std::exception& e) {
        core::ConsoleLog::LogError(std::string("CaseService: ") + e.what());
        return std::nullopt;
    }
}

// Null when the case is not sold or has no price now; ShowPreview then opens nothing.
std::shared_ptr<ItemsPoolData> CaseService::PoolDataOf(const std::string& caseId) {
    const CaseDefDataGroup* group = GroupOf(caseId);
    const auto price = GetPrice(caseId);
    if (!group || !price) return nullptr;
    auto pool = std::make_shared<ItemsPoolData>();
    // The price charged, a whole number: the float product would show "148.5" for a charge of 148.
    pool->Amount = static_cast<float>(*price);
    const shared::ItemCaseDef& def = *group->ItemCaseDef;
    pool->TargetItemNames = ContentsOf(def, _CellDefs.get(), _ItemCasePoolDefs.get());
    // Counts the case's cell ids, not the different items: three cells drawing from one pool still
    // make three rewards.
    pool->RewardsQuantity = def.CellsIds.IsNull() ? 0 : static_cast<std::int32_t>(def.CellsIds->size());
    pool->CaseVisualName = group->ItemVisualNameDef->Name;
    pool->Currency = group->ItemCurrencyDef->Currency;
    const std::string currency = group->ItemCurrencyDef->Currency.ValueOr(std::string());
    // The icon is read from the player's own currency item, so without such an item in the
    // inventory the path stays unset.
    const auto inventory = _InventoryModule ? _InventoryModule->Inventory() : nullptr;
    const auto currencyItem =
        inventory ? shared::inventory::FirstWithDefId(*inventory, currency, [](const auto&) { return true; })
                  : nullptr;
    const auto icon =
        currencyItem ? shared::inventory::DefinitionOf<shared::ItemIconDef>(*currencyItem) : nullptr;
    if (icon) pool->CurrencyIconPath = icon->IconPath;
    return pool;
}

// Goes from the case to its cells, from the cells to their pool ids, and from those to the pool
// entries. A missing cell or pool list gives empty contents.
CaseService::Contents CaseService::ContentsOf(const shared::ItemCaseDef& def,
                                              const shared::DefsList<shared::ItemCaseCellGroupDef>* cells,
                                              const shared::DefsList<shared::ItemCasePoolDef>* pools) {
    Contents contents;
    // Two cells may name the same pool; the repeated id does no harm, because the list is only
    // searched.
    std::vector<std::string> poolIds;
    if (!def.CellsIds.IsNull() && cells)
        for (const auto& cell : *cells)
            if (cell &&
                std::find(def.CellsIds->begin(), def.CellsIds->end(), cell->Id) != def.CellsIds->end())
                poolIds.push_back(cell->PoolId.ValueOr(std::string()));
    if (!pools) return contents;
    for (const auto& entry : *pools) {
        if (!entry ||
            std::find(poolIds.begin(), poolIds.end(), entry->PooId.ValueOr(std::string())) == poolIds.end())
            continue;
        const std::string item = entry->ItemId.ValueOr(std::string());
        auto found = contents.find(item);
        if (found == contents.end()) {
            contents.emplace(item, MinMaxCountContainer{entry->Count, entry->Count});
            continue;
        }
        // An item listed again widens its range in place: counts 10, 5 and 20 go from 10..10 to
        // 5..10 to 5..20.
        MinMaxCountContainer& range = found.value();
        range.Max = std::max(range.Max, entry->Count);
        range.Min = std::min(range.Min, entry->Count);
    }
    return contents;
}

// Nothing is bought yet. The signal asks whether the player can pay, and its answer opens the
// preview either way. The price asked about travels along so that Accept can compare it later.
void CaseService::BuyCase(const std::string& caseId) {
    const CaseDefDataGroup* group = GroupOf(caseId);
    const auto price = GetPrice(caseId);
    if (!group || !price || !_SignalBus) return;
    std::weak_ptr<CaseService> self = Self();
    _SignalBus->FireSignal(
        std::make_shared<ui::CheckBuyAbilitySignal>(group->ItemCurrencyDef->Currency.ValueOr(std::string()),
                                                    *price, [self, caseId, price = *price](bool canPay) {
                                                        if (auto service = self.lock())
                                                            service->ShowPreview(caseId, price, canPay);
                                                    }));
}

void CaseService::ShowPreview(const std::string& caseId, std::int32_t price, bool canPay) {
    auto pool = PoolDataOf(caseId);
    if (!pool || !_SignalBus) return;
    // The preview opens for a player who cannot pay too; accepting it then leads to the currency
    // notice instead of a purchase.
    pool->IsNotEnoughCurrency = !canPay;
    // Once per preview: a second press of its button buys nothing more.
    auto accepted = std::make_shared<bool>(false);
    // The flag is shared rather than captured by value, so copies of the callback see the same
    // press.
    std::weak_ptr<CaseService> self = Self();
    auto onAccept = [self, accepted, caseId, price, canPay] {
        if (*accepted) return;
        *accepted = true;
        if (auto service = self.lock()) service->Accept(caseId, price, canPay);
    };
    _SignalBus->FireSignal(std::make_shared<ShowCasePreviewSignal>(std::move(onAccept), std::move(pool)));
}

void CaseService::Accept(const std::string& caseId, std::int32_t price, bool canPay) {
    const CaseDefDataGroup* group = GroupOf(caseId);
    if (!group || !_SignalBus || !_CaseModule) return;
    const std::string currency = group->ItemCurrencyDef->Currency.ValueOr(std::string());
    // A currency whose name is not a CurrencyType ends here without a notice.
    if (!canPay) {
        if (const auto type = shared::ParseEnumName<shared::CurrencyType>(currency))
            _SignalBus->FireSignal(std::make_shared<ui::NotEnoughCurrencySignal>(*type));
        return;
    }
    // The back-end takes the case only at the price the rules hold when it is added: a price that
    // moved since the preview opened (another purchase of the case) is shown again.
    if (GetPrice(caseId) != price) {
        BuyCase(caseId);
        return;
    }
    std::weak_ptr<CaseService> self = Self();
    // Handed to the wallet's signal instead of being run here. The case is added before it is
    // opened, because OpenCase refuses a case the inventory does not hold.
    auto buy = [self, caseId] {
        auto service = self.lock();
        if (!service || !service->_SignalBus) return;
        service->_SignalBus->FireSignal(
            std::make_shared<shared::ChangeItemCountSharedLogicSignal>(rt::Nullable<std::string>(caseId), 1));
        service->OpenCase(caseId);
    };
    _SignalBus->FireSignal(
        std::make_shared<ui::TryBuyItemSignal>(currency, price, std::move(buy), 1, nullptr, true));
}

// Serves both the open button and the end of a purchase. It only sends the command; the drawn
// rewards arrive in OnCaseConstructed.
void CaseService::OpenCase(const std::string& caseId) {
    const auto inventory = _InventoryModule ? _InventoryModule->Inventory() : nullptr;
    if (!inventory || !_SignalBus) return;
    const auto item = shared::inventory::FirstWithDefId(*inventory, caseId, OwnedCase);
    const auto owned = item ? shared::CaseDataGroup::Of(*item) : std::nullopt;
    // The group is tested before its amount is read. With none of the case left, a further press
    // sends nothing.
    if (!owned || owned->AmountData->Amount < 1) return;
    auto construct = std::make_shared<shared::ConstructCaseSharedLogicSignal>();
    construct->CaseId = caseId;
    _SignalBus->FireSignal(construct);
    // Both chest tabs are refreshed after the command, so the open button and a purchase need no
    // refresh of their own.
    UpdateTab(shared::ShopTabType::VerticalChests);
    UpdateTab(shared::ShopTabType::Chests);
}

void CaseService::UpdateTab(shared::ShopTabType tab) {
    if (_SignalBus) _SignalBus->FireSignal(std::make_shared<shared::UpdateShopTabSharedLogicSignal>(tab));
}

// Hears count changes of all items but acts on the advert currency. A gain may pay for a case, so
// purchases are tried before the tab is refreshed; a loss just refreshes the tab, and a change of
// 0 does nothing.
void CaseService::OnItemCountChanged(const shared::ChangeItemCountSharedLogicSignal& signal) {
    if (signal.Id != kAdsCurrency) return;
    if (signal.Amount > 0) TryBuyAdCases();
    if (signal.Amount != 0) UpdateTab(shared::ShopTabType::VerticalChests);
}

// Sends at most one purchase per advert case in each call, without a preview and without opening
// the case.
void CaseService::TryBuyAdCases() {
    if (!_WalletService || !_SignalBus || !_CaseModule) return;
    for (const auto& group : _CaseDefGroups) {
        if (group->ItemCaseDef->Group != kAdGroup) continue;
        const std::int32_t cost = group->ItemCurrencyDef->Cost;
        // The balance is read anew for each case and compared with the plain cost, without a price
        // multiplier.
        if (_WalletService->GetCurrencyFromInventory(kAdsCurrency) < cost) continue;
        std::weak_ptr<CaseService> self = Self();
        // The id is copied into the callback because `group` is gone when the loop moves on.
        auto buy = [self, caseId = group->ItemDef->Id.ValueOr(std::string())] {
            auto service = self.lock();
            if (!service || !service->_SignalBus) return;
            service->_SignalBus->FireSignal(std::make_shared<shared::BuyShopItemSharedLogicSignal>(
                shared::ShopTabType::VerticalChests, rt::Nullable<std::string>(caseId)));
        };
        _SignalBus->FireSignal(
            std::make_shared<ui::TryBuyItemSignal>(kAdsCurrency, cost, std::move(buy), 1, nullptr, false));
    }
}

// The whole result is announced first for the reward display, then each drawn item on its own.
void CaseService::OnCaseConstructed(const std::shared_ptr<shared::CompleteCaseData>& opened) {
    if (!opened || !_SignalBus) return;
    _SignalBus->FireSignal(RewardReadySignal{opened});
    // An opened case without a cell list has still been announced above.
    if (opened->CompleteCellData.IsNull()) return;
    for (const auto& cell : *opened->CompleteCellData) {
        // Empty cells are skipped. A missing reward id counts as empty here, so the id is present
        // when it is read below. Two cells with the same reward send two signals.
        if (!cell || cell->RewardId.ValueOr(std::string()).empty() || cell->RewardCount == 0) continue;
        _SignalBus->FireSignal(std::make_shared<NewUpgradeForUnlockSignal>(*cell->RewardId));
    }
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::CaseService)
