/*
 * Follows the reward for a finished match from achievements to the screen. Achievements collect in
 * KeysGameContextService until the final ratings arrive; it then sends one request to the rules,
 * and what they grant becomes cards and two totals. Entering the rewarding state shows the cards
 * one by one and afterwards runs the counters, and a tap speeds up whichever part is running.
 * Other tests cover the cases in which no request may go out, and the storage counter's own
 * animation.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/common/signals/RewardSignals.h"
#include "battle/common/ui/GameUiStates.h"
#include "battle/rewards/KeysGameContextService.h"
#include "battle/tests/rewards/RewardsTestSupport.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "match-network/protocol/signals/AchievementNetworkSignal.h"
#include "match-network/state/DataCreatedSignal.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/PointType.h"
#include "shared-logic/modules/experience/ExperienceModule.h"

namespace fox::battle::rewards::testing {
namespace {

using P = shared::protocol::PointType;

// The local player (unit 11) at the end of a won match, first of his side.
class KeysRewardsTest : public RewardsTest {
protected:
    KeysRewardsTest() {
        // The order matters: the game service looks for the rewarding panel when it loads and
        // stays idle without one, so the panel is built first.
        BuildRewardingPanel();
        keys = LoadKeys();
        bus_->Subscribe<shared::AddAchievementKeysSharedLogicSignal>(
            [this](const std::shared_ptr<shared::AddAchievementKeysSharedLogicSignal>& s) {
                requests.push_back(s);
            },
            this);
        bus_->Subscribe<CurrencyGainLocalSignal>(
            [this](const CurrencyGainLocalSignal& s) { gains.push_back(s); }, this);
        rewards = Load<KeysGameContextService>();
        // The units are announced after the service has loaded, so that it hears of them. Unit 11
        // is marked as the local player and unit 21 is not, which later decides whose achievements
        // count.
        bus_->FireSignal(std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(
            std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
                std::make_shared<shared::protocol::IdIntData>(11),
                std::make_shared<shared::protocol::CurrentClientData>(true)})));
        bus_->FireSignal(std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(
            std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
                std::make_shared<shared::protocol::IdIntData>(21),
                std::make_shared<shared::protocol::CurrentClientData>(false)})));
    }

    void Achieve(std::int32_t author, std::vector<P> points) {
        std::vector<std::shared_ptr<matchnet::protocol::AchievementData>> datas;
        for (P p : points)
            datas.push_back(std::make_shared<matchnet::protocol::AchievementData>(
                std::make_shared<shared::protocol::IdIntData>(author), static_cast<std::uint8_t>(p), 10));
        bus_->FireSignal(std::make_shared<matchnet::protocol::AchievementNetworkSignal>(std::move(datas)));
    }
    static UnitRatingData Rating(bool ally, bool local) {
        UnitRatingData r;
        r.IsAlly = ally;
        r.IsLocalPlayer = local;
        return r;
    }
    // Head shots three times and the first blood, a win in first place: four kinds, 7 keys, 255 soft.
    void EndMatch(std::int32_t league = 1) {
        // Points come in several signals with another player's in between, so the service has to
        // gather them over the match and leave out those of unit 21.
        Achieve(11, {P::HeadShot, P::HeadShot});
        Achieve(21, {P::Butcher});
        Achieve(11, {P::HeadShot, P::FirstBlood});
        EndGameRatingsSignal ratings;
        ratings.MatchResult = static_cast<std::int32_t>(shared::MatchResult::Win);
        // The local player is second in the list but first among the allies. A place counted over
        // the whole list would be 2 instead of 1.
        ratings.Ratings = {Rating(false, false), Rating(true, true), Rating(true, false)};
        ratings.League = league;
        // Comes last, because the ratings set off the request: achievements must have been
        // received by then to be part of it.
        bus_->FireSignal(ratings);
    }
    std::size_t Cards() const { return static_cast<std::size_t>(host->transform()->childCount()); }
    engine::GameObject* Card(std::size_t i) const {
        return host->transform()->GetChild(static_cast<int>(i))->gameObject();
    }
    template <class T>
    std::string CardText(std::size_t i) const {
        return Card(i)->GetComponentInChildren<T>(true)->Text();
    }
    static std::string ColorKey(ui::StandardTextGraphicColor* view) {
        // Without a color component, or with no color set on it, the result is an empty key, so a
        // comparison fails with a message instead of a crash.
        auto* color = view->GetComponent<ui::GraphicColor>();
        return color && color->Color ? color->Color->Key : std::string();
    }

    std::shared_ptr<KeysGlobalContextService> keys;
    std::shared_ptr<KeysGameContextService> rewards;
    std::vector<std::shared_ptr<shared::AddAchievementKeysSharedLogicSignal>> requests;
    std::vector<CurrencyGainLocalSignal> gains;
};

TEST_F(KeysRewardsTest, TheMatchReachesTheRulesWithPointsResultPlaceAndLeague) {
    EXPECT_EQ(keysView->Text(), "--");
    EXPECT_EQ(softView->Text(), "--");
    EndMatch();
    // Only the local player's achievements, in arrival order.
    ASSERT_EQ(rewards->AchievementDatas().size(), 4u);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(*requests[0]->Points, (std::vector<P>{P::HeadShot, P::HeadShot, P::HeadShot, P::FirstBlood}));
    EXPECT_EQ(requests[0]->MatchResult, shared::MatchResult::Win);
    EXPECT_EQ(requests[0]->PlaceInTeam, 1);
    EXPECT_FALSE(requests[0]->IsNewLeague);
    // The points are logged as numbers in the order they were received: three times 18 for the
    // head shots, then 11 for the first blood.
    EXPECT_TRUE(Logged("Points is: 18, 18, 18, 11"));

    // What the rules granted, with the totals of each kind.
    const auto& cards = rewards->KeysViewData();
    ASSERT_EQ(cards.size(), 4u);
    // Equal achievements share a card that carries their totals: three head shots give 45 soft, 15
    // each, and 15 experience, 5 each.
    EXPECT_EQ(cards[0].Name, "Achievements/HeadShot");
    EXPECT_EQ(cards[0].Count, 3);
    EXPECT_EQ(cards[0].Soft, 45);
    EXPECT_EQ(cards[0].Exp, 15);
    EXPECT_EQ(rewards->EarnedKeys(), 7);
    EXPECT_EQ(rewards->SoftToAdd(), 255);
    EXPECT_TRUE(Logged("Add battle keys 7 for level " +
                       std::to_string(game->engine.GetModule<shared::ExperienceModule>()->Level())));
    // The soft currency is announced once with the sum for the match, not once per card.
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0].CurrencyType, "CURRENCY_SOFT");
    EXPECT_EQ(gains[0].SourceGain, CurrencySourceGain::BattleReward);
    EXPECT_EQ(gains[0].Amount, 255);
    // The test content has no icon libraries.
    EXPECT_TRUE(Warned("Cant get sprite for <b>Icons/Achievements/HeadShot</b>"));
}

TEST_F(KeysRewardsTest, ALeagueThatIsNotTheCurrentOneMakesANewRankLevel) {
    route = false;
    EndMatch(2);
    ASSERT_EQ(requests.size(), 1u);
    // With the default league 1 the flag was false in the test above; league 2 is not the player's
    // current one.
    EXPECT_TRUE(requests[0]->IsNewLeague);
}

TEST_F(KeysRewardsTest, CardsComeOneAfterAnotherThenTheCountersRunToTheirTotals) {
    EndMatch();
    // The cards' data is complete at this point, but nothing is built until the rewarding state is
    // entered.
    EXPECT_EQ(Cards(), 0u) << "nothing before the rewarding screen";
    ui_->SwitchToUIState<RewardingState>();
    ASSERT_EQ(Cards(), 1u) << "the first card at once";
    EXPECT_EQ(CardText<ui::StandardDescriptionView>(0), "ACHIEVEMENTS/HEADSHOTx3");
    EXPECT_EQ(CardText<ui::StandardCountView>(0), "45");
    EXPECT_EQ(CardText<ui::ExperienceCountView>(0), "15");
    EXPECT_EQ(Card(0)->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    // The delay between cards is 1.5 seconds: after 1.4 there is still one card, after 1.6 there
    // are two. The others follow at 3.0 and 4.5, so all four are there at 4.6.
    step().RunFor(1.4);
    EXPECT_EQ(Cards(), 1u);
    step().RunFor(0.2);
    ASSERT_EQ(Cards(), 2u);
    EXPECT_EQ(CardText<ui::StandardDescriptionView>(1), "ACHIEVEMENTS/FIRSTKILL") << "once: no suffix";
    EXPECT_EQ(softView->Text(), "--") << "the counters start after the last card";
    step().RunFor(3.0);
    EXPECT_EQ(Cards(), 4u);

    // Entering the state a second time must neither add cards nor start again.
    ui_->SwitchToUIState<RewardingState>();
    EXPECT_EQ(Cards(), 4u) << "the presentation runs once";

    std::vector<std::string> shown;
    for (int frame = 0; frame < 240; ++frame) {
        step().Step();
        // Keeps a text only when it changes, so the list holds the steps the counter went through
        // and not 240 frames.
        if (shown.empty() || shown.back() != keysView->Text()) shown.push_back(keysView->Text());
    }
    EXPECT_EQ(shown.back(), "7");
    EXPECT_GT(shown.size(), 3u);
    // Sorting text works here because the amounts have a single digit, and the initial "--" sorts
    // before digits. A counter that ran backwards at some point would fail.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(ColorKey(keysView), "Game/UI/GreenText");
    EXPECT_EQ(softView->Text(), "255");
    EXPECT_EQ(ColorKey(softView), "Game/UI/GreenText");
}

TEST_F(KeysRewardsTest, TapsShortenTheDelaysDuringTheCardsAndCompleteTheCounters) {
    EndMatch();
    ui_->SwitchToUIState<RewardingState>();
    // A tap during the cards divides the delay by three, from 1.5 to 0.5.
    bus_->FireSignal(UIAnimationSpeedUp{});
    EXPECT_FLOAT_EQ(rewards->RewardPerformDelay(), 0.5f);
    // The card already waited for keeps its delay; the later ones wait a third as long.
    step().RunFor(1.6);
    EXPECT_EQ(Cards(), 2u);
    // The second card came at 1.5 under the old delay. With 0.5 from there on, the third is due at
    // 2.0 and the fourth at 2.5, so each wait of 0.55 brings one more.
    step().RunFor(0.55);
    EXPECT_EQ(Cards(), 3u);
    step().RunFor(0.55);
    EXPECT_EQ(Cards(), 4u);
    step().RunFor(0.5);
    // Makes sure that the counter has not finished by itself, so that the total seen after the
    // next tap is the tap's doing.
    EXPECT_NE(keysView->Text(), "7");

    bus_->FireSignal(UIAnimationSpeedUp{});
    EXPECT_EQ(keysView->Text(), "7");
    EXPECT_EQ(softView->Text(), "255");
    EXPECT_EQ(ColorKey(keysView), "Game/UI/GreenText");
    // The second tap falls in the counters' part and does not shorten the delay again.
    EXPECT_FLOAT_EQ(rewards->RewardPerformDelay(), 0.5f);
    // The settings asset keeps its value for the next battle.
    EXPECT_FLOAT_EQ(container()
                        .Resolve<core::SettingsGameService>()
                        ->GetSettings<RewardingVisualSettings>()
                        ->RewardPerformDelay,
                    1.5f);
}

TEST_F(KeysRewardsTest, AFirstTapDuringTheCountersLeavesTheDelayAsItWas) {
    EndMatch();
    ui_->SwitchToUIState<RewardingState>();
    // Long enough for the fourth card at 4.5 without any tap, so the first tap falls in the
    // counters' part.
    step().RunFor(4.6);
    ASSERT_EQ(Cards(), 4u);
    bus_->FireSignal(UIAnimationSpeedUp{});
    EXPECT_EQ(keysView->Text(), "7");
    EXPECT_FLOAT_EQ(rewards->RewardPerformDelay(), 1.5f);
}

TEST_F(KeysRewardsTest, ARankingWithoutTheLocalPlayerAsksTheRulesForNothing) {
    EndGameRatingsSignal ratings;
    ratings.MatchResult = static_cast<std::int32_t>(shared::MatchResult::Leave);
    // Neither entry is the local player, so no place is found and it stays 0. Real places start at
    // 1, and the service reports an error instead of sending a request with a place that cannot
    // be.
    ratings.Ratings = {Rating(true, false), Rating(false, false)};
    bus_->FireSignal(ratings);
    EXPECT_TRUE(requests.empty());
    ASSERT_FALSE(logger_->errors.empty());
    EXPECT_EQ(logger_->errors.back(), "Local player place in team is 0: no battle keys");
}

// Uses the plain base, because the constructor of KeysRewardsTest would already build the panel
// that must be missing here.
class IdleRewardsTest : public RewardsTest {};

// A match without a match host is reported to no back-end, which would grant nothing of it.
class HostlessMatchRewardsTest : public RewardsTest {};

TEST_F(HostlessMatchRewardsTest, TheRulesAreAskedForNoKeys) {
    BuildRewardingPanel();
    LoadKeys();
    // The match data is in the container before the service loads, so it is there for whatever the
    // service reads from it.
    container().RegisterInstance(
        std::make_shared<matchnet::matchmaker::ClientMatchData>("player", "offline room", true, true));
    Load<KeysGameContextService>();
    bus_->FireSignal(std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(
        std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(11),
            std::make_shared<shared::protocol::CurrentClientData>(true)})));
    EndGameRatingsSignal ratings;
    ratings.MatchResult = static_cast<std::int32_t>(shared::MatchResult::Win);
    UnitRatingData local;
    local.IsAlly = local.IsLocalPlayer = true;
    // A won match with the local player first among the allies, so neither the result nor the
    // place can be the reason why no request goes out.
    ratings.Ratings = {local};
    bus_->FireSignal(ratings);
    EXPECT_EQ(fired["AddAchievementKeysSharedLogicSignal"], 0);
}

TEST_F(IdleRewardsTest, WithoutARewardingPanelTheServiceStaysIdle) {
    LoadKeys();
    auto service = Load<KeysGameContextService>();
    ASSERT_FALSE(logger_->errors.empty());
    EXPECT_EQ(logger_->errors.back(), "Cant find RewardingPanel");
    // After the failed start, the end of a match must pass without a request and without a crash
    // on the missing panel.
    bus_->FireSignal(EndGameRatingsSignal{});
    EXPECT_EQ(fired["AddAchievementKeysSharedLogicSignal"], 0);
}

class KeysStorageAnimTest : public core::testing::CoreEngineTest {};

TEST_F(KeysStorageAnimTest, TheStorageCounterStepsFromTheLastAmountToTheCurrentOne) {
    struct Case {
        std::int32_t last, current;
        std::vector<std::string> shown;
    };
    // The amount moves by one per half second, up or down, and the final amount is held for one
    // more interval before completion. From 5 to 8 that is five intervals, 2.5 seconds; with equal
    // amounts there is no step and completion comes after one.
    for (const Case& c :
         {Case{5, 8, {"5", "6", "7", "8", "8"}}, Case{4, 4, {"4"}}, Case{3, 1, {"3", "2", "1", "1"}}}) {
        auto* view = engine::GameObject::Create("Storage")->AddComponent<KeysStorageAnimView>();
        view->_AmountText = engine::Ref<engine::Text>(view->gameObject()->AddComponent<engine::Text>());
        view->_Time = 0.5f;
        bool completed = false;
        // Init takes the current amount first and the last one second, the reverse of the order in
        // Case.
        view->Init(c.current, c.last, [&] { completed = true; });
        view->SetEffectActive(true);
        std::vector<std::string> shown{view->_AmountText->text()};
        for (std::size_t i = 1; i < c.shown.size(); ++i) {
            step().RunFor(0.5);
            shown.push_back(view->_AmountText->text());
            // Checked after each step, so that completion may not come early, not even when the
            // final amount is already on show.
            EXPECT_FALSE(completed) << c.last << "->" << c.current;
        }
        EXPECT_EQ(shown, c.shown);
        step().RunFor(0.5);
        EXPECT_TRUE(completed) << c.last << "->" << c.current;
        engine::Object::Destroy(view->gameObject());
    }
}

}  // namespace
}  // namespace fox::battle::rewards::testing
