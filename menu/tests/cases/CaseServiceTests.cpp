#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "backend/utils/ITimeProvider.h"
#include "core/contexts/MainMenuContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/MenuContainer.h"
#include "menu/arsenal/screen/SharedLogicSignalRouterContextService.h"
#include "menu/cases/CaseService.h"
#include "menu/cases/CellRatioCostsProcessor.h"
#include "menu/notifications/NotificationSignals.h"
#include "menu/rewards/AdSignals.h"
#include "menu/rewards/RewardSignals.h"
#include "menu/rewards/WalletService.h"
#include "menu/tests/arsenal/ClientDataRulesTest.h"
#include "shared-logic/modules/case/CaseModule.h"
#include "shared-logic/modules/case/CasePrice.h"
#include "shared-logic/modules/random/RandomModule.h"
#include "shared-logic/records/CompleteCaseData.h"
#include "shared-logic/signals/BuyShopItemSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/ConstructCaseSharedLogicSignal.h"
#include "shared-logic/signals/UpdateShopTabSharedLogicSignal.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickSignals.h"

namespace fox::menu::testing {
namespace case_service_tests {

using shared::ChangeItemCountSharedLogicSignal;

constexpr std::int64_t kDayTicks = 24LL * 3600 * 10'000'000;

// The case service over the sample game's rules (a new player: 50 hard, one bronze case; silver costs
// 80 hard at 1 to 4 times, the advert case 15 watched adverts), the real rules router and the menu's
// wallet, on the stepped command clock.
class CaseServiceTest : public ClientDataRulesTest {
protected:
    void SetUp() override {
        container().RegisterInstance<backend::ITimeProvider>(time);
        processor->Init();
        UseItems();
        LoadService();
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            SharedLogicSignalRouterContextService>(container());
        menu = std::make_shared<core::MenuContainer>();
        menu->ParentContainer = container_;
        container().RegisterInstance(menu);
        menuContext = std::make_shared<core::MainMenuContext>();
        menu->RegisterInstance(menuContext);
        wallet = core::ServiceInitializationExtensions::RegisterAndLoadNewService<WalletService>(*menu);
        bus->Subscribe<ShowCasePreviewSignal>(
            [this](const std::shared_ptr<ShowCasePreviewSignal>& s) { previews.push_back(s); }, this);
        bus->Subscribe<RewardReadySignal>([this](const RewardReadySignal& s) { rewards.push_back(s.Reward); },
                                          this);
        bus->Subscribe<NewUpgradeForUnlockSignal>(
            [this](const std::shared_ptr<NewUpgradeForUnlockSignal>& s) { badges.push_back(s->UpgradeId); },
            this);
        bus->Subscribe<ui::NotEnoughCurrencySignal>(
            [this](const std::shared_ptr<ui::NotEnoughCurrencySignal>&) { ++notEnough; }, this);
        bus->Subscribe<ui::TryBuyItemSignal>(
            [this](const std::shared_ptr<ui::TryBuyItemSignal>& s) {
                tries.push_back(s->CurrencyId + " " + std::to_string(s->Amount));
            },
            this);
        bus->Subscribe<shared::UpdateShopTabSharedLogicSignal>(
            [this](const std::shared_ptr<shared::UpdateShopTabSharedLogicSignal>& s) {
                tabs.push_back(static_cast<int>(s->ShopTabType));
            },
            this);
    }
    void TearDown() override {
        if (menuContext) menuContext->UnloadService();
        bus->UnSubscribeFromAll(this);
    }
    std::shared_ptr<CaseService> Load() {
        service = core::ServiceInitializationExtensions::RegisterAndLoadNewService<CaseService>(*menu);
        return service;
    }
    void Reload() {
        service->UnloadService();
        Load();
    }
    // Through the router, as the rules' own grants would come.
    void Give(const std::string& id, std::int32_t amount) {
        bus->FireSignal(
            std::make_shared<ChangeItemCountSharedLogicSignal>(rt::Nullable<std::string>(id), amount));
        Deliver();
    }
    void Deliver() { game->engine.OnExecuteScheduled().Invoke(); }
    std::int32_t Held(const std::string& id) { return wallet->GetCurrencyFromInventory(id); }
    std::int32_t Cases(const std::string& id) {
        return game->Item(id)->GetData<shared::protocol::AmountData>()->Amount;
    }
    // Buys the case through its preview; the price the preview showed.
    float Buy(const std::string& id) {
        previews.clear();
        bus->FireSignal(ui::BuyShopCaseSignal{id});
        EXPECT_EQ(previews.size(), 1u);
        if (previews.empty()) return -1;
        previews.back()->OnAccept();
        Deliver();
        return previews.back()->ItemsPoolData->Amount;
    }

