#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/SteppedGame.h"
#include "app/tests/MenuRun.h"
#include "app/tests/RoutedSignals.h"
#include "app/tests/TempFolder.h"
#include "backend/commands/SharedLogicCommand.h"
#include "cmake/TestPaths.h"
#include "core/contexts/CoreContext.h"
#include "core/di/ContainerHolder.h"
#include "core/di/MenuContainer.h"
#include "engine/log/CaptureLogSink.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/arsenal/screen/ArsenalViews.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/ProfileService.h"
#include "peers/backend/ProfileStore.h"
#include "shared-logic/base/CommandBatch.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/records/CommandContainer.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/records/UserProfile.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/SharedLogicTestSignal.h"

// The client's start-up against the embedded back-end peer builds the menu's client data and sends
// the rules' test signal once, in a batch the peer replays and accepts; the menu scene's objects
// register in the menu container.
namespace fox::app {
namespace {

namespace fs = std::filesystem;

// Whether a command of the batch carries the rules' test signal with that text.
bool CarriesTestSignal(const shared::CommandBatch& batch, const std::string& text) {
    for (const auto& signal : testing::RoutedSignalsOf(batch)) {
        auto* test = dynamic_cast<shared::SharedLogicTestSignal*>(signal.get());
        if (test && test->String.ValueOr(std::string()) == text) return true;
    }
    return false;
}

TEST(ClientDataStartupTest, TheMenuHasTheClientDataAndTheBackEndTakesTheRulesTestSignal) {
    testing::TempFolder folder;
    SteppedGame::Options options = testing::MenuRunOptions(folder.path());
    options.backendRequestsKept = 64;
    SteppedGame run(options);
    ASSERT_TRUE(testing::StepIntoMenu(run));

    const auto lines = run.log().Lines();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& line) { return line.find("All works!") != std::string::npos; }),
        1);

    // The core context's client data: the default-selected set, with the rifle equipped.
    auto global = core::ContainerHolder::Container();
    auto group = global->Resolve<core::CoreContext>()->GetDataGroup<matchnet::ClientContextDataGroup>();
    ASSERT_TRUE(group);
    EXPECT_EQ(global->Resolve<matchnet::ClientContextDataGroup>(), group);
    const auto set = group->SelectedEquipmentSharedData->EquipmentItemDataGroup();
    ASSERT_TRUE(set && set->DefaultSelectedData && set->EquipmentData);
    EXPECT_TRUE(set->DefaultSelectedData->IsDefaultSelected);
    const auto& inventory = *group->InventorySharedData->Inventory;
    auto rifle = inventory.ItemsMap.find("RIFLE_AR");
    ASSERT_NE(rifle, inventory.ItemsMap.end());
    auto entry =
        set->EquipmentData->GetEquippedItem(rifle->second->GetData<shared::protocol::IdIntData>().get());
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->IsEquipped);

    // The menu scene's upgrade-process view stands in the menu container.
    EXPECT_TRUE(run.log().Contains("Registered as UpgradeProcessView"));
    auto menuContainer = global->Resolve<core::MenuContainer>();
    ASSERT_TRUE(menuContainer);
    auto upgrade = menuContainer->Resolve<menu::UpgradeProcessView>();
    ASSERT_TRUE(upgrade);
    EXPECT_NE(upgrade->Animator(), nullptr);

    // The peer replayed the batch that carries the signal and agreed with the client's state.
    ASSERT_TRUE(run.SendPendingCommands(20));
    EXPECT_FALSE(run.log().Contains("HASH_CHECK_FAILED"));
    bool sent = false;
    for (auto request : run.peers().backend()->received()) {
        if (request.method != "ProcessCommandsBatchRequest") continue;
        peers::ProfileService::DecodeBatch(request);
        ASSERT_TRUE(request.batch) << request.batchError;
        sent |= CarriesTestSignal(*request.batch, "Hello Shared Logic!");
    }
    EXPECT_TRUE(sent);
    auto rules = global->Resolve<shared::ISharedLogic>();
    ASSERT_TRUE(rules);
    run.peers().Stop();
    auto stored = run.peers().backend()->profiles().Store().Find(rules->PlayerId());
    ASSERT_TRUE(stored);
    auto profile = shared::Serializer::Deserialize<S::UserProfile>(stored->Profile);
    EXPECT_EQ(profile->CommandSerialNumber, rules->CommandSerialNumber());
    EXPECT_GE(profile->CommandSerialNumber, 1);
}

}  // namespace
}  // namespace fox::app
