/*
 * Loads the client data service over the sample game's rules and checks what it leaves behind in
 * the menu context. On the good path the items service is registered first, then the client data
 * service is loaded, and its data group is compared with the live rules. On the failing path the
 * items module has no definitions, and the load must throw and leave nothing. The last test looks
 * only at the startup entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/contexts/ServiceInitializationExtensions.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "match-network/items/ItemsService.h"
#include "menu/arsenal/screen/ClientContextDataContextService.h"
#include "menu/startup/MenuStartupEntries.h"
#include "menu/tests/arsenal/ClientDataRulesTest.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/modules/items/ItemsModule.h"
#include "shared-logic/signals/SharedLogicTestSignal.h"

namespace fox::menu::testing {
namespace {

// The client data built over the sample game's rules and items service.
class ClientDataTest : public ClientDataRulesTest {
protected:
    // Counts matching log lines instead of looking for one, so a signal answered twice is caught
    // as well.
    std::size_t AllWorks() const {
        return static_cast<std::size_t>(std::count_if(
            game->log.begin(), game->log.end(),
            [](const std::string& line) { return line.find("All works!") != std::string::npos; }));
    }
};

TEST_F(ClientDataTest, TheClientDataShowsTheLiveInventoryTheDefaultSetAndEmptySelections) {
    // The items service must be in the container before the client data service loads, because the
    // load fails without its wrapped definitions.
    UseItems();
    auto service = LoadService();
    auto group = context->GetDataGroup<matchnet::ClientContextDataGroup>();
    ASSERT_TRUE(group);
    // Context, container and service must all hand out the same object; with separate copies, a
    // selection written through one would not be seen through the others.
    EXPECT_EQ(container().Resolve<matchnet::ClientContextDataGroup>(), group);
    EXPECT_EQ(service->ClientData(), group);

    // The rules' own inventory and the items service's own definitions, not copies.
    EXPECT_EQ(group->InventorySharedData->Inventory.get(), &game->Items());
    EXPECT_EQ(group->DefinitionsContextData->Definitions.get(), &items->WrappedDefinitions());
    const auto set = group->SelectedEquipmentSharedData->EquipmentItemDataGroup();
    ASSERT_TRUE(set && set->DefaultSelectedData && set->EquipmentData);
    EXPECT_TRUE(set->DefaultSelectedData->IsDefaultSelected);
    auto rifle = game->Item("RIFLE_AR");
    ASSERT_TRUE(rifle);
    // The test equips nothing itself: the rifle's entry must already be marked as equipped in the
    // default set.
    auto entry = set->EquipmentData->GetEquippedItem(rifle->GetData<shared::protocol::IdIntData>().get());
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->IsEquipped);

    EXPECT_EQ(group->PreviewedItemData->Item, nullptr);
    EXPECT_EQ(group->PreviewedUpgradeProcessItemData->Item, nullptr);
    EXPECT_EQ(group->PreviewedBodyPartData->Item, nullptr);
    EXPECT_EQ(group->SelectedUpgradeData->Item, nullptr);
    EXPECT_FALSE(group->SelectedSlotData->SlotGroupType);
    EXPECT_FALSE(group->SelectedBodySlotData->SlotId);
    EXPECT_TRUE(group->SelectedBodySlotData->SlotGroup.IsNull());
    EXPECT_EQ(group->AvatarsData->AvatarIndex, 0);
    EXPECT_EQ(group->KeysData->AchievementKeysDefByType.Count(), 0u);
    // TotalRP is something to call, not a number, so it is checked for being set before the call
    // below.
    ASSERT_TRUE(group->TotalRPData->TotalRP);
    EXPECT_GT(group->TotalRPData->TotalRP(), 0);
    EXPECT_FALSE(group->ItemToCaseMapProviderData->CaseItemMapDefs.empty());

    // One command carries the rules' test signal, which the rules answer once.
    const auto routed = RoutedSignals();
    ASSERT_EQ(routed.size(), 1u);
    auto* test = dynamic_cast<shared::SharedLogicTestSignal*>(routed[0].get());
    ASSERT_NE(test, nullptr);
    ASSERT_FALSE(test->String.IsNull());
    EXPECT_EQ(*test->String, "Hello Shared Logic!");
    // The routed command shows that the signal was sent; the log line shows that the rules handled
    // it, and did so once.
    EXPECT_EQ(AllWorks(), 1u);
}

TEST_F(ClientDataTest, WithoutWrappedDefinitionsTheLoadFailsAndNoClientDataIsMade) {
    UseItems(false);
    // The message is compared as well as the type, so the exception is caught by hand. FAIL ends
    // the test if the load returns normally.
    try {
        LoadService();
        FAIL() << "the load went through";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "<color=red>There is no wrapped defs!</color>");
    }
    // A failed load must not leave half its work: no data in the context, no command sent and no
    // answer in the log.
    EXPECT_EQ(context->DataCount(), 0u);
    EXPECT_TRUE(RoutedSignals().empty());
    EXPECT_EQ(AllWorks(), 0u);
}

TEST(ClientDataEntry, TheMenuLayerBindsTheClientDataEntry) {
    bool bound = false;
    // The |= keeps an earlier match, so the entry may stand anywhere in the list. Only the name is
    // compared; the factory is not run.
    for (const auto& [name, factory] : startup::Entries()) bound |= name == "ClientContextDataContextService";
    EXPECT_TRUE(bound);
}

}  // namespace
}  // namespace fox::menu::testing
