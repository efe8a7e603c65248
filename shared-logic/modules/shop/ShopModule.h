#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/di/DependencyTable.h"
#include "core/di/IDependent.h"
#include "core/signals/SignalBus.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/base/ScheduledAction.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/ItemPackDef.h"
#include "shared-logic/definitions/records/ItemShopGroupDef.h"
#include "shared-logic/definitions/records/ItemShopOfferDef.h"
#include "shared-logic/expressions/ExpressionEvaluator.h"
#include "shared-logic/modules/experience/ExperienceModule.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/modules/shop/ShopOfferingFactory.h"
#include "shared-logic/records/ShopModuleState.h"
#include "shared-logic/rules/SharedLogicModule.h"

namespace fox::shared {

class OffersObserver;
class BuyShopItemSharedLogicSignal;
class ConstructOfferSignal;

// Keeps the player's shop: the goods of each tab, the queue of triggered offers, the cooldowns of
// offers shown or bought, and the bought offers. It has no commands: it follows rules signals (the
// client's through the signals router, the offers observer's ConstructOfferSignal) and tells the
// client's shop screens by ShopUpdated. Nothing expires by itself: expiry is applied when the
// Offers or Daily tab is rebuilt. It does not take prices; the client pays by separate signals.
class ShopModule : public SharedLogicModule<ShopModuleState>, public core::IDependent {
    FOX_CLASS(ShopModule, "CorvidLib.SharedLogic.Modules.ShopModule", SharedLogicModule<ShopModuleState>,
              core::IDependent)
    FOX_DEPENDENCIES(ShopModule, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_ShopDefs),
                     FOX_DEPENDENCY(_ShopOfferDefs), FOX_DEPENDENCY(_PackDefs),
                     FOX_DEPENDENCY(_ExpressionEvaluator), FOX_DEPENDENCY(_ExperienceModule),
                     FOX_DEPENDENCY(_InventoryModule))
public:
    static constexpr int MAX_ITEM_IN_TAB = 6;
    static constexpr int MAX_OFFER_IN_GROUP_QUEUE = 3;

    ShopModule() = default;
    ~ShopModule() override;

    // After every rebuild of a tab, with the tab.
    std::unique_ptr<ScheduledAction<ShopTabType>> ShopUpdated;

    // The state's shop (the default state is made first when there is none).
    shared::Shop& Shop();
    // A new factory over the definitions and the shop, on every call.
    ShopOfferingFactory OfferingFactory();
    // The tab's goods, or null when the shop has no entry for the tab (logged).
    rt::Nullable<shared::Shop::ItemList> GetShopItems(ShopTabType tabType);
    void UpdateShopTab(ShopTabType tabType);
    // An item was unlocked: offers whose pack holds it are withdrawn from the tab and the queue and
    // count as bought. An offer without pack definition ends the command.
    void ClearOffers(const std::string& signalItemId);

    // The command's time in unix seconds.
    std::int64_t CurrentTimestamp();
    const std::shared_ptr<OffersObserver>& OfferObserver() const { return _OfferObserver; }
    // Creates the offers observer once; the engine does so as soon as every module has its state, so
    // that an engine built from a stored profile (the back-end's, for every batch) watches the same
    // events as one that has run since start-up.
    void EnsureObserver();

    // The offer definition of an id; a missing one ends the command.
    static const ItemShopOfferDef& FindOffer(const DefsList<ItemShopOfferDef>* offers, const std::string& id);

    void OnInjected() override;
    void MakeDefaultState() override;
    rt::Bytes SerializedState() override;
    void SerializedState(const rt::Bytes& value) override;

private:
    void BuyItem(const BuyShopItemSharedLogicSignal& signal);
    void InitShop();
    void OnOfferTriggered(const ConstructOfferSignal& signal);
    void ForceShowOffer(const std::string& offerName);
    void ForceHideAllOffers();
    std::shared_ptr<ShopModuleState>& EnsureState();
    const ItemPackDef& FindPack(const std::string& id) const;

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<DefsList<ItemShopGroupDef>> _ShopDefs;
    std::shared_ptr<DefsList<ItemShopOfferDef>> _ShopOfferDefs;
    std::shared_ptr<DefsList<ItemPackDef>> _PackDefs;
    std::shared_ptr<ExpressionEvaluator> _ExpressionEvaluator;
    std::shared_ptr<ExperienceModule> _ExperienceModule;
    std::shared_ptr<InventoryModule> _InventoryModule;

    // The tab constructors of UpdateShopTab, kept while the state's shop and the definitions are
    // the ones they were made over (it holds the shop, so another shop is never at its address).
    ShopOfferingFactory& TabFactory();

    std::shared_ptr<OffersObserver> _OfferObserver;
    std::optional<ShopOfferingFactory> tabFactory_;
    rt::ScopedSubscriptions _links;  // last: the subscriptions end before what they use
};

}  // namespace fox::shared
