/*
 * Checks how DefinitionsUpdater, when constructed, reads the stored definitions file and applies
 * it if its version is above the current one. Most tests build a set with Set, write it with
 * SaveDefinitions, then construct an updater and look at its version, the shared definitions
 * object and the log. The file must therefore be written before the updater is made. Configuration
 * and definitions reach the updater through the global container, so the fixture registers both
 * first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "backend/config/Config.h"
#include "backend/definitions/DefinitionsUpdater.h"
#include "backend/definitions/DefinitionsUtils.h"
#include "backend/tests/save/SaveTestSupport.h"
#include "core/di/EngineObjectPtr.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/resources/ScriptableObject.h"
#include "shared-logic/definitions/Definitions.h"

namespace fox::backend {
namespace {

// Names and texts go into two parallel lists, matched by index.
std::shared_ptr<S::DefsData> Set(std::int32_t version,
                                 std::vector<std::pair<std::string, std::string>> pages) {
    auto set = std::make_shared<S::DefsData>();
    set->Version = version;
    for (auto& [name, json] : pages) {
        set->PageName->push_back(name);
        set->Json->push_back(json);
    }
    return set;
}

// An engine with its data folder in a temporary folder, a configuration with built-in definitions
// version 10 and a definitions object in the global container.
class DefinitionsUpdaterTest : public core::testing::CoreEngineTest {
protected:
    DefinitionsUpdaterTest() {
        // DefinitionsPath is built from this folder, so it has to be set before a test saves or
        // reads definitions.
        engine().application().SetPersistentDataPath(folder.path());
        auto* config = engine::ScriptableObject::CreateInstance<Config>();
        config->SharedConfig = std::make_shared<SharedConfig>();
        config->SharedConfig->DefinitionsVersion = 10;
        container().RegisterInstance<Config>(core::ShareEngineObject(config));
        container().RegisterInstance<shared::IGameDefinitions>(defs);
    }

    testing::TempFolder folder;
    // Initialised before the constructor body runs, which registers this same object; tests can
    // thus see the updater's changes through it.
    std::shared_ptr<shared::Definitions> defs = std::make_shared<shared::Definitions>();
};

TEST_F(DefinitionsUpdaterTest, NoFileKeepsTheBuiltInVersion) {
    DefinitionsUpdater updater;
    EXPECT_EQ(updater.DefinitionsVersion, 10);
    EXPECT_EQ(DefinitionsUpdater::LastReadDefsData(), nullptr);
    EXPECT_EQ(DefinitionsUpdater::DefinitionsPath(), folder.path() + "/definitions_mp.bin");
}

TEST_F(DefinitionsUpdaterTest, AStoredSetIsAppliedOnlyWhenNewer) {
    // Version 10 equals the built-in one, and equal is not newer.
    DefinitionsUpdater::SaveDefinitions(Set(10, {{"ItemDef", R"([{"Id": "SAME"}])"}}));
    {
        DefinitionsUpdater updater;
        EXPECT_EQ(updater.DefinitionsVersion, 10);
        ASSERT_NE(DefinitionsUpdater::LastReadDefsData(), nullptr);  // read, not applied
        EXPECT_TRUE(defs->ItemDefs->empty());
        EXPECT_FALSE(updater.IsDefsNewer(DefinitionsUpdater::LastReadDefsData()));
    }
    DefinitionsUpdater::SaveDefinitions(Set(11, {{"ItemDef", R"([{"Id": "NEW"}])"}}));
    DefinitionsUpdater updater;
    EXPECT_EQ(updater.DefinitionsVersion, 11);
    ASSERT_EQ(defs->ItemDefs->size(), 1u);
    EXPECT_EQ(*(*defs->ItemDefs)[0]->Id, "NEW");
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Try update definitions"));
    // A page absent from the set is logged but does not stop the update: the version still rises
    // to 11.
    EXPECT_TRUE(log().Contains("Can't find page: attr.PageName ItemRarityDef"));
    // The same version again is no longer newer.
    EXPECT_FALSE(updater.IsDefsNewer(Set(11, {})));
    // The comparison is now with the applied version 11, not the built-in 10, so 12 is newer; a
    // null set is not.
    EXPECT_TRUE(updater.IsDefsNewer(Set(12, {})));
    EXPECT_FALSE(updater.IsDefsNewer(nullptr));
}

TEST_F(DefinitionsUpdaterTest, PagesOfASet) {
    // The later of two pages of one name wins; pages of maps are filled from their list's page only.
    auto set = Set(12, {{"ItemDef", R"([{"Id": "FIRST"}])"},
                        {"ItemDef", R"([{"Id": "SECOND"}])"},
                        {"ContractDef", R"([{"Id": "c1"}])"}});
    set->PageName->push_back(std::string("TextWithoutPage"));  // one more name than texts
    // Called directly, the update compares no versions. The name without a text does not make it
    // fail.
    ASSERT_TRUE(DefinitionsUtils::UpdateDefinitions(*set, *defs).Loaded);
    // The second page replaces the first instead of adding to it, so one item remains.
    ASSERT_EQ(defs->ItemDefs->size(), 1u);
    EXPECT_EQ(*(*defs->ItemDefs)[0]->Id, "SECOND");
    EXPECT_EQ(defs->ContractDefDict->size(), 1u);  // rebuilt after the pages
}

TEST_F(DefinitionsUpdaterTest, ABadSetLeavesTheDefinitionsAndTheVersion) {
    // The item page is good and the rarity page is cut off. The set is applied as a whole or not
    // at all, so the good page must not show up in the definitions either.
    DefinitionsUpdater::SaveDefinitions(Set(13, {{"ItemDef", R"([{"Id": "OK"}])"}, {"ItemRarityDef", "[{"}}));
    DefinitionsUpdater updater;
    EXPECT_EQ(updater.DefinitionsVersion, 10);
    EXPECT_TRUE(defs->ItemDefs->empty());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "ItemRarityDef"));
}

TEST_F(DefinitionsUpdaterTest, ADamagedFileIsLoggedAndLeftAside) {
    // These bytes cannot be read back as a stored set.
    testing::WriteFileBytes(DefinitionsUpdater::DefinitionsPath(), {0xc1, 0x00, 0x01});
    DefinitionsUpdater updater;
    EXPECT_EQ(updater.DefinitionsVersion, 10);
    EXPECT_EQ(DefinitionsUpdater::LastReadDefsData(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Stored definitions ignored"));
    // The constructor turns this failure into a log entry, but a direct call throws, so other
    // callers have to handle it.
    EXPECT_THROW(DefinitionsUpdater::ReadDefsData(), std::exception);
}

TEST_F(DefinitionsUpdaterTest, WithoutDefinitionsObjectTheUpdateIsSkipped) {
    container().Unregister<shared::IGameDefinitions>();
    // Lets the failed lookup come back to the updater, which then logs its own warning and stays
    // at 10 although the stored version 20 is newer.
    container().IgnoreResolveErrors = true;
    DefinitionsUpdater::SaveDefinitions(Set(20, {{"ItemDef", R"([{"Id": "X"}])"}}));
    DefinitionsUpdater updater;
    EXPECT_EQ(updater.DefinitionsVersion, 10);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning,
                               "Cannot resolve instance of IGameDefinitions - skip definitions update"));
}

}  // namespace
}  // namespace fox::backend
