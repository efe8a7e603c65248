/*
 * Opens cases through signals sent as commands and checks what comes out: the signals fired, the
 * rewards listed, the seed afterwards and the state kept. CaseGame adds recorders to the sample
 * inventory game, and EditedCases supplies altered definitions. Where rewards are random, the
 * expected ones are worked out with Replica, PoolSum and EntryFor from the seed read just before
 * the opening. The tests at the end call CaseConstructor directly, without an engine.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/formatting/DateTimeUtils.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/DateTime.h"
#include "shared-logic/modules/case/CaseConstructor.h"
#include "shared-logic/modules/case/CaseModule.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/ConsoleCaseRewardSetTimerSignal.h"
#include "shared-logic/signals/ConstructCaseSharedLogicSignal.h"
#include "shared-logic/signals/UpdateDoublePriceCooldownSharedLogicSignal.h"
#include "shared-logic/signals/UpdateShopTabSharedLogicSignal.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

namespace fox::shared {
namespace {

const rt::DateTime March1(2024, 3, 1, 10, 0, 0);

// The sample game with its case pages replaced by `edit`ed copies (the items module links the copies).
template <class Edit>
std::shared_ptr<Definitions> EditedCases(Edit&& edit) {
    // Copying Definitions copies pointers to its tables, so the tables edited here need new lists,
    // and new rows as well, since the lists hold pointers too. Otherwise an edit would change the
    // sample that other tests use. The remaining tables stay shared.
    auto defs = std::make_shared<Definitions>(*test::SampleDefinitions());
    auto cases = std::make_shared<DefsList<ItemCaseDef>>();
    for (const auto& row : *defs->ItemCaseDefs) cases->push_back(std::make_shared<ItemCaseDef>(*row));
    auto cells = std::make_shared<DefsList<ItemCaseCellGroupDef>>();
    for (const auto& row : *defs->ItemCaseCellGroupDefs)
        cells->push_back(std::make_shared<ItemCaseCellGroupDef>(*row));
    auto pools = std::make_shared<DefsList<ItemCasePoolDef>>();
    for (const auto& row : *defs->ItemCasePoolDefs) pools->push_back(std::make_shared<ItemCasePoolDef>(*row));
    // The edit works on the copies before they are put in place, and before an engine reads them.
    edit(*cases, *cells, *pools);
    defs->ItemCaseDefs = cases;
    defs->ItemCaseCellGroupDefs = cells;
    defs->ItemCasePoolDefs = pools;
    return defs;
}

// Takes the first row with the id and throws when there is none, so a misspelt id stops the test
// instead of editing nothing.
std::shared_ptr<ItemCaseDef> Find(DefsList<ItemCaseDef>& cases, const char* id) {
    for (const auto& row : cases)
        if (row->Id == std::string(id)) return row;
    throw std::logic_error(id);
}

struct CaseGame : test::InventoryTestGame {
    // The base takes the profile first and the definitions second, the reverse of the order here.
    explicit CaseGame(std::shared_ptr<Definitions> defs = test::SampleDefinitions(),
                      std::shared_ptr<S::UserProfile> profile = test::NewProfile())
        : test::InventoryTestGame(std::move(profile), std::move(defs)) {
        module = engine.GetModule<CaseModule>();
        random = engine.GetModule<RandomModule>();
        module->CaseConstructedAction->Subscribe(
            [this](const std::shared_ptr<CompleteCaseData>& opened) { cases.push_back(opened); });
        auto& bus = *engine.SignalBus();
        // Item changes are recorded as "id amount" and shop tabs as "tab n" in one list, so the
        // order between signals of both kinds can be checked.
        links_ += bus.SubscribeScoped<ChangeItemCountSharedLogicSignal>(
            [this](const std::shared_ptr<ChangeItemCountSharedLogicSignal>& s) {
                fired.push_back(s->Id.ValueOr("null") + " " + std::to_string(s->Amount));
            },
            this);
        links_ += bus.SubscribeScoped<UpdateShopTabSharedLogicSignal>(
            [this](const std::shared_ptr<UpdateShopTabSharedLogicSignal>& s) {
                fired.push_back("tab " + std::to_string(static_cast<int>(s->ShopTabType)));
            },
            this);
    }
    // The signal as a routed command at `time`, then the scheduled actions.
    void Send(std::shared_ptr<ISharedLogicSignal> signal, rt::DateTime time = March1) {
        auto command = SignalCommand(engine.CommandSerialNumber() + 1, std::move(signal));
        command->Timestamp = time.Ticks();
        engine.Process(*command);
        engine.OnExecuteScheduled().Invoke();
    }
    void Open(const char* id, rt::DateTime time = March1) {
        Send(std::make_shared<ConstructCaseSharedLogicSignal>(id), time);
    }
    // Goes through the same signal that rewards use, so a gift also appears in fired.
    void Give(const char* id, int32_t amount) {
        Send(std::make_shared<ChangeItemCountSharedLogicSignal>(id, amount));
    }
    int32_t Seed() const { return random->State()->RandomSeed; }

    std::shared_ptr<CaseModule> module;
    std::shared_ptr<RandomModule> random;
    std::vector<std::shared_ptr<CompleteCaseData>> cases;
    std::vector<std::string> fired;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

// An independent generator from `seed`, for what the rules should draw next.
RandomModule Replica(int32_t seed) {
    RandomModule replica;
    auto state = std::make_shared<RandomModuleState>();
    state->RandomSeed = seed;
    replica.SetState(state);
    return replica;
}

// The pool entry that r (1..sum) falls in, reading the weights as consecutive ranges.
const ItemCasePoolDef& EntryFor(const Definitions& defs, const std::string& pool, int32_t r) {
    int32_t upper = 0;
    for (const auto& entry : *defs.ItemCasePoolDefs) {
        if (entry->PooId != pool) continue;
        upper += entry->Weight;
        if (r <= upper) return *entry;
    }
    throw std::logic_error("r beyond the pool");
}

// Draws use RandomInt(1, sum + 1): the upper bound is exclusive, so r covers 1 to sum.
int32_t PoolSum(const Definitions& defs, const std::string& pool) {
    int32_t sum = 0;
    for (const auto& entry : *defs.ItemCasePoolDefs)
        if (entry->PooId == pool) sum += entry->Weight;
    return sum;
}

TEST(CaseModuleTest, OpeningTakesTheCaseThenDrawsOneRewardPerCellInCellOrder) {
    CaseGame game;
    const auto& defs = *test::SampleDefinitions();
    ASSERT_EQ(game.Amount("CASE_BRONZE"), 1);
    // Built before the opening; afterwards the game's seed has already moved on.
    RandomModule replica = Replica(game.Seed());
    // The case itself goes first, as a change of -1, and its rewards follow.
    std::vector<std::string> expected{"CASE_BRONZE -1"};
    std::vector<std::string> cells;
    // The pools behind the cells of CASE_BRONZE, in cell order. The order matters because each
    // draw starts from the seed the previous one left.
    for (const char* pool : {"POOL_SOFT", "POOL_CONSUMABLES", "POOL_CARDS_COMMON"}) {
        const int32_t r = replica.RandomInt(1, PoolSum(defs, pool) + 1);
        const ItemCasePoolDef& entry = EntryFor(defs, pool, r);
        expected.push_back(*entry.ItemId + " " + std::to_string(entry.Count));
        cells.push_back(expected.back());
    }
    const int32_t soft = game.Balance("CURRENCY_SOFT");

    game.Open("CASE_BRONZE");

    EXPECT_EQ(game.fired, expected);
    EXPECT_EQ(game.Seed(), replica.State()->RandomSeed);  // exactly three draws
    EXPECT_EQ(game.Amount("CASE_BRONZE"), 0);
    EXPECT_GT(game.Balance("CURRENCY_SOFT"), soft);  // the soft cell's reward arrived
    ASSERT_EQ(game.cases.size(), 1u);
    EXPECT_EQ(game.cases[0]->CaseId, std::string("CASE_BRONZE"));
    std::vector<std::string> opened;
    for (const auto& cell : *game.cases[0]->CompleteCellData) {
        opened.push_back(*cell->RewardId + " " + std::to_string(cell->RewardCount));
        // Only the reward is drawn; cost fields are for the cell processors.
        EXPECT_EQ(cell->Cost, 0);
        EXPECT_TRUE(cell->GroupId.IsNull());
    }
    EXPECT_EQ(opened, cells);
}

TEST(CaseModuleTest, ACaseThePlayerHasNoneOfChangesNothing) {
    CaseGame game;
    const int32_t seed = game.Seed();
    // Having none is not an error: the command passes without a draw, a signal or an opened case.
    // An id with no inventory entry at all does throw, as the next test shows.
    game.Open("CASE_GOLD");  // in the inventory with 0
    EXPECT_TRUE(game.fired.empty());
    EXPECT_TRUE(game.cases.empty());
    EXPECT_EQ(game.Seed(), seed);
}

TEST(CaseModuleTest, FailuresEndTheCommandBeforeAnythingChanges) {
    struct Case {
        const char* name;
        const char* caseId;
        const char* message;  // part of the error's text
    };
    // CASE_AD's cells get an empty pool and a pool of weight 0; CASE_BRONZE loses its definition.
    auto defs = EditedCases([](auto& cases, auto& cells, auto& pools) {
        // New cells start as copies of an existing row, so the fields not under test keep usable
        // values.
        auto zero = std::make_shared<ItemCaseCellGroupDef>(*cells[0]);
        zero->Id = "CELL_ZERO";
        zero->PoolId = "POOL_ZERO";
        cells.push_back(zero);
        auto empty = std::make_shared<ItemCaseCellGroupDef>(*cells[0]);
        empty->Id = "CELL_EMPTY";
        empty->PoolId = "POOL_NONE";
        cells.push_back(empty);
        // Two entries, so the pool is not empty and fails for its total weight of 0 alone.
        for (int i = 0; i < 2; ++i) {
            auto entry = std::make_shared<ItemCasePoolDef>(*pools[0]);
            entry->PooId = "POOL_ZERO";
            entry->Weight = 0;
            pools.push_back(entry);
        }
        // The good cell stands first, so a draw can happen before the second cell fails; the seed
        // check below shows that it doesn't last.
        Find(cases, "CASE_AD")->CellsIds = std::vector<rt::Nullable<std::string>>{"CELL_SOFT", "CELL_ZERO"};
        Find(cases, "CASE_SILVER")->CellsIds = std::vector<rt::Nullable<std::string>>{"CELL_EMPTY"};
        // Renamed and not removed, which leaves the player's CASE_BRONZE without a matching
        // definition.
        Find(cases, "CASE_BRONZE")->Id = "CASE_OLD";
    });
    for (const Case& c :
         {Case{"weight 0", "CASE_AD", "POOL_ZERO"}, Case{"empty pool", "CASE_SILVER", "POOL_NONE"},
          Case{"no definition", "CASE_BRONZE", "Exception"},
          Case{"not in the inventory", "CASE_NONE", "No case CASE_NONE"}}) {
        SCOPED_TRACE(c.name);
        CaseGame game(defs);
        // The gift is for the two cases that still have a definition; CASE_BRONZE has lost its own
        // and CASE_NONE never had one.
        if (std::string(c.caseId) != "CASE_BRONZE" && std::string(c.caseId) != "CASE_NONE")
            game.Give(c.caseId, 1);
        // A rollback may run the commands before the failed one again, whose signals are these.
        const std::vector<std::string> before = game.fired;
        game.fired.clear();
        const int32_t seed = game.Seed();
        const bool owned = game.Item(c.caseId) != nullptr;
        // CASE_NONE has no inventory entry, so its amount can't be read, either here or after the
        // failure.
        const int32_t amount = owned ? game.Amount(c.caseId) : 0;
        try {
            game.Open(c.caseId);
            // Reached when Open returns normally, which would mean that the failure went
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_TRUE(game.fired.empty() || game.fired == before) << ::testing::PrintToString(game.fired);
        EXPECT_EQ(game.Seed(), seed);
        if (owned) {
            EXPECT_EQ(game.Amount(c.caseId), amount);
        }
    }
}

TEST(CaseModuleTest, UnknownCellsAreSkippedAndAZeroCountGivesNothingButStaysInTheCase) {
    auto defs = EditedCases([](auto& cases, auto& cells, auto& pools) {
        // A cell whose pool has a single entry with count 0: the draw can have one outcome, so the
        // result doesn't depend on the seed.
        auto cell = std::make_shared<ItemCaseCellGroupDef>(*cells[0]);
        cell->Id = "CELL_NOTHING";
        cell->PoolId = "POOL_NOTHING";
        cells.push_back(cell);
        auto entry = std::make_shared<ItemCasePoolDef>(*pools[0]);
        entry->PooId = "POOL_NOTHING";
        entry->Count = 0;
        pools.push_back(entry);
        Find(cases, "CASE_BRONZE")->CellsIds =
            std::vector<rt::Nullable<std::string>>{"CELL_MISSING", "CELL_NOTHING", "CELL_MISSING"};
    });
    CaseGame game(defs);
    RandomModule replica = Replica(game.Seed());
    // A plain Random() moves the seed by the same single step as a ranged draw, so it can stand
    // for the cell's draw.
    replica.Random();
    game.Open("CASE_BRONZE");
    // A reward of 0 fires no item signal, though the opened case below still lists it.
    EXPECT_EQ(game.fired, std::vector<std::string>{"CASE_BRONZE -1"});
    EXPECT_EQ(game.Seed(), replica.State()->RandomSeed);  // one draw, for the one known cell
    ASSERT_EQ(game.cases.size(), 1u);
    ASSERT_EQ(game.cases[0]->CompleteCellData->size(), 1u);
    EXPECT_EQ(game.cases[0]->CompleteCellData->at(0)->RewardId, std::string("CURRENCY_SOFT"));
    EXPECT_EQ(game.cases[0]->CompleteCellData->at(0)->RewardCount, 0);
}

TEST(CaseModuleTest, ConstructDataFollowsTheDefinition) {
    CaseGame game;
    const CaseModule::CaseConstructData data = game.module->GetCaseConstructData("CASE_SILVER");
    EXPECT_EQ(data.Id, std::string("CASE_SILVER"));
    std::vector<std::string> cells;
    for (const auto& cell : data.Cells) cells.push_back(*cell->Id);
    // CELL_RARE is listed twice and kept twice, in the definition's order: each listing is a cell
    // of its own.
    EXPECT_EQ(cells, (std::vector<std::string>{"CELL_SOFT", "CELL_COMMON", "CELL_RARE", "CELL_RARE"}));
    EXPECT_EQ(data.Cost, 80);
    EXPECT_FLOAT_EQ(data.Ratio, 0.15f);
    EXPECT_EQ(data.ExpensiveCellsCount, 1);
    EXPECT_FLOAT_EQ(CaseModule::CaseConstructData::RandomRatio, 0.2f);
}

// An opening keeps the case's cells for the next; a case list that was changed is read again.
TEST(CaseModuleTest, AnOpeningFollowsTheCaseListAsItIsNow) {
    // Nothing is edited here, but the copies let this test change the lists later without touching
    // the shared sample.
    auto defs = EditedCases([](auto&, auto&, auto&) {});
    CaseGame game(defs);
    // With the one owned from the start, enough for the three openings below.
    game.Give("CASE_BRONZE", 3);
    game.Open("CASE_BRONZE");
    const size_t cells = game.cases.back()->CompleteCellData->size();
    ASSERT_GT(cells, 1u);

    auto one = std::make_shared<ItemCaseDef>(*Find(*defs->ItemCaseDefs, "CASE_BRONZE"));
    one->CellsIds = std::vector<rt::Nullable<std::string>>{"CELL_SOFT"};
    // Put at the front, before the old row of the same id: the first match counts. The engine
    // holds the same list, so the change reaches it without a reload.
    defs->ItemCaseDefs->insert(defs->ItemCaseDefs->begin(), one);
    game.Open("CASE_BRONZE");
    EXPECT_EQ(game.cases.back()->CompleteCellData->size(), 1u);

    // The cells' list as well: without CELL_SOFT the case has no cell left.
    std::erase_if(*defs->ItemCaseCellGroupDefs,
                  [](const auto& cell) { return cell->Id == std::string("CELL_SOFT"); });
    game.Open("CASE_BRONZE");
    // A case with no cells left still opens and is announced, with an empty list of rewards.
    EXPECT_EQ(game.cases.back()->CompleteCellData->size(), 0u);
}

TEST(CaseModuleTest, TheDoublePriceMultiplierDoublesUpToItsCap) {
    struct Case {
        float start, max;
        std::vector<float> after;  // after each opening
    };
    // Doubling from 1.5 gives 3, then 6, which is held at 5; from 1 it gives 2, then 4, which is
    // the cap exactly. The third opening shows that the value stays there.
    for (const Case& c : {Case{1.5f, 5.0f, {3.0f, 5.0f, 5.0f}}, Case{1.0f, 4.0f, {2.0f, 4.0f, 4.0f}}}) {
        auto defs = EditedCases([&c](auto& cases, auto&, auto&) {
            Find(cases, "CASE_SILVER")->StartSaleMultiplier = c.start;
            Find(cases, "CASE_SILVER")->MaxSaleMultiplier = c.max;
        });
        CaseGame game(defs);
        game.Give("CASE_SILVER", 3);
        // Before the first opening nothing is stored for the case, and the start multiplier is the
        // answer.
        EXPECT_EQ(game.module->GetPriceMultiplier("CASE_SILVER"), c.start);
        std::vector<float> after;
        for (size_t i = 0; i < c.after.size(); ++i) {
            game.Open("CASE_SILVER");
            after.push_back(game.module->GetPriceMultiplier("CASE_SILVER"));
        }
        // Exact comparison works for these floats, as the values are small whole numbers.
        EXPECT_EQ(after, c.after);
        // A case without double price keeps its start multiplier.
        game.Open("CASE_BRONZE");
        EXPECT_EQ(game.module->GetPriceMultiplier("CASE_BRONZE"), 1.0f);
    }
    CaseGame game;
    EXPECT_THROW(game.module->GetPriceMultiplier("CASE_NONE"), std::invalid_argument);
}

TEST(CaseModuleTest, TheDailyResetEmptiesMultipliersOnlyWhenTheDayOfTheYearChanged) {
    CaseGame game;
    game.Give("CASE_SILVER", 4);
    // Sends the check at the given time and returns the multiplier after it: 1 means the stored
    // multipliers were emptied, 2 that the last opening's doubling was kept.
    const auto reset = [&game](rt::DateTime time) {
        game.Send(std::make_shared<UpdateDoublePriceCooldownSharedLogicSignal>(), time);
        return game.module->GetPriceMultiplier("CASE_SILVER");
    };
    game.Open("CASE_SILVER");
    // March 1 of 2024 is day 61 (31 + 29 + 1), which the check stores for the next comparison.
    EXPECT_EQ(reset(March1), 1.0f);  // the first check after install (stored day 0) always empties
    game.Open("CASE_SILVER");
    EXPECT_EQ(reset(rt::DateTime(2024, 3, 1, 23, 59, 59)), 2.0f);  // same day
    EXPECT_EQ(reset(rt::DateTime(2024, 3, 2, 0, 0, 0)), 1.0f);     // next day
    game.Open("CASE_SILVER");
    // Only the day of the year counts: day 62 a year later (2025 is no leap year) is no new day.
    EXPECT_EQ(reset(rt::DateTime(2025, 3, 3, 8, 0, 0)), 2.0f);
    const auto state = std::dynamic_pointer_cast<CaseModuleState>(game.module->RawState());
    // The field holds a day of the year, not a time: 31 + 28 + 3 = 62 in 2025, the same as March 2
    // in 2024.
    EXPECT_EQ(state->DoublePriceCooldown, 62);
}

TEST(CaseModuleTest, AdvertCurrencyStartsTheAdGroupCooldown) {
    CaseGame game;
    const int64_t now = core::DateTimeUtils::TotalSeconds(March1);
    EXPECT_EQ(game.module->GetCooldown("Ad"), 0);
    // Neither an amount of 0 nor another currency starts the cooldown; it takes a positive amount
    // of CURRENCY_ADS.
    game.Give("CURRENCY_ADS", 0);
    game.Give("CURRENCY_SOFT", 5);
    EXPECT_EQ(game.module->GetCooldown("Ad"), 0);
    game.Give("CURRENCY_ADS", 1);
    // The stored value is the end of the cooldown in seconds, not its length: four hours after the
    // command's time.
    EXPECT_EQ(game.module->GetCooldown("Ad"), now + 14400);
    EXPECT_EQ(game.module->GetCooldown("Shop"), 0);
    game.Send(std::make_shared<ChangeItemCountSharedLogicSignal>("CURRENCY_ADS", -1), March1.AddHours(1));
    EXPECT_EQ(game.module->GetCooldown("Ad"), now + 14400);  // a spend does not restart it
    game.Send(std::make_shared<ChangeItemCountSharedLogicSignal>("CURRENCY_ADS", 2), March1.AddHours(1));
    // A further gain starts the four hours again from its own time, even though the earlier
    // cooldown had not run out.
    EXPECT_EQ(game.module->GetCooldown("Ad"), now + 3600 + 14400);
}

TEST(CaseModuleTest, TheLastAdCaseWithACooldownSetsTheGroupsEnd) {
    auto defs = EditedCases([](auto& cases, auto&, auto&) {
        // Copies of CASE_AD stay in its group, so all three cases compete for one cooldown. The
        // values 14400, 600 and 0 tell the possible winners apart.
        auto second = std::make_shared<ItemCaseDef>(*Find(cases, "CASE_AD"));
        second->Id = "CASE_AD_2";
        second->Cooldown = 600;
        auto third = std::make_shared<ItemCaseDef>(*second);
        third->Id = "CASE_AD_3";
        third->Cooldown = 0;  // no cooldown: skipped
        cases.push_back(second);
        cases.push_back(third);
    });
    CaseGame game(defs);
    game.Give("CURRENCY_ADS", 1);
    // The 600 of the second case replaces the 14400 set by the first, and the 0 of the third does
    // not clear it. The order of the rows therefore decides the result.
    EXPECT_EQ(game.module->GetCooldown("Ad"), core::DateTimeUtils::TotalSeconds(March1) + 600);
}

TEST(CaseModuleTest, TheConsoleTimerSetsTheAdCooldownAndRefreshesTheChestTabs) {
    CaseGame game;
    game.Send(std::make_shared<ConsoleCaseRewardSetTimerSignal>(30));
    // The signal's 30 seconds are used as they are, in place of the cooldown in the definitions.
    EXPECT_EQ(game.module->GetCooldown("Ad"), core::DateTimeUtils::TotalSeconds(March1) + 30);
    // The comparison covers the whole list, so it also shows that no item change is fired.
    EXPECT_EQ(game.fired, (std::vector<std::string>{"tab 3", "tab 4"}));
}

TEST(CaseModuleTest, TheStateTravelsCompressedAndADamagedOneIsLoggedAndKept) {
    CaseGame game;
    game.Give("CASE_SILVER", 1);
    game.Open("CASE_SILVER");
    game.Give("CURRENCY_ADS", 1);
    const rt::Bytes bytes = game.module->SerializedState();
    // Decoding with the LZ4 serializer shows the form of the bytes; a plain reading by the module
    // itself would not tell.
    auto decoded = platform::LZ4MessagePackSerializer::Deserialize<CaseModuleState>(bytes);
    EXPECT_EQ(decoded->CasePriceMultiplier->at("CASE_SILVER"), 2.0f);

    // A full trip through the engine's bytes, so the module's state is checked inside the profile
    // as well as alone.
    auto profile = Serializer::Deserialize<S::UserProfile>(game.engine.SerializedState());
    CaseGame reloaded(test::SampleDefinitions(), profile);
    EXPECT_EQ(reloaded.module->GetPriceMultiplier("CASE_SILVER"), 2.0f);
    EXPECT_EQ(reloaded.module->GetCooldown("Ad"), game.module->GetCooldown("Ad"));

    reloaded.log.clear();
    // 0xc1 is the one byte MessagePack never uses, so decoding has to fail at the start. The
    // setter catches this: it logs the error and leaves the earlier state in place, and the caller
    // sees no exception.
    reloaded.module->SerializedState(rt::Bytes{0xc1});
    ASSERT_EQ(reloaded.log.size(), 1u);
    // rfind with position 0 matches at the start alone; the reason that follows the prefix is left
    // open.
    EXPECT_EQ(reloaded.log[0].rfind("Something wrong with case module because of: ", 0), 0u)
        << reloaded.log[0];
    EXPECT_EQ(reloaded.module->GetPriceMultiplier("CASE_SILVER"), 2.0f);
}

TEST(CaseModuleTest, AProfileReloadedBetweenCommandsOpensTheSameCases) {
    // Side a keeps its engine; side b reloads the profile from bytes every third command, as the
    // back-end does per batch. Both must draw the same rewards and end with the same state.
    CaseGame a;
    auto b = std::make_unique<CaseGame>();
    std::vector<std::string> rewardsB;
    // Gifts, openings of four different cases and two day checks, so the seed, the amounts, the
    // multipliers and the ad cooldown all have to survive a reload.
    const std::vector<std::shared_ptr<ISharedLogicSignal>> script{
        std::make_shared<ChangeItemCountSharedLogicSignal>("CASE_SILVER", 3),
        std::make_shared<ChangeItemCountSharedLogicSignal>("CASE_GOLD", 2),
        std::make_shared<ConstructCaseSharedLogicSignal>("CASE_BRONZE"),
        std::make_shared<ConstructCaseSharedLogicSignal>("CASE_SILVER"),
        std::make_shared<ConstructCaseSharedLogicSignal>("CASE_GOLD"),
        std::make_shared<UpdateDoublePriceCooldownSharedLogicSignal>(),
        std::make_shared<ConstructCaseSharedLogicSignal>("CASE_SILVER"),
        std::make_shared<ChangeItemCountSharedLogicSignal>("CURRENCY_ADS", 1),
        std::make_shared<ChangeItemCountSharedLogicSignal>("CASE_AD", 1),
        std::make_shared<ConstructCaseSharedLogicSignal>("CASE_AD"),
        std::make_shared<ConstructCaseSharedLogicSignal>("CASE_GOLD"),
        std::make_shared<UpdateDoublePriceCooldownSharedLogicSignal>(),
        std::make_shared<ConstructCaseSharedLogicSignal>("CASE_SILVER"),
    };
    for (size_t i = 0; i < script.size(); ++i) {
        // Seven hours per step puts the two day checks, at steps 5 and 11, on March 2 and March 4,
        // so both find a new day.
        const rt::DateTime time = March1.AddHours(static_cast<double>(7 * i));  // a new day now and then
        a.Send(script[i], time);
        b->Send(script[i], time);
        // Collected after each command, because a reload replaces the game and its recorded cases
        // with it.
        for (const auto& opened : b->cases)
            for (const auto& cell : *opened->CompleteCellData) rewardsB.push_back(*cell->RewardId);
        b->cases.clear();
        // Reloads follow steps 2, 5, 8 and 11, so they fall after an opening as well as after a
        // day check.
        if (i % 3 == 2) {
            auto profile = Serializer::Deserialize<S::UserProfile>(b->engine.SerializedState());
            b = std::make_unique<CaseGame>(test::SampleDefinitions(), profile);
        }
    }
    std::vector<std::string> rewardsA;
    for (const auto& opened : a.cases)
        for (const auto& cell : *opened->CompleteCellData) rewardsA.push_back(*cell->RewardId);
    // One term per opening, in script order: bronze 3, silver 4, gold 5, silver 4, ad 2, gold 5,
    // silver 4. The sum guards against both sides being equal because nothing was opened.
    EXPECT_EQ(rewardsA.size(), 3u + 4u + 5u + 4u + 2u + 5u + 4u);
    EXPECT_EQ(rewardsB, rewardsA);
    EXPECT_EQ(b->engine.GetStateControlHash(), a.engine.GetStateControlHash());
    EXPECT_EQ(b->engine.SerializedState(), a.engine.SerializedState());
}

// The generator's seed that makes the next RandomInt(1, sum + 1) give r.
int32_t SeedFor(int32_t sum, int32_t r) {
    for (int32_t seed = 0; seed < RandomModule::MaxSeed; ++seed)
        if (Replica(seed).RandomInt(1, sum + 1) == r) return seed;
    throw std::logic_error("no seed");
}

// The getters return references to the members, so the object has to live as long as the draw that
// reads it.
struct TestWeights : IWeightsData {
    std::vector<rt::Nullable<std::string>> ids;
    std::vector<int32_t> weights;
    const std::vector<rt::Nullable<std::string>>& ItemIds() const override { return ids; }
    const std::vector<int32_t>& Weights() const override { return weights; }
};

// The pools by id answer as the walk over the definitions in their order: entries of one pool apart
// from each other, a pool without id, an id without entries, rows added after the first lookup,
// and a null row failing every lookup.
TEST(CaseConstructorTest, PoolsByIdAnswerAsTheWalkOverTheDefinitions) {
    auto pools = std::make_shared<DefsList<ItemCasePoolDef>>();
    const auto add = [&](rt::Nullable<std::string> pool, std::string item, int32_t weight) {
        auto row = std::make_shared<ItemCasePoolDef>();
        row->PooId = std::move(pool);
        row->ItemId = std::move(item);
        row->Weight = weight;
        // Ten times the weight, so a mix-up of the two columns would show.
        row->Count = weight * 10;
        pools->push_back(row);
    };
    add(std::string("A"), "a1", 1);
    add(std::string("B"), "b1", 2);
    add(nullptr, "n1", 3);
    add(std::string("A"), "a2", 4);
    // The plain answer to compare with: one pass over the rows as they are now, with nothing
    // remembered between calls. It leaves Id unset, so the pool's Id is compared with the
    // requested one instead.
    const auto walk = [&](const rt::Nullable<std::string>& id) {
        CaseConstructor::PoolData pool;
        for (const auto& row : *pools)
            if (row->PooId == id) {
                pool.Ids.push_back(row->ItemId);
                pool.WeightList.push_back(row->Weight);
                pool.Counts.push_back(row->Count);
            }
        return pool;
    };
    // Looking up pools needs neither the cells nor the generator, so both are null. The list is
    // shared with the test, which lets rows be added behind the constructor's back.
    CaseConstructor constructor(nullptr, nullptr, pools);
    const auto expectAsWalk = [&](const char* when) {
        for (const rt::Nullable<std::string>& id :
             {rt::Nullable<std::string>(std::string("A")), rt::Nullable<std::string>(std::string("B")),
              rt::Nullable<std::string>(), rt::Nullable<std::string>(std::string("NONE"))}) {
            const CaseConstructor::PoolData& got = constructor.GetPoolData(id);
            const CaseConstructor::PoolData expected = walk(id);
            EXPECT_EQ(got.Id, id) << when;
            EXPECT_EQ(got.Ids, expected.Ids) << when << " " << id.ValueOr("null");
            EXPECT_EQ(got.WeightList, expected.WeightList) << when << " " << id.ValueOr("null");
            EXPECT_EQ(got.Counts, expected.Counts) << when << " " << id.ValueOr("null");
        }
    };
    expectAsWalk("first");
    add(std::string("B"), "b2", 5);
    // NONE was looked up before and was empty; that answer must not be remembered now that the
    // pool has a row.
    add(std::string("NONE"), "x1", 6);
    expectAsWalk("after rows were added");
    pools->push_back(nullptr);
    // The rows of A all stand before the null one, and the lookup fails even so: a pool is not
    // answered from the part of the list that could be read.
    EXPECT_THROW(constructor.GetPoolData(std::string("A")), rt::NullReferenceException);
    EXPECT_THROW(constructor.GetPoolData(std::string("NONE")), rt::NullReferenceException);
    // Without pool definitions every pool is empty.
    CaseConstructor none(nullptr, nullptr, nullptr);
    EXPECT_TRUE(none.GetPoolData(std::string("A")).Ids.empty());
    EXPECT_EQ(none.GetPoolData(std::string("A")).Id, rt::Nullable<std::string>(std::string("A")));
}

TEST(CaseConstructorTest, TheDrawFallsInTheRangeOfItsWeight) {
    auto random = std::make_shared<RandomModule>();
    CaseConstructor constructor(nullptr, random, nullptr);
    // Sets the shared generator to the seed and draws once. The ids are filled to the same length
    // as the weights but are all alike, since the index alone is checked.
    const auto indexAt = [&](std::vector<int32_t> weights, int32_t seed) {
        TestWeights data;
        data.weights = std::move(weights);
        data.ids.assign(data.weights.size(), "X");
        auto state = std::make_shared<RandomModuleState>();
        state->RandomSeed = seed;
        random->SetState(state);
        return constructor.GetRandomIndexBy(data);
    };
    // Weights 1 and 3: r = 1 is the first, 2 to 4 the second.
    const std::vector<int32_t> expected{0, 1, 1, 1};
    for (int32_t r = 1; r <= 4; ++r) EXPECT_EQ(indexAt({1, 3}, SeedFor(4, r)), expected[r - 1]) << "r " << r;
    // Weight-0 entries are never chosen.
    for (int32_t seed = 0; seed < 2000; seed += 7) EXPECT_EQ(indexAt({0, 5, 0}, seed), 1);
    // Nothing to draw from: -1, and the draw still happens.
    RandomModule once = Replica(100);
    once.Random();
    for (const std::vector<int32_t>& weights : {std::vector<int32_t>{}, std::vector<int32_t>{0, 0}}) {
        EXPECT_EQ(indexAt(weights, 100), -1);
        EXPECT_EQ(random->State()->RandomSeed, once.State()->RandomSeed);
    }
}

}  // namespace
}  // namespace fox::shared
