#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/utils/ITimeProvider.h"
#include "core/contexts/MainMenuContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/MenuContainer.h"
#include "engine/math/Random.h"
#include "menu/arsenal/screen/SharedLogicSignalRouterContextService.h"
#include "menu/rewards/AdRewardsService.h"
#include "menu/rewards/AdSignals.h"
#include "menu/rewards/AdsService.h"
#include "menu/rewards/CurrencyAdsService.h"
#include "menu/rewards/RewardSignals.h"
#include "menu/tests/arsenal/ClientDataRulesTest.h"
#include "platform/ads/ScriptedAdvertNetwork.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"

namespace fox::menu::testing {
namespace ad_services_tests {

using platform::ads::ShowResult;

// The advert services over the sample game's rules (Lobby: AD_LOBBY_CREDITS, AD_LOBBY_KEYS,
// AD_LOBBY_SUPPLIES; Case: AD_CASE_SUPPLY), the real rules router and the scripted advert network.
class AdServicesTest : public ClientDataRulesTest {
protected:
    void SetUp() override {
        container().RegisterInstance<backend::ITimeProvider>(time);
        processor->Init();
        UseItems();
        LoadService();
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            SharedLogicSignalRouterContextService>(container());
        container().RegisterInstance<platform::ads::IAdvertNetwork>(network);
        ads = core::ServiceInitializationExtensions::RegisterAndLoadNewService<AdsService>(container());
        menu = std::make_shared<core::MenuContainer>();
        menu->ParentContainer = container_;
        container().RegisterInstance(menu);
        menuContext = std::make_shared<core::MainMenuContext>();
        menu->RegisterInstance(menuContext);
        currencyAds =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<CurrencyAdsService>(*menu);
        adRewards = core::ServiceInitializationExtensions::RegisterAndLoadNewService<AdRewardsService>(*menu);
        Deliver();
        bus->Subscribe<AdWatchStepSignal>([this](const AdWatchStepSignal& s) { steps.push_back(s.Step); },
                                          this);
        bus->Subscribe<AdWatchedSignal>([this](const AdWatchedSignal&) { ++watched; }, this);
        bus->Subscribe<RewardReadySignal>([this](const RewardReadySignal& s) { rewards.push_back(s.Reward); },
                                          this);
        bus->Subscribe<shared::ChangeItemCountSharedLogicSignal>(
            [this](const std::shared_ptr<shared::ChangeItemCountSharedLogicSignal>& s) {
                changes.push_back(s->Id.ValueOr("") + " " + std::to_string(s->Amount));
            },
            this);
    }
    void TearDown() override {
        if (menuContext) menuContext->UnloadService();
        bus->UnSubscribeFromAll(this);
    }
    void Deliver() { game->engine.OnExecuteScheduled().Invoke(); }
    std::int32_t Amount(const std::string& id) {
        // Currencies keep their count apart from the other items'.
        const auto item = game->Item(id);
        if (!item) return 0;
        if (const auto currency = item->GetData<shared::protocol::CurrencyData>())
            return currency->CurrentValue();
        const auto amount = item->GetData<shared::protocol::AmountData>();
        return amount ? amount->Amount : 0;
    }
    void Watch(AdSource source, ShowResult result) {
        // An advert that cannot be shown leaves its outcome to the next one that is.
        if (network->IsReady(AdsService::mySurfacingId)) network->ScriptOutcome(result);
        bus->FireSignal(ShowAdSignal{source});
        network->Advance(0);
        Deliver();
    }

