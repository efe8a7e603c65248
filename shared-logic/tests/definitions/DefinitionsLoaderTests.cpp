/*
 * Checks that DefinitionsLoader applies an update as a whole or not at all, and that page hashes
 * are compared with the hash of the rewritten page, not of the delivered text. The fixture loads
 * three small pages and keeps pointers to their lists; after each refused update ExpectUnchanged
 * compares against them. Errors are looked for in the returned result and, for bad pages, also in
 * the log that the fixture's sink captures.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/logging/ConsoleLog.h"
#include "engine/log/CaptureLogSink.h"
#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/definitions/DefinitionsLoader.h"

namespace fox::shared {
namespace {

const std::string kItems = R"([{"Id": "A_1"}, {"Id": "B"}])";
const std::string kRarities = R"([{"Id": "A_1", "Rarity": 2}])";
const std::string kContracts =
    R"([{"Id": "contract_1", "ChallengeId": "c1", "Rarity": 1, "CanBeTaken": true}, {"Id": "contract_2", "ChallengeId": "c2"}])";

// Turns a page name into the index that ComputeHash, ExpectedHash and PageJson take. The
// subtraction relies on FindListField returning a pointer into the array behind Fields().
size_t IndexOf(const Definitions& d, const char* page) {
    const DefinitionsField* field = d.FindListField(page);
    EXPECT_NE(field, nullptr) << page;
    return static_cast<size_t>(field - d.Fields().data());
}

class DefinitionsLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink goes in before the first load, so the log holds everything from this test's
        // loader calls.
        core::ConsoleLog::SetSink(sink);
        const std::vector<DefinitionsPage> pages{
            {"ItemDef", kItems, {}}, {"ItemRarityDef", kRarities, {}}, {"ContractDef", kContracts, {}}};
        ASSERT_TRUE(DefinitionsLoader::UpdateDefinitions(*defs, pages).Loaded);
        // Copies of the shared pointers keep the first lists alive, so a later list cannot reuse
        // their address and pass for them in ExpectUnchanged.
        items = defs->ItemDefs;
        rarities = defs->ItemRarityDefs;
        contracts = defs->ContractDefs;
    }
    // ConsoleLog's sink is shared by the whole process; resetting it keeps later tests from
    // writing into this one's capture.
    void TearDown() override { core::ConsoleLog::SetSink(nullptr); }

    // Nothing that was loaded changed.
    void ExpectUnchanged() {
        // Comparing pointers shows that the list was not replaced, even by one with equal
        // contents. The sizes and hashes below cover changes made in place.
        EXPECT_EQ(defs->ItemDefs, items);
        EXPECT_EQ(defs->ItemDefs->size(), 2u);
        EXPECT_EQ(defs->ItemRarityDefs, rarities);
        EXPECT_EQ(defs->ContractDefs, contracts);
        EXPECT_EQ(defs->ContractDefDict->size(), 2u);
        for (const char* page : {"ItemDef", "ItemRarityDef", "ContractDef"}) {
            EXPECT_EQ(defs->ExpectedHash(IndexOf(*defs, page)), defs->ComputeHash(IndexOf(*defs, page)))
                << page;
        }
    }
    // Returns the error lines of the whole test so far, so a check of a single step has to compare
    // counts before and after it.
    std::vector<std::string> Errors() const { return sink->Lines(core::LogType::Error); }

    std::shared_ptr<engine::CaptureLogSink> sink = std::make_shared<engine::CaptureLogSink>();
    std::shared_ptr<Definitions> defs = std::make_shared<Definitions>();
    std::shared_ptr<DefsList<shared::protocol::ItemDef>> items;
    std::shared_ptr<DefsList<ItemRarityDef>> rarities;
    std::shared_ptr<DefsList<ContractDef>> contracts;
};

TEST_F(DefinitionsLoaderTest, ABadPageIsNamedAndNothingChanges) {
    struct Case {
        const char* page;
        std::string json;
        const char* reason;  // part of the reported reason
    };
    const std::vector<Case> cases{
        {"ItemDef", R"([{"Id": "A_1"}, )", ""},                               // not JSON
        {"ItemRarityDef", R"([{"Id": "A_1", "Rarity": "high"}])", "Rarity"},  // wrong type
        {"ItemRarityDef", R"({"Id": "A_1"})", ""},                            // not an array
        {"ContractDef", R"([{"Id": "contract_1"}, {"Id": "contract_1"}])",
         "contract_1"},                                    // repeated mapped id
        {"ContractDef", R"([{"ChallengeId": "c"}])", ""},  // null mapped id
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A good page in the same update is not applied either.
        const std::vector<DefinitionsPage> pages{{"ItemDef", R"([{"Id": "NEW"}])", {}}, {c.page, c.json, {}}};
        // A bad ItemDef page goes alone, since the good page in front of it has the same name and
        // the update would carry ItemDef twice.
        const std::vector<DefinitionsPage>& update =
            std::string(c.page) == "ItemDef" ? std::vector<DefinitionsPage>{{c.page, c.json, {}}} : pages;
        const size_t before = Errors().size();
        const DefinitionsLoadResult result = DefinitionsLoader::UpdateDefinitions(*defs, update);
        EXPECT_FALSE(result.Loaded);
        ASSERT_EQ(result.Errors.size(), 1u);
        // rfind with position 0 matches only at the start, so this tests that the error begins
        // with the page name.
        EXPECT_EQ(result.Errors[0].rfind(std::string(c.page) + ": ", 0), 0u) << result.Errors[0];
        // An empty reason is found in any text, so those cases check only the page name.
        EXPECT_NE(result.Errors[0].find(c.reason), std::string::npos) << result.Errors[0];
        ASSERT_EQ(Errors().size(), before + 1);
        EXPECT_EQ(Errors().back(), "Definitions page not loaded, definitions unchanged: " + result.Errors[0]);
        ExpectUnchanged();
    }
}

TEST_F(DefinitionsLoaderTest, PageHashes) {
    const std::string updated = R"([{"Id": "A_1", "Rarity": 3}])";
    // The hash of the page form, whatever the spacing of the delivered text.
    auto probe = std::make_shared<Definitions>();
    ASSERT_TRUE(DefinitionsLoader::UpdateDefinitions(
                    *probe, std::vector<DefinitionsPage>{{"ItemRarityDef", updated, {}}})
                    .Loaded);
    // The separate probe yields the hash of the new page while defs still holds the old one, so
    // the refusal below can be tested first.
    const std::string good = probe->ComputeHash(IndexOf(*probe, "ItemRarityDef"));
    ASSERT_EQ(good.size(), 32u);

    const DefinitionsLoadResult bad = DefinitionsLoader::UpdateDefinitions(
        *defs, std::vector<DefinitionsPage>{{"ItemRarityDef", updated, std::string(32, '0')}});
    EXPECT_FALSE(bad.Loaded);
    ASSERT_EQ(bad.Errors.size(), 1u);
    EXPECT_EQ(bad.Errors[0],
              "ItemRarityDef: hash mismatch: expected " + std::string(32, '0') + ", the page gives " + good);
    ExpectUnchanged();

    // This text has other spacing and puts Id before Rarity as updated does, yet it matches the
    // same hash, because the hash is taken from the page as the loader writes it.
    const DefinitionsLoadResult ok = DefinitionsLoader::UpdateDefinitions(
        *defs, std::vector<DefinitionsPage>{{"ItemRarityDef", " [ {\"Id\":\"A_1\",\"Rarity\":3} ] ", good}});
    EXPECT_TRUE(ok.Loaded);
    EXPECT_EQ(defs->ItemRarityDefs->at(0)->Rarity, 3);
    EXPECT_EQ(defs->ExpectedHash(IndexOf(*defs, "ItemRarityDef")), good);
    EXPECT_EQ(defs->ItemDefs, items);  // pages not delivered stay
}

// The page form of a table and its MD5 as a back-end delivers them: both literal, so that a change of
// the form (spacing, key order, number texts) shows here and not as refused definitions.
TEST_F(DefinitionsLoaderTest, APageHashIsTheMd5OfItsPageFormAndIsCheckedAgainstTheDeliveredOne) {
    // The page form has no spaces and puts Rarity before Id, the reverse of the delivered text.
    // The MD5 below belongs to this form, so the two literals have to change together.
    const std::string form = R"([{"Rarity":3,"Id":"A_1"},{"Rarity":1,"Id":"B_2"}])";
    const std::string md5 = "f63b502bc67d5ce82bedb73af06858e4";
    const std::vector<DefinitionsPage> delivered{
        {"ItemRarityDef", R"([{"Id":"A_1","Rarity":3},{"Id":"B_2","Rarity":1}])", md5}};
    // Every page in force, as a client holds them: the sample game's, then the delivered one.
    defs = std::make_shared<Definitions>();
    ASSERT_TRUE(DefinitionsLoader::LoadFolder(
                    *defs, std::filesystem::path(FOX_SOURCE_DIR) / "content" / "definitions")
                    .Loaded);
    // Replaces the one list and leaves the pages loaded from the folder in force.
    ASSERT_TRUE(DefinitionsLoader::UpdateDefinitions(*defs, delivered).Loaded);
    const size_t page = IndexOf(*defs, "ItemRarityDef");
    EXPECT_EQ(defs->PageJson(page), form);
    EXPECT_EQ(defs->ExpectedHash(page), md5);
    EXPECT_TRUE(defs->IsDefsCorrect());
    // Definitions changed after they were checked no longer match what was delivered.
    defs->ItemRarityDefs->at(1)->Rarity = 2;
    // The hash is computed anew from the records at each call: changing Rarity from 1 to 2 breaks
    // the match, and setting it back restores it.
    EXPECT_FALSE(defs->IsDefsCorrect());
    defs->ItemRarityDefs->at(1)->Rarity = 1;
    EXPECT_TRUE(defs->IsDefsCorrect());
}

TEST_F(DefinitionsLoaderTest, FolderWithHashes) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("fox-defs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto write = [&](const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the loader reads it. Opening it again truncates the file, which lets hashes.json be
        // rewritten below.
        std::ofstream(folder / name) << text;
    };
    write("ItemDef.json", R"([{"Id": "X"}])");
    write("ItemRarityDef.json", R"([{"Id": "X", "Rarity": 1}])");
    // hashes.json maps page names to expected hashes. ItemDef has no entry and causes no error of
    // its own, but the mismatch of the other page keeps it from being applied too.
    write("hashes.json", R"({"ItemRarityDef": "ffffffffffffffffffffffffffffffff"})");
    DefinitionsLoadResult result = DefinitionsLoader::LoadFolder(*defs, folder);
    EXPECT_FALSE(result.Loaded);
    ASSERT_EQ(result.Errors.size(), 1u);
    EXPECT_EQ(result.Errors[0].rfind("ItemRarityDef: hash mismatch", 0), 0u) << result.Errors[0];
    ExpectUnchanged();

    // A number where a hash text belongs makes hashes.json itself unreadable to the loader, so the
    // error names that file and not a page.
    write("hashes.json", R"({"ItemRarityDef": 5})");
    result = DefinitionsLoader::LoadFolder(*defs, folder);
    EXPECT_FALSE(result.Loaded);
    ASSERT_EQ(result.Errors.size(), 1u);
    EXPECT_EQ(result.Errors[0].rfind("hashes.json: ", 0), 0u) << result.Errors[0];
    ExpectUnchanged();

    // The hash file is optional: without it both pages load unchecked.
    std::filesystem::remove(folder / "hashes.json");
    result = DefinitionsLoader::LoadFolder(*defs, folder);
    EXPECT_TRUE(result.Loaded);
    EXPECT_EQ(defs->ItemDefs->at(0)->Id, "X");
    EXPECT_EQ(defs->ContractDefs, contracts);  // a page missing from the folder keeps its list
    // Of the 73 list pages the folder holds two, ItemDef and ItemRarityDef, which leaves 71.
    // Missing pages are reported but do not fail the load, and this number moves whenever a list
    // page is added or removed.
    EXPECT_EQ(result.MissingPages.size(), 71u);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace fox::shared