    std::shared_ptr<backend::testing::FixedTime> time = std::make_shared<backend::testing::FixedTime>();
    std::shared_ptr<core::MenuContainer> menu;
    std::shared_ptr<core::MainMenuContext> menuContext;
    std::shared_ptr<WalletService> wallet;
    std::shared_ptr<CaseService> service;
    std::vector<std::shared_ptr<ShowCasePreviewSignal>> previews;
    std::vector<std::shared_ptr<shared::IReward>> rewards;
    std::vector<std::string> badges;
    std::vector<std::string> tries;
    std::vector<int> tabs;
    int notEnough = 0;
};

// A double-price case costs its start multiple for the day's first purchase, twice that for the next
// and so on up to its largest; the day after, once the menu has loaded again, the start price. Each
// purchase is one batch: the case added, opened at once, then charged.
TEST_F(CaseServiceTest, ADoublePriceCaseGetsDearerThroughTheDayAndCheapAgainTheNext) {
    Give("CURRENCY_HARD", 2000);
    Load();
    const std::int32_t before = Held("CURRENCY_HARD");
    std::vector<float> shown;
    for (int i = 0; i < 4; ++i) shown.push_back(Buy("CASE_SILVER"));
    EXPECT_EQ(shown, (std::vector<float>{80, 160, 320, 320}));
    EXPECT_EQ(
        Held("CURRENCY_HARD"), before - 880 + [&] {
            // What the opened cases gave back in hard currency.
            std::int32_t won = 0;
            for (const auto& reward : rewards)
                for (const auto& item : reward->RewardItems())
                    if (item->Id() == "CURRENCY_HARD") won += item->Count();
            return won;
        }());
    EXPECT_EQ(rewards.size(), 4u);
    EXPECT_EQ(Cases("CASE_SILVER"), 0);
    const auto signals = RoutedSignals();
    ASSERT_GE(signals.size(), 5u);
    const auto* added = dynamic_cast<ChangeItemCountSharedLogicSignal*>(signals[signals.size() - 5].get());
    ASSERT_TRUE(added);
    EXPECT_EQ(added->Id, "CASE_SILVER");
    EXPECT_EQ(added->Amount, 1);
    EXPECT_TRUE(dynamic_cast<shared::ConstructCaseSharedLogicSignal*>(signals[signals.size() - 4].get()));
    const auto* charge = dynamic_cast<ChangeItemCountSharedLogicSignal*>(signals.back().get());
    ASSERT_TRUE(charge);
    EXPECT_EQ(charge->Id, "CURRENCY_HARD");
    EXPECT_EQ(charge->Amount, -320);

    Reload();
    EXPECT_EQ(Buy("CASE_SILVER"), 320) << "the same day, even after a menu load";
    time->ticks += kDayTicks;
    EXPECT_EQ(Buy("CASE_SILVER"), 320) << "a later day, the menu not loaded again";
    Reload();
    EXPECT_EQ(service->GetPriceMultiplier("CASE_SILVER"), 1.0f);
    EXPECT_EQ(Buy("CASE_SILVER"), 80);
    EXPECT_EQ(service->GetPrice("CASE_GOLD"), 200) << "a case of one price";
    EXPECT_FALSE(service->GetPrice("NO_CASE"));
}

// The preview lists the cells' pools and the price in the case's currency; a player who cannot pay
// sees it flagged, and accepting it tells the player so and buys nothing.
TEST_F(CaseServiceTest, APlayerWhoCannotPaySeesThePreviewFlaggedAndIsToldSo) {
    Load();
    const std::int32_t hard = Held("CURRENCY_HARD");
    ASSERT_LT(hard, 80);
    bus->FireSignal(ui::BuyShopCaseSignal{"CASE_SILVER"});
    ASSERT_EQ(previews.size(), 1u);
    const auto& pool = *previews[0]->ItemsPoolData;
    EXPECT_TRUE(pool.IsNotEnoughCurrency);
    EXPECT_EQ(pool.Amount, 80);
    EXPECT_EQ(pool.Currency, "CURRENCY_HARD");
    EXPECT_EQ(pool.CurrencyIconPath, "Icons/Currency/CURRENCY_HARD");
    EXPECT_EQ(pool.CaseVisualName, "Items/CASE_SILVER/Name");
    EXPECT_EQ(pool.RewardsQuantity, 4);
    EXPECT_EQ(pool.TargetItemNames.at("CURRENCY_SOFT"),
              (ui::GlobalNotification::MinMaxCountContainer{100, 500}));
    EXPECT_EQ(pool.TargetItemNames.at("SCOPE_RED_DOT"), (ui::GlobalNotification::MinMaxCountContainer{1, 2}));
    EXPECT_FALSE(pool.TargetItemNames.contains("SNIPER_LONGBOW")) << "an epic pool is not silver's";
    previews[0]->OnAccept();
    EXPECT_EQ(notEnough, 1);
    EXPECT_TRUE(tries.empty());
    EXPECT_EQ(Held("CURRENCY_HARD"), hard);
    bus->FireSignal(ui::BuyShopCaseSignal{"NO_CASE"});
    EXPECT_EQ(previews.size(), 1u) << "an unknown case shows nothing";
}

// A preview accepted twice buys one case; an owned case opens from its button, one not owned does
// nothing; the advert button asks for a currency advert.
TEST_F(CaseServiceTest, APreviewBuysOnceAndOnlyOwnedCasesOpen) {
    Load();
    std::vector<AdSource> adverts;
    bus->Subscribe<ShowAdSignal>([&adverts](const ShowAdSignal& s) { adverts.push_back(s.Source); },
                                 &adverts);
    const std::int32_t hard = Held("CURRENCY_HARD");
    bus->FireSignal(ui::BuyShopCaseSignal{"CASE_BRONZE"});
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_FALSE(previews[0]->ItemsPoolData->IsNotEnoughCurrency);
    previews[0]->OnAccept();
    previews[0]->OnAccept();
    Deliver();
    EXPECT_EQ(tries, (std::vector<std::string>{"CURRENCY_HARD 30"}));
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_GE(Held("CURRENCY_HARD"), hard - 30);

    tabs.clear();
    ASSERT_EQ(Cases("CASE_BRONZE"), 1) << "the new player's own";
    bus->FireSignal(ui::OpenCaseButtonSignal{"CASE_BRONZE"});
    Deliver();
    EXPECT_EQ(Cases("CASE_BRONZE"), 0);
    EXPECT_EQ(rewards.size(), 2u);
    EXPECT_EQ(tabs, (std::vector<int>{4, 3}));
    bus->FireSignal(ui::OpenCaseButtonSignal{"CASE_BRONZE"});
    bus->FireSignal(ui::OpenCaseButtonSignal{"NO_CASE"});
    Deliver();
    EXPECT_EQ(rewards.size(), 2u);
    EXPECT_EQ(tabs, (std::vector<int>{4, 3}));

    bus->FireSignal(ui::PlayCaseAdSignal{});
    EXPECT_EQ(adverts, std::vector<AdSource>{AdSource::Currency});
    bus->UnSubscribeFromAll(&adverts);
}

// Watched adverts buy each advert case they cover through the wallet, at once; a loss only refreshes
// the vertical chests tab. The advert currency starts the advert cases' cooldown.
TEST_F(CaseServiceTest, WatchedAdvertsBuyTheAdvertCasesTheyCover) {
    Load();
    Give("CURRENCY_ADS", 10);
    EXPECT_TRUE(tries.empty());
    tabs.clear();
    Give("CURRENCY_ADS", 5);
    EXPECT_EQ(tries, (std::vector<std::string>{"CURRENCY_ADS 15"}));
    EXPECT_EQ(Cases("CASE_AD"), 1);
    EXPECT_EQ(Held("CURRENCY_ADS"), 0);
    EXPECT_EQ(service->GetTimestamp("Ad"),
              (time->ticks - rt::DateTime(1970, 1, 1, 0, 0, 0).Ticks()) / 10'000'000 + 14400);
    EXPECT_EQ(service->GetTimestamp("Shop"), 0);
    // The tab's purchase, then its charge, in the batch of the adverts' gain.
    const auto signals = RoutedSignals();
    const auto at = std::find_if(signals.begin(), signals.end(), [](const auto& s) {
        return dynamic_cast<shared::BuyShopItemSharedLogicSignal*>(s.get()) != nullptr;
    });
    ASSERT_NE(at, signals.end());
    ASSERT_NE(at + 1, signals.end());
    const auto* bought = dynamic_cast<shared::BuyShopItemSharedLogicSignal*>(at->get());
    const auto* spent = dynamic_cast<ChangeItemCountSharedLogicSignal*>((at + 1)->get());
    ASSERT_TRUE(spent);
    EXPECT_EQ(spent->Id, "CURRENCY_ADS");
    EXPECT_EQ(spent->Amount, -15);
    EXPECT_EQ(bought->ItemId, "CASE_AD");
    EXPECT_EQ(bought->ShopTabType, shared::ShopTabType::VerticalChests);

    tries.clear();
    tabs.clear();
    Give("CURRENCY_ADS", 3);
    Give("CURRENCY_ADS", -3);
    EXPECT_TRUE(tries.empty());
    EXPECT_EQ(tabs, (std::vector<int>{4, 4}));
}

// The rules' opened case is announced once, and its filled cells raise their new-upgrade badges.
TEST_F(CaseServiceTest, AnOpenedCaseIsAnnouncedOnceWithBadgesForItsFilledCells) {
    Load();
    auto cells = shared::CompleteCaseData::Cells{};
    for (const auto& [id, count] : std::vector<std::pair<const char*, std::int32_t>>{
             {"SCOPE_RED_DOT", 2}, {"", 0}, {"RIFLE_AR", 5}, {"", 3}, {"SMG_VIPER", 0}}) {
        auto cell = std::make_shared<shared::CompleteCellData>();
        cell->RewardId = std::string(id);
        cell->RewardCount = count;
        cells.push_back(cell);
    }
    auto opened = std::make_shared<shared::CompleteCaseData>(std::string("CASE_BRONZE"), cells);
    game->engine.GetModule<shared::CaseModule>()->CaseConstructedAction->Schedule(opened);
    Deliver();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0], opened);
    EXPECT_EQ(badges, (std::vector<std::string>{"SCOPE_RED_DOT", "RIFLE_AR"}));
}

