/*
 * Checks the numbers shown when two items are compared: how a difference is written and rounded,
 * when a computation asks for the stat at all, and how the levels of an item are found from its
 * id. The first two tests build their data by hand, while the level test takes its definitions
 * from the shared fixture's items.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "menu/arsenal/widgets/DeltaComputeUtil.h"
#include "menu/tests/arsenal/ClientDataRulesTest.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemDef.h"

namespace fox::menu::testing {
namespace {

TEST(StatDeltasTest, SignedDeltasAndTheirRounding) {
    EXPECT_EQ(DeltaComputeUtil::GetSignedDelta(0), "");
    EXPECT_EQ(DeltaComputeUtil::GetSignedDelta(3), "+3");
    EXPECT_EQ(DeltaComputeUtil::GetSignedDelta(-2), "-2");
    // Floats hold these halves exactly, so the rows really test ties: 2.5 lies between 2 and 3 and
    // goes to the even 2, while 3.5 goes to 4.
    const std::vector<std::pair<float, int>> rounding{
        {2.5f, 2}, {3.5f, 4}, {0.5f, 0}, {-2.5f, -2}, {1.4f, 1}};
    for (const auto& [value, rounded] : rounding)
        EXPECT_EQ(DeltaComputeUtil::RoundStat(value), rounded) << value;
    EXPECT_EQ(DeltaComputeUtil::ComputeNextLevelItemId("RIFLE_AR_3"), "RIFLE_AR_4");
    EXPECT_EQ(DeltaComputeUtil::ComputeNextLevelItemId("CURRENCY_SOFT"), "CURRENCY_SOFT");
}

TEST(StatDeltasTest, TheComputationsCompareWithTheDeltaItemOnlyWhenThereIsOne) {
    int calls = 0;
    float next = 12.5f;
    // The value function captures next and calls by reference, so the test can change the stat
    // between computations and see whether it was asked for.
    auto stat = std::make_shared<StatContainer>(
        100.0f, "Key", [](const shared::protocol::ItemDefinitionData&) { return true; },
        [&](const shared::protocol::ItemDefinitionData&, const matchnet::protocol::ItemList* upgrades) {
            ++calls;
            return upgrades ? next + static_cast<float>(upgrades->size()) : next;
        });
    const StandardItemDeltaComputation standard;
    const BodyPartItemDeltaComputation bodyPart;
    DeltaComputationData data;
    data.ItemStatValue = 10;
    data.StatContainer = stat;
    data.CharStatDefinitionData = std::make_shared<shared::protocol::ItemDefinitionData>();
    EXPECT_EQ(standard.ComputeDelta(data), 0);
    EXPECT_EQ(bodyPart.ComputeDelta(data), 0);
    // Without a delta item the result is 0 before the stat is ever computed, not a difference that
    // happens to be 0.
    EXPECT_EQ(calls, 0);

    data.DeltaItem =
        std::make_shared<DeltaItem>(std::make_shared<shared::protocol::ItemDefinitionData>(), std::nullopt);
    EXPECT_EQ(standard.ComputeDelta(data), 2) << "12.5 - 10 rounds half to even";
    next = 13.5f;
    // 13.5 - 10 = 3.5, which rounds up to the even 4, whereas 2.5 above went down.
    EXPECT_EQ(standard.ComputeDelta(data), 4);
    EXPECT_EQ(bodyPart.ComputeDelta(data), 0) << "one carrier each: the same value twice";
}

class LevelDefinitionsTest : public ClientDataRulesTest {
protected:
    void SetUp() override {
        UseItems();
        // Null wrappers are left out, so the level lookups meet only ids that had a wrapper.
        for (const auto& [id, wrapped] : items->WrappedDefinitions())
            if (wrapped) byId[id] = wrapped->Definitions;
    }
    ItemDefinitionsById byId;
};

TEST_F(LevelDefinitionsTest, LevelsAreFoundByNameUntilTheFirstMissing) {
    auto rifle = game->Item("RIFLE_AR");
    const auto levels = DeltaComputeUtil::GetAllLevelItemsDefs(*rifle, byId);
    ASSERT_EQ(levels.size(), 5u);
    EXPECT_EQ(*levels[4]->Get<shared::protocol::ItemDef>()->Id, "RIFLE_AR_5");

    // An item with no data has no definition to start from, which gives an empty list and not a
    // failure.
    auto nameless = std::make_shared<shared::protocol::Item>(shared::protocol::Item::DataList{});
    EXPECT_TRUE(DeltaComputeUtil::GetAllLevelItemsDefs(*nameless, byId).empty());

    auto next = DeltaComputeUtil::GetNextLevelItem(*rifle, byId);
    ASSERT_TRUE(next);
    EXPECT_EQ(*next->Get<shared::protocol::ItemDef>()->Id, "RIFLE_AR_2");
}

}  // namespace
}  // namespace fox::menu::testing
