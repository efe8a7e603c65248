/*
 * Checks the inspector that shows a developer the live user profile and the public operations of
 * each rules module. One test compares the hand-kept method table with the modules and commands
 * the rules really have. The other lets the viewer search in vain, registers the rules in the
 * container, and waits for its next retry to find them. Only after that does Refresh fill in the
 * profile copy, the module list and the module states.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "core/tests/CoreEngineTest.h"
#include "devtools/console/UserProfileViewer.h"
#include "engine/scene/GameObject.h"
#include "runtime/Guid.h"
#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/records/UserProfile.h"
#include "shared-logic/rules/CommandCode.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/rules/calls/ModuleCalls.h"

namespace fox::devtools {
namespace user_profile_viewer_tests {

// The table is kept by hand: a module the rules gain without a row, or a command listed as an
// operation, is caught here rather than in a developer's inspector.
TEST(ModuleMethodTable, HasARowForEveryModuleOfTheRulesAndListsNoCommand) {
    // Walks the rules' own class list and not the table, so a module without a row is what fails.
    for (const rt::Type* module : shared::SharedLogicCore::ModuleClasses())
        EXPECT_TRUE(ModuleMethodsOf(module->Name())) << module->Name() << " has no row";
    std::set<std::int32_t> commands;
    for (const shared::CommandHandler& handler : shared::calls::CommandTable())
        commands.insert(handler.CommandId);
    // With no commands to compare against, every check in the loop below would pass without
    // proving anything.
    ASSERT_FALSE(commands.empty());
    // The command records are named "<module>_<operation>"; one is listed on purpose to show the check bites.
    EXPECT_TRUE(commands.count(shared::CommandCode::CodeByName("AccountInfoModule_SetUsername")));
    // Module and method are joined into a command name, so EquipItem of InventoryModule is looked
    // up as "InventoryModule_EquipItem". A code found among the handlers means the row lists a
    // command.
    for (const ModuleMethodsRow& row : ModuleMethodTable())
        for (const std::string& method : row.Methods)
            EXPECT_FALSE(
                commands.count(shared::CommandCode::CodeByName(std::string(row.Module) + "_" + method)))
                << row.Module << "." << method << " is a command";
}

using UserProfileViewerTest = core::testing::CoreEngineTest;

TEST_F(UserProfileViewerTest, FindsTheRulesOnceRegisteredAndDecodesTheirProfileAndModules) {
    auto* viewer = engine::GameObject::Create("UserProfileViewer")->AddComponent<UserProfileViewer>();
    // Long enough for the viewer to look for the rules while none are registered. Refresh must
    // then cope with having no rules and leave its fields empty.
    step().RunFor(1.0);
    ASSERT_FALSE(viewer->sharedLogic);
    viewer->Refresh();
    EXPECT_FALSE(viewer->readonlyUserProfile);
    EXPECT_TRUE(viewer->ModulesPublicMethods.empty());

    auto profile = std::make_shared<S::UserProfile>();
    const auto id = rt::Guid::Parse("3f2504e0-4f89-11d3-9a0c-0305e82c3301").ToByteArray();
    profile->UserId = rt::Bytes(id.begin(), id.end());
    profile->CommandSerialNumber = 7;
    auto rules = std::make_shared<shared::SharedLogicCore>(profile, std::make_shared<shared::Definitions>());
    container().RegisterInstance<shared::ISharedLogic>(rules);
    // One full retry interval plus a small margin, so that a retry falls inside it wherever the
    // viewer stands in its cycle.
    step().RunFor(UserProfileViewer::kRetrySeconds + 0.05);
    ASSERT_EQ(viewer->sharedLogic, rules);

    viewer->Refresh();
    ASSERT_TRUE(viewer->readonlyUserProfile);
    // Compared by value, since what the viewer shows is decoded and need not be the same object.
    EXPECT_EQ(viewer->readonlyUserProfile->UserId, profile->UserId);
    EXPECT_EQ(viewer->readonlyUserProfile->CommandSerialNumber, 7);
    std::set<std::string> listed;
    for (const auto& [module, methods] : viewer->ModulesPublicMethods) {
        listed.insert(module->GetType().Name());
        if (module->GetType().Name() == "InventoryModule") {
            EXPECT_NE(std::find(methods.begin(), methods.end(), "EquipItem"), methods.end());
        }
        if (module->GetType().Name() == "AccountInfoModule") {
            // SetUsername is a command, so it must not be offered as an operation.
            EXPECT_EQ(std::find(methods.begin(), methods.end(), "SetUsername"), methods.end());
        }
    }
    EXPECT_TRUE(listed.count("InventoryModule") && listed.count("AccountInfoModule"));
    EXPECT_FALSE(viewer->modulesStates.empty());

    // A second refresh lists each module once again, not twice.
    const std::size_t modules = viewer->ModulesPublicMethods.size();
    // Refresh has to rebuild the list; appending to it would double the count.
    viewer->Refresh();
    EXPECT_EQ(viewer->ModulesPublicMethods.size(), modules);
    // Names the same interface the rules were registered under, which is the key the container
    // knows them by.
    container().Unregister<shared::ISharedLogic>();
}

}  // namespace user_profile_viewer_tests
}  // namespace fox::devtools
