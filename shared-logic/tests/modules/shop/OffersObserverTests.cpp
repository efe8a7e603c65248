/*
 * Checks which offers an OffersObserver passes on when a signal arrives, and how an
 * OfferModelController decides that its offer is available. The observer's map links a signal
 * class to the controllers waiting for it; SubscribeUpdates puts it on the bus, and an arriving
 * signal runs the triggers of that class and gives those that hold to ChooseOffers. The tests use
 * a bare bus and hand-made controllers, without an engine.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/signals/SignalBus.h"
#include "shared-logic/modules/shop/OffersObserver.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/NotEnoughCurrencySharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"

namespace fox::shared {
namespace {

// Keeps one list of offer ids per ChooseOffers call, so a call with no offers shows up as an empty
// list. Update is made public so that a test can call it without the bus.
class RecordingObserver : public OffersObserver {
public:
    std::vector<std::vector<std::string>> chosen;
    using OffersObserver::Update;

protected:
    void ChooseOffers(const Controllers& offers) override {
        std::vector<std::string> ids;
        for (const auto& c : offers) ids.push_back(c->OfferId());
        chosen.push_back(ids);
    }
};

// An offer waiting for a count change of one item.
std::shared_ptr<OfferModelController> OnCountOf(const std::string& offerId, const std::string& itemId) {
    auto def = std::make_shared<ItemShopOfferDef>();
    def->Id = offerId;
    return std::make_shared<OfferModelController>(
        def, nullptr, nullptr, ExpressionFunctions{},
        [](const core::ObjectPtr& signal, const OfferModelController::Arguments& args) {
            // False for a signal of another class, for missing arguments and for another item; a
            // null Id is compared as empty text.
            auto change = std::dynamic_pointer_cast<ChangeItemCountSharedLogicSignal>(signal);
            return change && args && change->Id.ValueOr("") == args->at(0);
        },
        std::vector<std::string>{itemId});
}

TEST(OffersObserverTest, TriggeredOffersOfTheSignalsClassGoToChooseOffersInOrder) {
    auto bus = std::make_shared<core::SignalBus>();
    RecordingObserver observer;
    // The key is the address of the class's type object. The map is filled before
    // SubscribeUpdates, since its keys say which classes to listen to.
    observer.OfferMap()[&rt::TypeOf<ChangeItemCountSharedLogicSignal>()] = {
        OnCountOf("gold_pack", "gold"), OnCountOf("gems_pack", "gems"), OnCountOf("gold_big", "gold")};
    observer.OfferMap()[&rt::TypeOf<NotEnoughCurrencySharedLogicSignal>()] = {};
    observer.SubscribeUpdates(bus);

    bus->FireSignal(std::make_shared<ChangeItemCountSharedLogicSignal>("gold", 5));
    // None triggered: ChooseOffers still hears of it, with an empty list.
    bus->FireSignal(std::make_shared<ChangeItemCountSharedLogicSignal>("wood", 1));
    bus->FireSignal(std::make_shared<NotEnoughCurrencySharedLogicSignal>("gems"));
    // A class without an entry reaches nothing.
    bus->FireSignal(std::make_shared<UnlockItemSharedLogicSignal>("knife"));
    observer.Update(std::make_shared<UnlockItemSharedLogicSignal>("knife"));

    // gold triggers two of three, wood none, and the class with an empty entry none; the two knife
    // signals add no list at all.
    EXPECT_EQ(observer.chosen, (std::vector<std::vector<std::string>>{{"gold_pack", "gold_big"}, {}, {}}));
}

TEST(OffersObserverTest, AGoneObserverLeavesTheBus) {
    auto bus = std::make_shared<core::SignalBus>();
    {
        RecordingObserver observer;
        observer.OfferMap()[&rt::TypeOf<ChangeItemCountSharedLogicSignal>()] = {
            OnCountOf("gold_pack", "gold")};
        observer.SubscribeUpdates(bus);
        EXPECT_EQ(bus->SubscriptionCount<ChangeItemCountSharedLogicSignal>(), 1u);
    }
    // The bus outlives the observer, so the subscription must go with it; otherwise the signal
    // fired next would call a destroyed object.
    EXPECT_EQ(bus->SubscriptionCount<ChangeItemCountSharedLogicSignal>(), 0u);
    bus->FireSignal(std::make_shared<ChangeItemCountSharedLogicSignal>("gold", 5));
}

// The controller keeps its condition parsed: it must still check the text its definition holds.
TEST(OfferModelControllerTest, TheConditionFollowsItsDefinition) {
    auto evaluator = std::make_shared<ExpressionEvaluator>();
    // Captured by reference below: changing level changes what the next check reads, without a new
    // evaluator.
    std::int64_t level = 1;
    evaluator->AddValueGetters({{"Level", [&level] { return ExpressionValue(level); }}});
    auto def = std::make_shared<ItemShopOfferDef>();
    def->Condition = "Level >= 3";
    OfferModelController offer(def, nullptr, evaluator, {}, nullptr, std::nullopt);

    EXPECT_FALSE(offer.IsOfferAvailable());
    level = 3;
    EXPECT_TRUE(offer.IsOfferAvailable());
    // The shared definition is edited in place while level is still 3, so 3 < 2 has to give false
    // where the old text gave true.
    def->Condition = "Level < 2";
    EXPECT_FALSE(offer.IsOfferAvailable());
    level = 1;
    EXPECT_TRUE(offer.IsOfferAvailable());
    // A text that does not parse is not available, and a repaired one is checked again.
    def->Condition = "Level >=";
    EXPECT_FALSE(offer.IsOfferAvailable());
    // Asked twice because a failed parse must not leave an earlier condition in force the second
    // time.
    EXPECT_FALSE(offer.IsOfferAvailable());
    def->Condition = "Level == 1";
    EXPECT_TRUE(offer.IsOfferAvailable());
    // No condition is the empty text, which does not parse either.
    def->Condition = nullptr;
    EXPECT_EQ(offer.IsOfferAvailable(), evaluator->CheckExpression(""));
}

}  // namespace
}  // namespace fox::shared
