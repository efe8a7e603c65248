/*
 * Tests when scheduled calls reach their subscribers. Running a command or calling Schedule just
 * queues a call on its ScheduledAction; Deliver then goes through the engine's actions in the
 * order they were constructed and hands out what is queued. The tests cover calls scheduled while
 * a delivery is running, a delivery started inside another, and a subscriber that throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shared-logic/base/ScheduledAction.h"
#include "shared-logic/modules/promo/FoxglovePromoModule.h"
#include "shared-logic/signals/AddExperienceSharedLogicSignal.h"
#include "shared-logic/tests/modules/RulesTestEngine.h"

namespace fox::shared {
namespace {

// Works only for an AddExperienceSharedLogicSignal, since the cast gives null for another kind;
// the add_exp promos used here produce that signal.
int ExperienceOf(const std::shared_ptr<ISharedLogicSignal>& s) {
    return std::dynamic_pointer_cast<AddExperienceSharedLogicSignal>(s)->Experience;
}

// Calls wait in memory while commands run and reach the client only when the engine's owner
// delivers; a subscriber may itself run a command.
TEST(ScheduledDeliveryTest, CallsOfCommandsWaitForTheDeliveryAndKeepTheirOrder) {
    test::RulesTestEngine rules;
    auto& executed = *rules.engine.GetModule<FoxglovePromoModule>()->OnPromocodeExecuted;
    std::vector<int> seen;
    executed.Subscribe(
        [&](const std::shared_ptr<ISharedLogicSignal>& s) { seen.push_back(ExperienceOf(s)); });

    rules.UsePromo("A", "add_exp", "1");
    rules.UsePromo("B", "add_exp", "2");
    EXPECT_TRUE(seen.empty());
    rules.Deliver();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    rules.Deliver();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(ScheduledDeliveryTest, ACommandRunByASubscriberIsDeliveredInTheSamePass) {
    test::RulesTestEngine rules;
    auto& executed = *rules.engine.GetModule<FoxglovePromoModule>()->OnPromocodeExecuted;
    std::vector<int> seen;
    executed.Subscribe([&](const std::shared_ptr<ISharedLogicSignal>& s) {
        seen.push_back(ExperienceOf(s));
        // The size check stops this after one extra command; without it each delivered signal
        // would queue another and the pass would not end.
        if (seen.size() == 1) rules.UsePromo("C", "add_exp", "3");
    });
    rules.UsePromo("A", "add_exp", "1");
    rules.Deliver();
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
    EXPECT_EQ(executed.PendingCalls(), 0u);
}

// A subscriber that delivers again (a command processor packing every command alone): the action
// that is delivering returns at once, the others deliver what they have.
TEST(ScheduledDeliveryTest, ANestedDeliverySkipsTheRunningAction) {
    test::RulesTestEngine rules;
    auto& executed = *rules.engine.GetModule<FoxglovePromoModule>()->OnPromocodeExecuted;
    ScheduledAction<std::string> later(rules.engine);  // made after the module's, so it delivers after it
    std::vector<std::string> seen;
    later.Subscribe([&](const std::string& s) { seen.push_back(s); });
    executed.Subscribe([&](const std::shared_ptr<ISharedLogicSignal>& s) {
        seen.push_back("promo " + std::to_string(ExperienceOf(s)));
        if (ExperienceOf(s) == 1) {
            rules.UsePromo("B", "add_exp", "2");
            later.Schedule("other");
            rules.Deliver();
        }
    });
    rules.UsePromo("A", "add_exp", "1");
    rules.Deliver();
    // The nested Deliver passes over executed, which is still busy with promo 1, and delivers
    // "other". Promo 2 waits in the queue until the outer delivery goes on.
    EXPECT_EQ(seen, (std::vector<std::string>{"promo 1", "other", "promo 2"}));
}

TEST(ScheduledDeliveryTest, ActionsDeliverInConstructionOrderAndAFailureLeavesLaterOnesQueued) {
    test::RulesTestEngine rules;
    // Declared after rules, so both actions are destroyed before the engine they were built with.
    ScheduledAction<int> first(rules.engine);
    ScheduledAction<std::string, int> second(rules.engine);
    std::vector<std::string> seen;
    first.Subscribe([&](const int& v) {
        seen.push_back("first " + std::to_string(v));
        if (v == 0) throw std::runtime_error("subscriber failed");
    });
    second.Subscribe(
        [&](const std::string& id, const int& amount) { seen.push_back(id + " " + std::to_string(amount)); });

    second.Schedule("gold", 5);  // scheduled first, still delivered after `first`
    first.Schedule(1);
    rules.Deliver();
    EXPECT_EQ(seen, (std::vector<std::string>{"first 1", "gold 5"}));

    seen.clear();
    first.Schedule(0);
    first.Schedule(2);
    second.Schedule("gems", 1);
    EXPECT_THROW(rules.Deliver(), std::runtime_error);
    EXPECT_EQ(seen, std::vector<std::string>{"first 0"});
    EXPECT_EQ(second.PendingCalls(), 1u);
    // The throw on 0 also dropped the 2 still queued on first, so this delivery brings just the
    // call kept by second.
    rules.Deliver();
    EXPECT_EQ(seen, (std::vector<std::string>{"first 0", "gems 1"}));
}

TEST(ScheduledDeliveryTest, ScheduledOnAnActionThatAlreadyDeliveredWaitsForTheNextDelivery) {
    test::RulesTestEngine rules;
    ScheduledAction<int> first(rules.engine);
    ScheduledAction<> second(rules.engine);
    std::vector<int> seen;
    first.Subscribe([&](const int& v) { seen.push_back(v); });
    // By the time second delivers, first has had its turn in this pass. The 7 therefore waits,
    // unlike a call queued on an action that is still delivering, which goes out in the same pass.
    second.Subscribe([&] { first.Schedule(7); });
    second.Schedule();
    rules.Deliver();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(first.PendingCalls(), 1u);
    rules.Deliver();
    EXPECT_EQ(seen, std::vector<int>{7});
}

}  // namespace
}  // namespace fox::shared
