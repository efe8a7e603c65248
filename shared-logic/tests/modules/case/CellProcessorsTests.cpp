/*
 * Checks the processors that rewrite a case's cells in place, and the record that presents
 * finished cells as a reward. Each test builds shared cells, passes them on and reads the results
 * back from the same objects, so an expected value is either computed or the one the cell started
 * with.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shared-logic/modules/case/CellCustomCostProcessor.h"
#include "shared-logic/modules/case/CountRewardsProcessor.h"
#include "shared-logic/records/CompleteCaseData.h"

namespace fox::shared {
namespace {

std::shared_ptr<CompleteCellData> Cell(rt::Nullable<std::string> reward, int32_t cost, int32_t customCost = 0,
                                       int32_t rewardCost = 0, int32_t rewardCount = 0) {
    auto cell = std::make_shared<CompleteCellData>();
    cell->RewardId = std::move(reward);
    cell->Cost = cost;
    cell->CustomCost = customCost;
    cell->RewardCost = rewardCost;
    cell->RewardCount = rewardCount;
    return cell;
}

TEST(CellCustomCostProcessorTest, OnlyAPositiveCustomCostReplacesTheCost) {
    // Custom costs 0 and -4 leave the 10 alone, while 5 replaces it. The last cell has an empty
    // reward and still goes from 1 to 7, so empty cells must not be skipped here.
    ICellsProcessor::Cells cells{Cell("a", 10, 0), Cell("b", 10, -4), Cell("c", 10, 5), Cell("", 1, 7)};
    CellCustomCostProcessor().Process(cells);
    std::vector<int32_t> costs;
    for (const auto& cell : cells) costs.push_back(cell->Cost);
    EXPECT_EQ(costs, (std::vector<int32_t>{10, 10, 5, 7}));
}

TEST(CountRewardsProcessorTest, CountIsCostOverRewardCostAboveOne) {
    // Reward costs 1 and 0 both give the plain cost, 7, so zero never becomes a divisor.
    ICellsProcessor::Cells cells{Cell("a", 7, 0, 2),  Cell("b", 7, 0, 1),   Cell("c", 7, 0, 0),
                                 Cell("d", -7, 0, 2), Cell("", 7, 0, 2, 9), Cell(nullptr, 7, 0, 2, 9)};
    CountRewardsProcessor().Process(cells);
    std::vector<int32_t> counts;
    for (const auto& cell : cells) counts.push_back(cell->RewardCount);
    // Integer division drops the fraction (toward zero); empty cells keep what they had.
    EXPECT_EQ(counts, (std::vector<int32_t>{3, 7, 7, -3, 9, 9}));
}

TEST(CountRewardsProcessorTest, EmptyCellsOnlyAreLeftAloneAsIsEveryPool) {
    ICellsProcessor::Cells cells{Cell("", 7, 0, 2, 4), Cell(nullptr, 8, 0, 0, 5)};
    CountRewardsProcessor().Process(cells);
    EXPECT_EQ(cells[0]->RewardCount, 4);
    EXPECT_EQ(cells[1]->RewardCount, 5);

    // With a reward, this cell would count 7 / 2 = 3 under the outer processor; the pool variant
    // must keep 1.
    ICellsProcessor::Cells pool{Cell("a", 7, 3, 2, 1)};
    CountRewardsProcessor::PoolProcessor().Process(pool);
    EXPECT_EQ(pool[0]->RewardCount, 1);
    EXPECT_EQ(pool[0]->Cost, 7);
}

TEST(CompleteCaseDataTest, IsACaseRewardOfItsCells) {
    // Cost 3 and RewardCount 30 differ, so the item's count can be traced to RewardCount. The
    // empty cell keeps its place in the list.
    CompleteCaseData opened("case_1", CompleteCaseData::Cells{Cell("gold", 3, 0, 0, 30), Cell("", 0)});
    EXPECT_EQ(opened.RewardType(), RewardType::Case);
    auto items = opened.RewardItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->Id(), "gold");
    EXPECT_EQ(items[0]->Count(), 30);
    EXPECT_TRUE((*opened.CompleteCellData)[1]->IsEmpty());

    CompleteCaseData none;
    EXPECT_TRUE(none.RewardItems().empty());
}

}  // namespace
}  // namespace fox::shared