// The preview's contents: each item once, with the smallest and largest count over its entries.
TEST(CaseContents, AnItemListedWithSeveralCountsShowsTheirRange) {
    shared::ItemCaseDef def;
    def.CellsIds = std::vector<rt::Nullable<std::string>>{std::string("CELL_A"), std::string("CELL_B")};
    shared::DefsList<shared::ItemCaseCellGroupDef> cells;
    for (const auto& [id, pool] : std::vector<std::pair<const char*, const char*>>{
             {"CELL_A", "POOL_A"}, {"CELL_B", "POOL_B"}, {"CELL_C", "POOL_C"}}) {
        auto cell = std::make_shared<shared::ItemCaseCellGroupDef>();
        cell->Id = std::string(id);
        cell->PoolId = std::string(pool);
        cells.push_back(cell);
    }
    shared::DefsList<shared::ItemCasePoolDef> pools;
    for (const auto& [pool, item, count] :
         std::vector<std::tuple<const char*, const char*, std::int32_t>>{{"POOL_A", "X", 5},
                                                                         {"POOL_B", "Y", 2},
                                                                         {"POOL_A", "X", 1},
                                                                         {"POOL_C", "X", 9},
                                                                         {"POOL_B", "X", 3}}) {
        auto entry = std::make_shared<shared::ItemCasePoolDef>();
        entry->PooId = std::string(pool);
        entry->ItemId = std::string(item);
        entry->Count = count;
        pools.push_back(entry);
    }
    const auto contents = CaseService::ContentsOf(def, &cells, &pools);
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_EQ(contents.begin()->first, "X");
    EXPECT_EQ(contents.at("X"), (ui::GlobalNotification::MinMaxCountContainer{1, 5}));
    EXPECT_EQ(contents.at("Y"), (ui::GlobalNotification::MinMaxCountContainer{2, 2}));
    EXPECT_TRUE(CaseService::ContentsOf(def, nullptr, &pools).empty());
}

