/*
 * Runs a two-client match until both are ready, then reads the experiment flag of every client
 * entry's first unit from each client's own container and compares the two maps. An entry whose id
 * parses as a Guid is also checked against the shared rule, so both devices being wrong in the
 * same way would still fail.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "app/tests/TwoClientMatch.h"
#include "core/contexts/GameContext.h"
#include "core/di/GameContainer.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/model/ABData.h"
#include "match-network/protocol/model/MatchDataIdConverter.h"
#include "match-network/protocol/model/WeaponDataGroup.h"
#include "runtime/Guid.h"
#include "shared-logic/base/AbTesting.h"

// Every device marks each unit with its player's A/B test group by one rule.
namespace fox::app::testing {
namespace {

using ExperimentGroupTest = TwoClientMatchTest;

TEST_P(ExperimentGroupTest, EachUnitsGroupIsTheSameOnBothDevicesAndThatOfItsPlayerId) {
    ASSERT_TRUE(RunUntil([this] { return BothReady(); }, 120)) << Logs();
    // Each client's units by id: their group, and their client's id.
    std::map<std::int32_t, std::pair<bool, std::string>> units[2];
    for (int client = 0; client < 2; ++client) {
        // The container holder answers for the active client, so this has to come before anything
        // is resolved.
        run_->Activate(client);
        auto root = core::ContainerHolder::Container();
        auto context = root->Resolve<core::GameContainer>()->Resolve<core::GameContext>();
        auto match = root->Resolve<matchnet::match::MatchData>();
        ASSERT_TRUE(context && match && match->ClientsData);
        for (std::size_t i = 0; i < match->ClientsData->size(); ++i) {
            const auto& data = (*match->ClientsData)[i];
            // Unit ids come in blocks of MaxUnitsPerClient: entry 0 has unit 0, and entry 3 has
            // three times that constant.
            const auto unit =
                static_cast<std::int32_t>(i) * matchnet::match::MatchDataIdConverter::MaxUnitsPerClient;
            auto group = context->GetDataGroupById<matchnet::protocol::WeaponDataGroup>(unit);
            if (!group || !group->ABData || !data || !data->ClientId) continue;
            units[client][unit] = {group->ABData->IsInExperimental, *data->ClientId};
        }
    }
    run_->Activate(0);
    // An entry skipped above on one client only shows up here as a size difference.
    ASSERT_EQ(units[0].size(), units[1].size()) << Logs();
    // Two empty maps would agree with each other, so at least both players are required.
    ASSERT_GE(units[0].size(), 2u);
    int players = 0;
    for (const auto& [unit, mine] : units[0]) {
        SCOPED_TRACE(mine.second);
        ASSERT_TRUE(units[1].count(unit));
        EXPECT_EQ(units[1].at(unit).first, mine.first);
        if (auto id = rt::Guid::TryParse(mine.second)) {
            ++players;
            EXPECT_EQ(mine.first, shared::AbTesting::IsInExperimentGroup(*id));
        }
    }
    EXPECT_EQ(players, 2);  // both clients' players; the bots' ids are no player ids
}

INSTANTIATE_TEST_SUITE_P(Rooms, ExperimentGroupTest, ::testing::Values(false), RoomName);

}  // namespace
}  // namespace fox::app::testing
