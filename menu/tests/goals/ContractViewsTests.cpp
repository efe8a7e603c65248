/*
 * Checks the contract texts, the show strategies and the card and slot controllers on their own,
 * with no service, rules or signal bus behind them. A test builds views in a scene, hands a
 * controller its contract or slot and a made-up definition, and reads the result back from the
 * views. Countdown and progress move when the engine is stepped, through the frame provider that
 * the slot controllers receive. Buttons are heard between a controller's Init and its Dispose,
 * which matters because the views are reused by later controllers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/frame/UnityEventProvider.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "menu/goals/ContractControllers.h"
#include "menu/goals/ContractViewParts.h"
#include "menu/goals/ContractViews.h"

namespace fox::menu::testing {
namespace contract_views_tests {

// The duration text describes a definition's full time and the countdown what is left of it. For
// 9000 s, 2 h and 30 min, the first gives "2h30m" and the second "2h 30m"; for 7200 s they give
// "2h" and "2h 0m".
TEST(ContractTexts, DurationsLeaveOutTheirZeroPartsAndCountdownsKeepTheirs) {
    // Both texts show at most two units, from the largest that applies. The trailing space in "1d
    // " and "3m " is part of the expected duration, so trimming it in the formatter would break
    // these rows.
    const struct {
        std::int64_t seconds;
        const char* duration;
        const char* countdown;
    } cases[] = {
        {86400, "1d ", "1d 0h"},
        {86400 + 5 * 3600, "1d 5h", "1d 5h"},
        {150 * 60, "2h30m", "2h 30m"},
        {7200, "2h", "2h 0m"},
        {45, "45s", "45s"},
        {0, "0s", "0s"},
        {180, "3m ", "3m 0s"},
        {200, "3m 20s", "3m 20s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ContractDurationText(c.seconds), c.duration) << c.seconds;
        EXPECT_EQ(ContractCountdownText(rt::TimeSpan::FromSeconds(static_cast<double>(c.seconds))),
                  c.countdown)
            << c.seconds;
    }
    // The cool-down has a fixed form with two digits per part: 3723 = 1 * 3600 + 2 * 60 + 3.
    EXPECT_EQ(ContractCoolDownText(rt::TimeSpan::FromSeconds(3723)), "01:02:03");
}

// The cards as the menu canvas lays them out.
class ContractViewsTest : public core::testing::CoreEngineTest {
protected:
    ContractViewsTest() {
        root = engine::GameObject::Create("Contracts");
        root->AddComponent<engine::RectTransform>();
        // Slot controllers take their frames from this component, so step() drives their
        // countdowns and the gliding progress line.
        provider = engine::GameObject::Create("Frames")->AddComponent<core::UnityEventProvider>();
    }
    static std::string StateOf(const core::StatesContainer& states) { return states.CurrentState(); }
    // The texts are derived from the id, so a card showing another definition's name would stand
    // out. The time is in seconds, one day unless given.
    static std::shared_ptr<shared::ContractDef> Def(const std::string& id, std::int32_t time = 86400) {
        auto def = std::make_shared<shared::ContractDef>();
        def->Id = id;
        def->ChallengeId = "challenge_" + id;
        def->NameLocalizationKey = "Name of " + id;
        def->DescriptionLocalizationKey = "Description of " + id;
        def->Rarity = 2;
        def->Price = 250;
        def->Reward = 10;
        def->Time = time;
        return def;
    }
    static std::shared_ptr<shared::ContractChallengeDef> Challenge(std::int32_t target) {
        auto challenge = std::make_shared<shared::ContractChallengeDef>();
        // This is the number shown as the target and the divisor of the progress: 3 counted out of
        // 10 fill 0.3 of the line.
        challenge->CollectAmount = target;
        return challenge;
    }
    // A slot running `id`, started at `start`, with `progress` counted.
    static std::shared_ptr<shared::ContractSlot> Running(const std::string& id, std::int64_t start,
                                                         std::int32_t progress = 0) {
        auto slot = std::make_shared<shared::ContractSlot>();
        slot->SlotState = shared::ContractSlotState::Active;
        // In seconds, on the same scale as the current time passed to FillController(), since the
        // countdown is worked out from their difference.
        slot->ContractStartTimestamp = start;
        slot->Contract = std::make_shared<shared::Contract>();
        slot->Contract->Id = id;
        slot->Contract->Progress = progress;
        return slot;
    }

    engine::GameObject* root = nullptr;
    core::UnityEventProvider* provider = nullptr;
};

TEST_F(ContractViewsTest, ACardShowsItsDefinitionWithEveryPriceTextAlike) {
    ContractView* card = AddContractCard(*root, "Card");
    // 172800 s is two days, so the time text below is "2d " with the duration's trailing space.
    ContractController controller(std::make_shared<shared::Contract>(), card, Def("contract_8", 172800),
                                  nullptr, nullptr);
    controller.DrawContract();
    EXPECT_EQ(card->_Name->text(), "Name of contract_8");
    EXPECT_EQ(card->_Description->text(), "Description of contract_8");
    // The price appears in two places on a card, and both must be filled whichever state the card
    // is in.
    ASSERT_EQ(card->_Prices.size(), 2u);
    for (const auto& price : card->_Prices) EXPECT_EQ(price->text(), "250");
    EXPECT_EQ(card->_Reward->text(), "10");
    EXPECT_EQ(card->_Time->text(), "2d ");
}

// The active strategy only hides a card; the available one shows it again in its own state, the
// selected one highlighted in Buy.
TEST_F(ContractViewsTest, ContractStrategiesShowHideAndHighlightTheCard) {
    ContractView* card = AddContractCard(*root, "Card");
    ContractController controller(std::make_shared<shared::Contract>(), card, Def("c"), nullptr, nullptr);
    // The selected strategy comes first so that the card is in Buy when it is hidden; otherwise
    // the check that hiding leaves the state alone would prove nothing.
    controller.SetShowStrategy(ContractShowStrategies::SelectedStrategy);
    EXPECT_EQ(StateOf(*card->_StatesContainer), "Buy");
    EXPECT_TRUE(card->_Selection->activeSelf());
    controller.SetShowStrategy(ContractShowStrategies::ActiveStrategy);
    EXPECT_FALSE(card->gameObject()->activeSelf());
    EXPECT_EQ(StateOf(*card->_StatesContainer), "Buy") << "hidden as it was";
    EXPECT_EQ(controller.ShowStrategy(), &ContractShowStrategies::ActiveStrategy);
    controller.SetShowStrategy(ContractShowStrategies::AvailableStrategy);
    EXPECT_TRUE(card->gameObject()->activeSelf());
    EXPECT_EQ(StateOf(*card->_StatesContainer), "Available");
    EXPECT_FALSE(card->_Selection->activeSelf());
}

TEST_F(ContractViewsTest, ReadyCardsGoLastInTheOrderTheyWereShownReady) {
    std::vector<std::unique_ptr<ContractController>> controllers;
    for (const char* name : {"A", "B", "C", "D"})
        controllers.push_back(std::make_unique<ContractController>(
            std::make_shared<shared::Contract>(), AddContractCard(*root, name), Def(name), nullptr, nullptr));
    // Shown ready, a card moves to the end of its siblings. From ABCD, B goes last to give ACDB,
    // then A to give CDBA. Making C available moves nothing, so that order stands.
    controllers[1]->SetShowStrategy(ContractShowStrategies::ReadyStrategy);
    controllers[0]->SetShowStrategy(ContractShowStrategies::ReadyStrategy);
    controllers[2]->SetShowStrategy(ContractShowStrategies::AvailableStrategy);
    std::string order;
    // Reads the order from the scene and not from the controllers, whose vector keeps its own
    // order.
    for (int i = 0; i < root->transform()->childCount(); ++i)
        order += root->transform()->GetChild(i)->gameObject()->name();
    EXPECT_EQ(order, "CDBA");
    EXPECT_EQ(StateOf(*controllers[0]->View()->_StatesContainer), "Ready");
}

TEST_F(ContractViewsTest, EverySlotStrategyClearsTheHighlightAndSetsCardAndWidget) {
    ContractSlotView* card = AddContractSlotCard(*root, "Slot");
    ContractWidgetView* widget = AddContractWidget(*root, "Widget");
    ContractSlotController slot(std::make_shared<shared::ContractSlot>(), card, widget, nullptr, provider);
    const ContractSlotShowStrategyBase* strategies[] = {
        &ContractShowStrategies::NotAvailableSlotStrategy, &ContractShowStrategies::BuySlotStrategy,
        &ContractShowStrategies::EmptySlotStrategy,        &ContractShowStrategies::ActiveSlotStrategy,
        &ContractShowStrategies::ReadySlotStrategy,        &ContractShowStrategies::AdsSlotStrategy,
        &ContractShowStrategies::LockedAdsSlotStrategy};
    for (const ContractSlotShowStrategyBase* strategy : strategies) {
        // The highlight is switched on before each strategy, so finding it off afterwards proves
        // that this strategy cleared it and not an earlier one.
        slot.SetSelection(true);
        slot.SetShowStrategy(*strategy);
        // Card and widget name their states alike, so one name from the strategy serves to check
        // both.
        const std::string name = ContractSlotShowStateName(strategy->ShowState());
        EXPECT_FALSE(card->_Selection->activeSelf()) << name;
        EXPECT_EQ(StateOf(*card->_StatesContainer), name);
        EXPECT_EQ(StateOf(*widget->_StatesContainer), name);
    }
}

// 3 of 10: the card's line is at 0.3 at once, the lobby's reaches it over 0.21 s.
TEST_F(ContractViewsTest, ProgressJumpsOnTheCardAndGlidesInTheLobby) {
    ContractSlotView* card = AddContractSlotCard(*root, "Slot");
    ContractWidgetView* widget = AddContractWidget(*root, "Widget");
    ContractSlotController slot(Running("c", 0, 3), card, widget, nullptr, provider);
    // The definition, the challenge and the current time arrive together; counts and lines are
    // filled in this call, before a frame has passed.
    slot.FillController(Def("c"), Challenge(10), 0);
    EXPECT_EQ(card->_CurrentCount->text(), "3");
    EXPECT_EQ(card->_TargetCount->text(), "10");
    EXPECT_EQ(widget->_CurrentCounts[0]->text(), "3");
    EXPECT_EQ(widget->_TargetCounts[0]->text(), "10");
    // A line shows its share through the horizontal scale of its image, so 3 of 10 is a scale of
    // 0.3.
    const auto scale = [](ui::SimpleProgressLine* line) { return line->_Image->transform()->localScale().x; };
    EXPECT_NEAR(scale(card->_ProgressLine.get()), 0.3f, 1e-5f);
    const float before = scale(widget->_ProgressLine.get());
    // Shows that the lobby line has not jumped; without this the glide could be missing and the
    // final check would still pass.
    EXPECT_GT(std::abs(before - 0.3f), 0.1f);
    // 0.1 s is about half of the glide, so the line must be nearer to 0.3 than before and yet not
    // there.
    step().Step(0.1);
    const float during = scale(widget->_ProgressLine.get());
    EXPECT_GT(std::abs(during - 0.3f), 1e-3f);
    EXPECT_LT(std::abs(during - 0.3f), std::abs(before - 0.3f));
    // Three more frames of 0.05 s bring the total to 0.25 s, past the glide's 0.21 s, so the line
    // has to rest at its end value.
    step().StepFrames(3, 0.05);
    EXPECT_NEAR(scale(widget->_ProgressLine.get()), 0.3f, 1e-5f);
}

// The countdown of a slot runs from the start time and the definition's time; one already past its
// time cancels its contract on the first frame, once.
TEST_F(ContractViewsTest, TheCountdownShowsWhatIsLeftAndCancelsAtZero) {
    std::vector<std::string> cancelled;
    ContractSlotView* card = AddContractSlotCard(*root, "Slot");
    ContractWidgetView* widget = AddContractWidget(*root, "Widget");
    ContractSlotController slot(Running("c", 1000, 0), card, widget, nullptr, provider,
                                [&](const std::string& id) { cancelled.push_back(id); });
    // Thirty of the 90 s have passed at the time given, which leaves 60. After a step of 0.1 s
    // there are 59.9 left, shown as 59s because the fraction is cut off and not rounded.
    slot.FillController(Def("c", 90), Challenge(5), 1000 + 30);
    step().Step(0.1);
    EXPECT_EQ(card->_Time->text(), "59s");
    EXPECT_EQ(widget->_Time->text(), "59s");
    // 61 steps of one second carry the countdown past zero, with a frame to spare in which a
    // second cancel would show.
    step().StepFrames(61, 1.0);
    EXPECT_EQ(cancelled, (std::vector<std::string>{"c"}));

    // This slot has no lobby widget, so the countdown must also run with the card alone.
    ContractSlotController late(Running("late", 1000, 0), AddContractSlotCard(*root, "Late"), nullptr,
                                nullptr, provider, [&](const std::string& id) { cancelled.push_back(id); });
    // 500 s have passed of a contract that lasts 90, so nothing is left from the start. The cancel
    // comes with a frame and not from FillController() itself.
    late.FillController(Def("late", 90), Challenge(5), 1000 + 500);
    step().Step(0.02);
    // Three more frames check that the expired countdown does not cancel again. The first
    // controller is still alive here, and its "c" must not repeat either.
    step().StepFrames(3, 0.02);
    EXPECT_EQ(cancelled, (std::vector<std::string>{"c", "late"}));
}

TEST_F(ContractViewsTest, StopTimerWithoutACountdownDoesNothingAndWithOneEndsIt) {
    std::vector<std::string> cancelled;
    ContractSlotController empty(std::make_shared<shared::ContractSlot>(),
                                 AddContractSlotCard(*root, "Empty"), nullptr, nullptr, provider,
                                 [&](const std::string& id) { cancelled.push_back(id); });
    // This controller was never filled, so it has no countdown to stop; the call has to accept
    // that.
    empty.StopTimer();
    EXPECT_EQ(empty.Timer(), nullptr);
    ContractSlotController running(Running("c", 0), AddContractSlotCard(*root, "Running"), nullptr, nullptr,
                                   provider, [&](const std::string& id) { cancelled.push_back(id); });
    running.FillController(Def("c", 10), Challenge(5), 0);
    ASSERT_NE(running.Timer(), nullptr);
    running.StopTimer();
    EXPECT_EQ(running.Timer(), nullptr);
    // Twenty seconds run past the contract's ten. Stopping drops the countdown without cancelling,
    // so the list stays empty.
    step().StepFrames(20, 1.0);
    EXPECT_TRUE(cancelled.empty());
}

// A card rebuilt for a new list listens once: its old controller let go of it first.
TEST_F(ContractViewsTest, ARebuiltCardRaisesOneEventPerClick) {
    ContractView* card = AddContractCard(*root, "Card");
    ContractSlotView* slotCard = AddContractSlotCard(*root, "Slot");
    int selects = 0;
    int buys = 0;
    int takes = 0;
    // The controllers are new in each round while the two views stay. If Dispose() left its
    // listeners in place, the three rounds would count 1 + 2 + 3 = 6 clicks instead of 3.
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        ContractController controller(std::make_shared<shared::Contract>(), card, Def("c"), nullptr, nullptr);
        controller.OnSelect.Add([&](ContractController*) { ++selects; });
        controller.OnBuy.Add([&](ContractController*) { ++buys; });
        // Init() connects the card's buttons to the controller's events, so clicks count from here
        // until Dispose().
        controller.Init();
        ContractSlotController slot(std::make_shared<shared::ContractSlot>(), slotCard, nullptr, nullptr,
                                    provider);
        slot.OnTakeReward.Add([&](ContractSlotController*) { ++takes; });
        // Without a definition to take a price from, the slot shows a price of 0 instead of
        // keeping an older text.
        slot.Init(nullptr);
        EXPECT_EQ(slotCard->_SlotPrice->text(), "0");
        card->_SelectButton->onClick.Invoke();
        card->_BuyButton->onClick.Invoke();
        slotCard->_TakeRewardButton->onClick.Invoke();
        controller.Dispose();
        slot.Dispose();
    }
    EXPECT_EQ(selects, 3);
    EXPECT_EQ(buys, 3);
    EXPECT_EQ(takes, 3);
    // With the last controller disposed, a click reaches nobody: the count stays at 3 and the
    // button has no listeners left.
    card->_SelectButton->onClick.Invoke();
    EXPECT_EQ(selects, 3);
    EXPECT_EQ(card->_SelectButton->onClick.Count(), 0u);
}

}  // namespace contract_views_tests
}  // namespace fox::menu::testing
