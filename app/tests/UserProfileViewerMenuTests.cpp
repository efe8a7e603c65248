#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/SteppedGame.h"
#include "app/tests/PlayedMenu.h"
#include "devtools/console/UserProfileViewer.h"
#include "engine/scene/GameObject.h"
#include "runtime/Guid.h"
#include "shared-logic/rules/ISharedLogic.h"

// The menu scene's profile inspector over the running rules: it finds them on its own, and a refresh
// decodes the profile the rules hold and lists their modules with their operations.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace user_profile_viewer_menu_tests {

using UserProfileViewerMenu = testing::PlayedMenu;

TEST_F(UserProfileViewerMenu, TheMenuScenesInspectorDecodesThePlayersProfileAndListsTheModules) {
    ASSERT_TRUE(StartMenu(1));
    auto viewers = engine::Object::FindObjectsOfType<devtools::UserProfileViewer>();
    ASSERT_EQ(viewers.size(), 1u) << "the menu scene holds one inspector";
    devtools::UserProfileViewer& viewer = *viewers[0];
    for (int frame = 0; frame < 60 && !viewer.sharedLogic; ++frame) run_->Frame();
    auto rules = Resolve<shared::ISharedLogic>();
    ASSERT_TRUE(rules);
    ASSERT_EQ(viewer.sharedLogic, rules);

    viewer.Refresh();
    ASSERT_TRUE(viewer.readonlyUserProfile);
    const auto id = rules->PlayerId().ToByteArray();
    EXPECT_EQ(viewer.readonlyUserProfile->UserId, rt::Bytes(id.begin(), id.end()));
    EXPECT_EQ(viewer.readonlyUserProfile->CommandSerialNumber, rules->CommandSerialNumber());
    ASSERT_TRUE(viewer.readonlyUserProfile->ModulesDict.HasValue());
    EXPECT_FALSE(viewer.readonlyUserProfile->ModulesDict->empty());

    std::set<std::string> modules;
    for (const auto& [module, methods] : viewer.ModulesPublicMethods) {
        modules.insert(module->GetType().Name());
        if (module->GetType().Name() == "InventoryModule") {
            EXPECT_NE(std::find(methods.begin(), methods.end(), "EquipItem"), methods.end());
        }
    }
    for (const char* module : {"InventoryModule", "AccountInfoModule", "ShopModule", "ContractModule"})
        EXPECT_TRUE(modules.count(module)) << module;
    EXPECT_FALSE(viewer.modulesStates.empty());
}

}  // namespace user_profile_viewer_menu_tests
}  // namespace fox::app
