#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/di/DependencyTable.h"
#include "core/di/IDependent.h"
#include "core/di/ObjectPtr.h"
#include "core/signals/SignalBus.h"
#include "runtime/Object.h"
#include "runtime/OrderedMap.h"
#include "runtime/ScopedSubscription.h"
#include "runtime/Type.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/ItemPackDef.h"
#include "shared-logic/definitions/records/ItemShopOfferDef.h"
#include "shared-logic/expressions/ExpressionEvaluator.h"
#include "shared-logic/expressions/ExpressionFunction.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/modules/shop/OfferModelController.h"
#include "shared-logic/modules/shop/ShopModule.h"

namespace fox::shared {

class OfferSubscriptionSignal;

// Turns the offers' triggers into subscriptions on the rules' bus and, when one of their events
// arrives, chooses per offer group the best offer that may be shown and hands the choice to the shop
// (ConstructOfferSignal). OfferMap holds, per signal class, the offers whose triggers wait for it.
// The shop module creates it and builds it up from the rules' container, which runs OnInjected.
class OffersObserver : public rt::Object, public core::IDependent {
    FOX_CLASS(OffersObserver, "CorvidLib.SharedLogic.Modules.OffersObserver", rt::Object, core::IDependent)
    FOX_DEPENDENCIES(OffersObserver, FOX_DEPENDENCY(_ItemShopOfferDef), FOX_DEPENDENCY(_ItemPackDef),
                     FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_InventoryModule),
                     FOX_DEPENDENCY(_ExpressionEvaluator), FOX_DEPENDENCY(_ShopModule))
public:
    using Controllers = std::vector<std::shared_ptr<OfferModelController>>;
    // Signal classes in the order they were first added; entries are never removed.
    using Map = rt::OrderedMap<const rt::Type*, Controllers>;
    using Print = std::function<void(const std::string&)>;

    OffersObserver() = default;
    explicit OffersObserver(Print print) : _print(std::move(print)) {}
    ~OffersObserver() override;

    Map& OfferMap() { return _OfferMap; }

    // Registers every offer's trigger, then subscribes Update for each signal class they named. A
    // trigger that cannot be evaluated ends the command.
    void OnInjected() override;
    // Considers every registered offer at once, triggered or not.
    void CheckOffers();
    // Subscribes Update on `bus` for every signal class of OfferMap, in map order.
    void SubscribeUpdates(const std::shared_ptr<core::SignalBus>& bus);

protected:
    // Keeps the available offers that are not shown, not bought for good, not cooling down and still
    // worth buying, takes the best of each group (lowest Priority, the first on a tie) and fires
    // ConstructOfferSignal with them; nothing when none is left.
    virtual void ChooseOffers(const Controllers& offers);

    // The handler of every signal class of OfferMap: the controllers registered for the signal's own
    // run-time class that it triggers, in list order, go to ChooseOffers (also when none is); a class
    // without an entry does nothing.
    void Update(const core::ObjectPtr& signal);

private:
    void FillOfferMap(const OfferSubscriptionSignal& signal);
    // True when the pack holds an item the player has unlocked for good (not a consumable).
    bool HasUnlockedItemOf(const OfferModelController& offer) const;

    Print _print;
    std::shared_ptr<DefsList<ItemShopOfferDef>> _ItemShopOfferDef;
    std::shared_ptr<DefsList<ItemPackDef>> _ItemPackDef;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<InventoryModule> _InventoryModule;
    std::shared_ptr<ExpressionEvaluator> _ExpressionEvaluator;
    // The shop owns the observer.
    std::weak_ptr<ShopModule> _ShopModule;

    // Update's and ChooseOffers' working lists, kept between signals so that a signal allocates
    // none; a nested call (a handler of the chosen offers firing again) takes lists of its own.
    struct Scratch {
        Controllers list;
        bool busy = false;
    };
    Scratch triggered_;
    Scratch candidates_;
    Scratch best_;

    Map _OfferMap;
    ExpressionFunctions subscribables;
    ExpressionFunctions executabales;
    std::shared_ptr<ItemShopOfferDef> _TempOffer;
    rt::ScopedSubscriptions _links;  // last: the subscriptions end before what they use
};

}  // namespace fox::shared
