// The inventory's helpers that keep what they made between commands: the count-change strategies
// (one of each kind, also for a change made while one drops) and the definitions of item levels.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/modules/inventory/ChangeCountStrategy.h"
#include "shared-logic/modules/inventory/DefinitionsWrapper.h"

namespace fox::shared {
namespace {

using shared::protocol::Item;

// Drops a count, and for a pack ("PACK_<n>") first asks for the next smaller pack through itself, as
// a pack of packs reaches the pack strategy again.
class NestingStrategy : public ChangeCountStrategy {
public:
    std::vector<std::string> seen;

    bool IsCanDrop() const override { return Item != nullptr; }
    void Drop() override {
        const std::string before = Id() + "/" + std::to_string(Signal->Amount);
        if (Id().starts_with("PACK_") && Id() != "PACK_0") {
            const ChangeItemCountSharedLogicSignal inner(
                "PACK_" + std::to_string(std::stoi(Id().substr(5)) - 1), Signal->Amount * 10);
            ChangeRequest(inner, std::make_shared<shared::protocol::Item>(), nullptr, *Inventory);
        }
        // The outer request's own arguments, whatever ran in between.
        seen.push_back(before + " -> " + Id() + "/" + std::to_string(Signal->Amount));
    }
    const void* HeldItem() const { return Item.get(); }
};

TEST(ChangeCountStrategyTest, AChangeMadeWhileTheStrategyDropsLeavesTheOuterOnesArguments) {
    NestingStrategy strategy;
    shared::protocol::Inventory inventory;
    auto item = std::make_shared<Item>();
    const ChangeItemCountSharedLogicSignal outer("PACK_2", 1);
    EXPECT_TRUE(strategy.ChangeRequest(outer, item, nullptr, inventory));
    EXPECT_EQ(strategy.seen, (std::vector<std::string>{"PACK_0/100 -> PACK_0/100", "PACK_1/10 -> PACK_1/10",
                                                       "PACK_2/1 -> PACK_2/1"}));
    // Nothing of the request is held once it is over.
    EXPECT_EQ(strategy.HeldItem(), nullptr);
    EXPECT_FALSE(strategy.ChangeRequest(outer, nullptr, nullptr, inventory));
}

// Definitions of "GUN" at levels 1, 2 and 5 (and the text "GUN_-1"), and of "PLAIN" without level.
TEST(DefinitionsWrapperTest, AnItemTakesItsLevelOrTheNearestLowerOne) {
    rt::Dictionary<std::string, std::shared_ptr<shared::protocol::ItemDefinitionData>> defs;
    for (const char* id : {"GUN_1", "GUN_2", "GUN_5", "GUN_-1", "GUN_07", "PLAIN"})
        defs.Add(id, std::make_shared<shared::protocol::ItemDefinitionData>());
    const DefinitionsWrapper wrapper(defs);
    auto at = [&](const char* id) { return defs.at(id).get(); };

    const struct {
        std::int32_t level;
        const char* expected;
    } cases[] = {{0, "GUN_1"}, {1, "GUN_1"}, {2, "GUN_2"},  {3, "GUN_2"},   {4, "GUN_2"},
                 {5, "GUN_5"}, {7, "GUN_5"}, {99, "GUN_5"}, {-1, "GUN_-1"}, {-2, nullptr}};
    for (const auto& c : cases) {
        auto kept = std::make_shared<shared::protocol::ItemDefinitionData>();
        Item gun({std::make_shared<shared::protocol::DefIdData>(std::string("GUN")),
                  std::make_shared<shared::protocol::LevelData>(c.level),
                  std::make_shared<shared::protocol::WrappedDefinitionsData>(kept)});
        wrapper.WrapDefinitions(gun);
        // Without definitions of its own the item keeps what it had.
        EXPECT_EQ(gun.GetData<shared::protocol::WrappedDefinitionsData>()->Definitions.get(),
                  c.expected ? at(c.expected) : kept.get())
            << "level " << c.level;
    }

    Item plain({std::make_shared<shared::protocol::DefIdData>(std::string("PLAIN")),
                std::make_shared<shared::protocol::WrappedDefinitionsData>()});
    wrapper.WrapDefinitions(plain);
    EXPECT_EQ(plain.GetData<shared::protocol::WrappedDefinitionsData>()->Definitions.get(), at("PLAIN"));
    // An id with levels but none of them defined here.
    Item other({std::make_shared<shared::protocol::DefIdData>(std::string("PLAIN")),
                std::make_shared<shared::protocol::LevelData>(3),
                std::make_shared<shared::protocol::WrappedDefinitionsData>()});
    wrapper.WrapDefinitions(other);
    EXPECT_EQ(other.GetData<shared::protocol::WrappedDefinitionsData>()->Definitions, nullptr);
}

}  // namespace
}  // namespace fox::shared
