/*
 * Checks which units a BotRoster gives a brain and which of them it lists as active. Each test
 * makes units with a driver type and a switchable local flag, reports them through the roster's
 * creation, driver and master events, and then reads ActiveBots and Brain. Having a brain and
 * being active are separate: a remote bot has the first without the second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/bots/director/BotRoster.h"
#include "battle/tests/bots/BotTestSupport.h"

namespace fox::battle::ai {
namespace {

class BotRosterTest : public ::testing::Test {
protected:
    // The unit reads the flag through the pointer on each query, so a test moves a bot here or
    // away by flipping its bool. That bool must outlive the unit.
    std::shared_ptr<BotControlDataGroup> Unit(std::int32_t id, shared::protocol::DriverType driver,
                                              bool* local) {
        auto g = testing::MakeBot(id);
        g->DriverData->DriverType = driver;
        g->LocalData = std::make_shared<shared::protocol::LocalData>([local] { return *local; });
        return g;
    }

    int built = 0;
    std::vector<std::string> lines;
    // Both callbacks write to the members above, which are declared first and so outlive the
    // roster.
    BotRoster roster{
        [this](const std::shared_ptr<BotControlDataGroup>& data) {
            ++built;
            // A brain without states, transitions or actions is enough, as only its existence is
            // checked.
            return std::make_shared<BotBrainController>(
                std::vector<std::shared_ptr<IBotState>>{}, std::vector<std::shared_ptr<IBotStateTrasition>>{},
                std::vector<std::shared_ptr<IBotAction>>{}, std::make_shared<BlackBoard>(), data);
        },
        [this](const std::string& line) { lines.push_back(line); }};
};

TEST_F(BotRosterTest, LocalBotsThinkHereOthersOnlyGetABrain) {
    bool here = true, there = false;
    roster.OnCreated(Unit(10, shared::protocol::DriverType::Bot, &here));
    roster.OnCreated(Unit(20, shared::protocol::DriverType::Bot, &there));
    roster.OnCreated(Unit(0, shared::protocol::DriverType::User, &here));
    EXPECT_EQ(built, 2);
    EXPECT_EQ(roster.ActiveBots(), (std::vector<std::int32_t>{10}));
    EXPECT_NE(roster.Brain(20), nullptr);
    EXPECT_EQ(roster.Brain(0), nullptr);
    // The master moved here.
    there = true;
    roster.OnMasterChanged();
    // The repeated event must not list either bot twice.
    roster.OnMasterChanged();
    EXPECT_EQ(roster.ActiveBots(), (std::vector<std::int32_t>{10, 20}));
}

TEST_F(BotRosterTest, ADriverChangeAddsAnActiveBotOnceAndAUserTakesItOut) {
    bool here = true;
    auto unit = Unit(10, shared::protocol::DriverType::None, &here);
    roster.OnCreated(unit);
    EXPECT_EQ(built, 0);
    unit->DriverData->DriverType = shared::protocol::DriverType::Bot;
    roster.OnDriverChanged(unit);
    roster.OnDriverChanged(unit);
    roster.OnCreated(unit);  // a late creation keeps one entry too
    EXPECT_EQ(roster.ActiveBots(), (std::vector<std::int32_t>{10}));
    // Only the first driver change adds the bot, so only it writes a line.
    EXPECT_EQ(lines, (std::vector<std::string>{"on driver changed, new active bot added, id: 10"}));

    unit->DriverData->DriverType = shared::protocol::DriverType::User;
    // Cleared first to show that leaving the active list gives the run permission back.
    unit->BotData->RunAllowed = false;
    roster.OnDriverChanged(unit);
    EXPECT_TRUE(roster.ActiveBots().empty());
    EXPECT_TRUE(unit->BotData->RunAllowed);
    // The brain outlasts the handover to a user; Clear is what drops it.
    EXPECT_NE(roster.Brain(10), nullptr);

    roster.Clear();
    EXPECT_EQ(roster.Brain(10), nullptr);
}

}  // namespace
}  // namespace fox::battle::ai