    std::shared_ptr<backend::testing::FixedTime> time = std::make_shared<backend::testing::FixedTime>();
    std::shared_ptr<platform::ads::ScriptedAdvertNetwork> network =
        std::make_shared<platform::ads::ScriptedAdvertNetwork>();
    std::shared_ptr<AdsService> ads;
    std::shared_ptr<core::MenuContainer> menu;
    std::shared_ptr<core::MainMenuContext> menuContext;
    std::shared_ptr<CurrencyAdsService> currencyAds;
    std::shared_ptr<AdRewardsService> adRewards;
    std::vector<std::string> steps;
    std::vector<std::string> changes;
    std::vector<std::shared_ptr<shared::IReward>> rewards;
    int watched = 0;
};

// Each outcome reports its steps; only a skipped or finished advert is watched, and one not ready is
// only requested.
TEST_F(AdServicesTest, AnAdvertReportsItsStepsAndOnlyAWatchedOneCounts) {
    EXPECT_EQ(network->GameId(), AdsService::GameId);
    struct Row {
        bool ready;
        ShowResult result;
        std::vector<std::string> steps;
        int watched;
    };
    const std::vector<Row> rows = {
        {false, ShowResult::Finished, {"Request"}, 0},
        {true, ShowResult::Failed, {"Request", "Show", "Failed"}, 0},
        {true, ShowResult::Skipped, {"Request", "Show", "Skipped", "GetReward"}, 1},
        {true, ShowResult::Finished, {"Request", "Show", "Finished", "GetReward"}, 1},
    };
    for (const Row& row : rows) {
        steps.clear();
        watched = 0;
        network->SetReady(row.ready);
        Watch(AdSource::ContrtactSlot, row.result);
        EXPECT_EQ(steps, row.steps);
        EXPECT_EQ(watched, row.watched);
    }
}

// A case advert watched to its end adds one advert currency and draws the case advert reward (one
// more advert currency and an advert case), shown once; skipped, or for another source, it adds none.
TEST_F(AdServicesTest, AFinishedCaseAdvertAddsTheCurrencyAndItsReward) {
    Watch(AdSource::Currency, ShowResult::Skipped);
    Watch(AdSource::AdRewards, ShowResult::Finished);
    EXPECT_EQ(Amount("CURRENCY_ADS"), 0);
    changes.clear();
    rewards.clear();
    Watch(AdSource::Currency, ShowResult::Finished);
    EXPECT_EQ(changes, (std::vector<std::string>{"CURRENCY_ADS 1", "CURRENCY_ADS 1", "CASE_AD 1"}));
    EXPECT_EQ(Amount("CURRENCY_ADS"), 2);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->RewardType(), shared::RewardType::AdReward);
    EXPECT_EQ(rewards[0]->RewardItems().size(), 2u);
}

// The case draw can give every offered reward (the last one too) and an empty offer gives nothing.
TEST_F(AdServicesTest, TheCaseDrawGivesEveryOfferedRewardAndAnEmptyOfferNothing) {
    const engine::Random::State kept = engine::Random::state();
    engine::Random::InitState(7);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 60; ++i) {
        rewards.clear();
        bus->FireSignal(ShowCaseAdRewardSignal{{"AD_LOBBY_CREDITS", "AD_LOBBY_KEYS", "AD_LOBBY_SUPPLIES"}});
        if (rewards.size() != 1u) {
            ADD_FAILURE() << "one reward per draw, got " << rewards.size();
            break;
        }
        ++drawn[rewards[0]->RewardItems()[0]->Id()];
    }
    engine::Random::SetState(kept);
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_GT(drawn["GRENADE_FRAG"], 0);
    rewards.clear();
    bus->FireSignal(ShowCaseAdRewardSignal{});
    bus->FireSignal(ShowAdRewardSignal{{"NOT_AN_ADVERT_REWARD"}});
    EXPECT_TRUE(rewards.empty());
}

// A skipped lobby advert still claims the selected reward: each content entry is a change, the screen
// shows it once, and the reward's claim runs.
TEST_F(AdServicesTest, ASkippedLobbyAdvertGrantsTheSelectedReward) {
    bus->FireSignal(AdRewardSelectedSignal{{"AD_LOBBY_SUPPLIES"}});
    Watch(AdSource::AdRewards, ShowResult::Failed);
    EXPECT_TRUE(rewards.empty());
    Watch(AdSource::AdRewards, ShowResult::Skipped);
    EXPECT_EQ(changes, (std::vector<std::string>{"GRENADE_FRAG 1", "AIDKIT_SMALL 1"}));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(Amount("AIDKIT_SMALL") > 0, true);
    bool claimed = false;
    for (const auto& data : adRewards->GetLobbyAdRewards())
        if (data.Id == "AD_LOBBY_SUPPLIES") claimed = data.Timers.size() == 1;
    EXPECT_TRUE(claimed);
    EXPECT_TRUE(adRewards->HaveTodayAds());
}

}  // namespace ad_services_tests
}  // namespace fox::menu::testing
