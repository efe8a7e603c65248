/*
 * Checks where DefinitionsContainer takes its records from: the JSON pages of a folder, or a set
 * registered for that folder with UseParsed. WriteItems rewrites a folder's item page, and
 * FirstItem loads a fresh asset and returns the first item's id, so the id tells which source was
 * used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "backend/definitions/DefinitionsContainer.h"
#include "backend/tests/save/SaveTestSupport.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/resources/ScriptableObject.h"
#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/definitions/DefinitionsLoader.h"

namespace fox::backend {
namespace {

namespace fs = std::filesystem;

class DefinitionsContainerTest : public core::testing::CoreEngineTest {
protected:
    // The registration is static and outlives a test, so it is dropped here even when a failed
    // ASSERT ends the test early.
    ~DefinitionsContainerTest() override { DefinitionsContainer::UseParsed({}, nullptr); }

    void WriteItems(const std::string& folder, const std::string& id) {
        fs::create_directories(root / folder);
        // The id READ becomes [{"Id": "READ"}]. Opening the stream truncates the old page, and the
        // temporary closes at the end of the statement, so the page is complete before a load.
        std::ofstream(root / folder / "ItemDef.json") << R"([{"Id": ")" << id << R"("}])";
    }
    std::string FirstItem(const std::string& folder) {
        auto* asset = engine::ScriptableObject::CreateInstance<DefinitionsContainer>();
        asset->LoadPages(root, folder, folder);
        const shared::Definitions& defs = *asset->Defs();
        for (size_t i = 0; i < defs.Fields().size(); ++i) {
            if (std::string_view(defs.Fields()[i].FieldName) == "ItemDefs") {
                // The stored hash must match one computed from the records, whether they were
                // copied or read.
                EXPECT_EQ(defs.ExpectedHash(i), defs.ComputeHash(i));
            }
        }
        return *defs.ItemDefs->front()->Id;
    }

    testing::TempFolder folder_;
    // Must stay declared after folder_, from which it is initialised.
    fs::path root = folder_.path();
};

// What the process has read already (the embedded back-end peer's set) stands in for its folder:
// the asset copies the records instead of reading the pages, and each side keeps its own records.
TEST_F(DefinitionsContainerTest, AFolderReadAlreadyIsCopiedNotReadAgain) {
    WriteItems("definitions", "READ");
    shared::Definitions parsed;
    ASSERT_TRUE(shared::DefinitionsLoader::LoadFolder(parsed, root / "definitions").Loaded);
    DefinitionsContainer::UseParsed(root / "definitions", &parsed);
    WriteItems("definitions", "ON DISK");
    // Changed after registration but before a load: getting READ below shows that the records were
    // already copied.
    parsed.ItemDefs->front()->Id = std::string("CHANGED");

    EXPECT_EQ(FirstItem("definitions"), "READ");
    EXPECT_EQ(FirstItem("./definitions/"), "READ");  // the same folder, spelt otherwise
    WriteItems("other", "OTHER");
    EXPECT_EQ(FirstItem("other"), "OTHER");
    // An empty path with a null set removes the registration, so the same folder is read from disk
    // again.
    DefinitionsContainer::UseParsed({}, nullptr);
    EXPECT_EQ(FirstItem("definitions"), "ON DISK");
}

}  // namespace
}  // namespace fox::backend
