/*
 * Plays the same random commands into separate engines and requires them to stay identical.
 * CommandSource draws the commands from a seeded generator, and Apply turns an exception into a
 * flag, so refusals are compared as well as successes. Two engines run straight through, while a
 * third is rebuilt from its own serialized state along the way. State hashes are compared at
 * intervals and the full bytes of the first two at the end.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/definitions/records/DefaultItemDef.h"
#include "shared-logic/definitions/records/ItemPackDef.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/EquipItemSharedLogicSignal.h"
#include "shared-logic/signals/EquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/GiveAllSharedLogicSignal.h"
#include "shared-logic/signals/SelectDefaultEquipmentSharedLogicSignal.h"
#include "shared-logic/signals/UnEquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnlockAllSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "shared-logic/signals/UnlockUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

namespace fox::shared {
namespace {

using test::InventoryTestGame;

// Random commands over the sample game's item names, pack ids and inventory ids.
class CommandSource {
public:
    // Names are kept in definition order and later picked by index, so the sequence depends on the
    // sample definitions as well as on the seed. The made-up last name exercises the unknown item
    // path and also keeps the list from being empty.
    explicit CommandSource(unsigned seed) : rng_(seed) {
        const auto& defs = *test::SampleDefinitions();
        for (const auto& d : *defs.DefaultItemDefs) names_.push_back(d->Name.ValueOr(""));
        for (const auto& p : *defs.ItemPackDefs) names_.push_back(p->Id.ValueOr(""));
        names_.push_back("NO_SUCH_ITEM");
    }

    // Each call advances the shared generator by several draws. The order in which C++ evaluates
    // function arguments is unspecified, so a seed can give another sequence under another
    // compiler; the engines still agree, because they receive the same command object.
    std::shared_ptr<ISharedLogicSignal> Next() {
        // Ids run from 0 to 60 without regard to what the inventory holds, so some of them can
        // miss.
        auto id = [&] { return std::make_shared<shared::protocol::IdIntData>(Int(0, 60)); };
        const std::string name = names_[static_cast<size_t>(Int(0, static_cast<int>(names_.size()) - 1))];
        switch (Int(0, 19)) {
            // Three of the four possible draws (1, 2 and 3) give true.
            case 0: return std::make_shared<EquipItemSharedLogicSignal>(id(), Int(1, 3), Int(0, 3) != 0);
            case 1: return std::make_shared<UpgradeItemLevelSharedLogicSignal>(id());
            case 2: return std::make_shared<UnlockItemSharedLogicSignal>(name);
            case 3: return std::make_shared<SelectDefaultEquipmentSharedLogicSignal>(Int(1, 3));
            case 4: return std::make_shared<UnlockUpgradeSharedLogicSignal>(name);
            case 5:
                return std::make_shared<EquipUpgradeSharedLogicSignal>(
                    id(), Int(1, 4), std::make_shared<shared::protocol::IdIntData>(1), id(), name);
            case 6:
                return std::make_shared<UnEquipUpgradeSharedLogicSignal>(
                    id(), Int(1, 4), std::make_shared<shared::protocol::IdIntData>(1), id(), name);
            case 7:
                // One draw in ten within one case in twenty makes UnlockAll about one command in
                // 200. The explicit shared_ptr type is needed because the two branches of the
                // conditional would otherwise have unrelated types.
                return Int(0, 9) == 0 ? std::shared_ptr<ISharedLogicSignal>(
                                            std::make_shared<UnlockAllSharedLogicSignal>())
                                      : std::make_shared<GiveAllSharedLogicSignal>();
            // Values 8 to 19 land here, so 12 commands in 20 are count changes. The range leans
            // towards gains but reaches low enough to ask for more than an item holds.
            default: return std::make_shared<ChangeItemCountSharedLogicSignal>(name, Int(-30, 60));
        }
    }

private:
    // Both ends are included.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    std::mt19937 rng_;
    std::vector<std::string> names_;
};

// Applies the command, telling whether it failed (a failed command keeps its serial; both sides
// must fail alike).
bool Apply(SharedLogicCore& engine, const Command& command) {
    // A std::exception is an expected outcome; anything else thrown escapes and fails the test.
    try {
        engine.Process(command);
        return false;
    } catch (const std::exception&) {
        return true;
    }
}

constexpr int kCommands = 150;

TEST(InventoryDeterminismTest, SameCommandsGiveTheSameStateHashWithOrWithoutReloads) {
    for (unsigned seed : {1u, 42u, 2024u}) {
        InventoryTestGame a;
        InventoryTestGame b;
        // A third side reloads its profile from bytes every few commands, as a back-end does per batch.
        auto c = std::make_unique<InventoryTestGame>();
        CommandSource source(seed);
        int failures = 0;
        for (int serial = 1; serial <= kCommands; ++serial) {
            // One command object serves all three engines, so processing it must not alter it in a
            // way the next engine would notice.
            const auto command = InventoryTestGame::SignalCommand(serial, source.Next());
            const bool failedA = Apply(a.engine, *command);
            ASSERT_EQ(Apply(b.engine, *command), failedA) << "seed " << seed << " command " << serial;
            ASSERT_EQ(Apply(c->engine, *command), failedA) << "seed " << seed << " command " << serial;
            failures += failedA;
            // Reloads come after commands 10, 20 and so on up to 150. The new game is built before
            // the assignment destroys the old one.
            if (serial % 10 == 0) {
                auto profile = Serializer::Deserialize<S::UserProfile>(c->engine.SerializedState());
                c = std::make_unique<InventoryTestGame>(profile);
            }
            // At 50, 100 and 150 the reload above has just run, so there the third hash belongs to
            // a freshly loaded state; at 25, 75 and 125 it covers five commands played since the
            // last reload.
            if (serial % 25 == 0) {
                ASSERT_EQ(a.engine.GetStateControlHash(), b.engine.GetStateControlHash())
                    << "seed " << seed << " at " << serial;
                ASSERT_EQ(a.engine.GetStateControlHash(), c->engine.GetStateControlHash())
                    << "seed " << seed << " at " << serial;
            }
        }
        // Equal bytes are a stricter demand than equal hashes; the third engine is held to the
        // hash alone.
        EXPECT_EQ(a.engine.SerializedState(), b.engine.SerializedState());
        EXPECT_GT(failures, 0);  // the sequences do reach the refusals
        // Guards against a run in which everything is refused, where the engines would agree
        // without having done any work.
        EXPECT_LT(failures, kCommands);
    }
}

}  // namespace
}  // namespace fox::shared