// The price charged is the product rounded down, as a count; one that is no count is none.
TEST(CasePrice, TheProductRoundedDown) {
    const struct {
        float multiplier;
        std::int32_t cost;
        std::optional<std::int32_t> price;
    } rows[] = {
        {1.5f, 99, 148}, {1.0f, 80, 80},  {4.0f, 80, 320}, {0.5f, 3, 1},
        {0.0f, 30, 0},   {-1.0f, 30, {}}, {1e30f, 30, {}}, {std::numeric_limits<float>::quiet_NaN(), 30, {}}};
    for (const auto& row : rows)
        EXPECT_EQ(shared::CasePrice::Of(row.multiplier, row.cost), row.price) << row.multiplier;
}

std::shared_ptr<shared::CompleteCellData> CellOf(const char* reward, std::int32_t customCost = 0) {
    auto cell = std::make_shared<shared::CompleteCellData>();
    cell->RewardId = std::string(reward);
    cell->CustomCost = customCost;
    cell->Cost = -1;
    return cell;
}

// The cost spread over the cells: kept cells share it within rounding over any draws, the expensive
// ones first; empty and custom-priced cells keep theirs; a half rounds to the even neighbour.
TEST(CellRatioCosts, SharesSumToTheCostAndHalvesGoToEven) {
    for (std::int32_t seed = 1; seed < 2000; seed += 97) {
        auto random = std::make_shared<shared::RandomModule>();
        random->MakeDefaultState();
        random->State()->RandomSeed = seed;
        shared::CaseModule::CaseConstructData data;
        data.Cost = 1000;
        data.Ratio = 0.6f;
        data.ExpensiveCellsCount = 2;
        CellRatioCostsProcessor processor(data, random);
        shared::ICellsProcessor::Cells cells{CellOf("A"),     CellOf(""),  CellOf("B"),
                                             CellOf("C", 50), CellOf("D"), CellOf("E")};
        processor.Process(cells);
        EXPECT_EQ(cells[1]->Cost, -1);
        EXPECT_EQ(cells[3]->Cost, -1);
        const std::int32_t sum = cells[0]->Cost + cells[2]->Cost + cells[4]->Cost + cells[5]->Cost;
        EXPECT_LE(std::abs(sum - 1000), 2) << seed;
        // The expensive two share 600 and the others 400, each moved by at most a fifth of the smaller.
        EXPECT_NEAR(cells[0]->Cost + cells[2]->Cost, 600, 0.2 * 200 + 1) << seed;
        EXPECT_NEAR(cells[4]->Cost, 200, 0.4 * 300 + 1) << seed;
    }
    for (const auto& [cost, expected] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{5, 2}, {7, 4}, {9, 4}}) {
        shared::CaseModule::CaseConstructData data;
        data.Cost = cost;
        data.Ratio = 0.5f;
        CellRatioCostsProcessor processor(data, nullptr);
        shared::ICellsProcessor::Cells one{CellOf("A")};
        processor.Process(one);
        EXPECT_EQ(one[0]->Cost, expected) << cost;
    }
}

}  // namespace case_service_tests
}  // namespace fox::menu::testing
