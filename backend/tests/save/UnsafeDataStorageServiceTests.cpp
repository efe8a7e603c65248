/*
 * Checks that records saved through the storage service come back equal from the preferences
 * folder, or fail in a defined way. Each test builds a temporary folder, a PlayerPrefs over it and
 * a service that borrows those prefs by pointer, so they are declared in that order and destroyed
 * in reverse. LoadedScenes supplies the JSON conversions that SaveData and LoadData go through,
 * and some tests write raw text with SetString to reach the loading path alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/save/UnsafeDataStorageService.h"
#include "backend/tests/save/SaveTestSupport.h"
#include "engine/settings/PlayerPrefs.h"
#include "runtime/Json.h"
#include "runtime/Nullable.h"

namespace fox::backend {
namespace {

using testing::TempFolder;

// What the scene loading keeps: a nullable list, so that empty and absent stay apart.
struct LoadedScenes {
    rt::Nullable<std::vector<std::string>> Scenes;
    int Version = 0;
    friend bool operator==(const LoadedScenes&, const LoadedScenes&) = default;
};

// An absent list is written as null and an empty one as [], so a default value gives "Scenes":
// null and "Version": 0. Writing both the same way would lose the difference the second test
// checks.
void to_json(nlohmann::json& json, const LoadedScenes& value) {
    json = nlohmann::json::object();
    json["Scenes"] = value.Scenes.IsNull() ? nlohmann::json(nullptr) : nlohmann::json(*value.Scenes);
    json["Version"] = value.Version;
}

// Both keys are required: at() throws when one is missing, and get() throws on a value of the
// wrong type.
void from_json(const nlohmann::json& json, LoadedScenes& value) {
    const auto& scenes = json.at("Scenes");
    value.Scenes =
        scenes.is_null() ? rt::Nullable<std::vector<std::string>>() : scenes.get<std::vector<std::string>>();
    value.Version = json.at("Version").get<int>();
}

TEST(UnsafeDataStorageService, RecordsSurviveARestart) {
    TempFolder folder;
    LoadedScenes saved;
    saved.Scenes = std::vector<std::string>{"Menu", "Battle/Map01"};
    saved.Version = 3;
    {
        // The inner scope ends the first prefs and service, so the load after it can only be
        // served from the folder.
        engine::PlayerPrefs prefs(folder.path());
        UnsafeDataStorageService service(&prefs);
        EXPECT_EQ(service.LoadData<std::shared_ptr<LoadedScenes>>("SceneLoadingSavedData"), nullptr);
        service.SaveData("SceneLoadingSavedData", std::make_shared<LoadedScenes>(saved));
        service.SaveData("Plain", 42);
        // Written at once: another reader of the folder sees it while this one is still open.
        engine::PlayerPrefs other(folder.path());
        EXPECT_FALSE(other.GetString("SceneLoadingSavedData").empty());
    }
    engine::PlayerPrefs prefs(folder.path());
    UnsafeDataStorageService service(&prefs);
    auto loaded = service.LoadData<std::shared_ptr<LoadedScenes>>("SceneLoadingSavedData");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(*loaded, saved);
    EXPECT_EQ(service.LoadData<int>("Plain"), 42);
    EXPECT_EQ(service.LoadData<int>("Missing"), 0);
}

TEST(UnsafeDataStorageService, AnEmptyListStaysEmptyAndANullRecordStaysNull) {
    TempFolder folder;
    engine::PlayerPrefs prefs(folder.path());
    UnsafeDataStorageService service(&prefs);
    LoadedScenes empty;
    empty.Scenes = std::vector<std::string>{};
    service.SaveData("A", std::make_shared<LoadedScenes>(empty));
    auto loaded = service.LoadData<std::shared_ptr<LoadedScenes>>("A");
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(loaded->Scenes.HasValue());
    EXPECT_TRUE(loaded->Scenes->empty());

    service.SaveData("B", std::make_shared<LoadedScenes>());
    EXPECT_TRUE(service.LoadData<std::shared_ptr<LoadedScenes>>("B")->Scenes.IsNull());
    service.SaveData("C", std::shared_ptr<LoadedScenes>());
    EXPECT_EQ(service.LoadData<std::shared_ptr<LoadedScenes>>("C"), nullptr);
    // A stored empty text loads as null, like a key that was never saved, and is not a parse
    // error.
    prefs.SetString("D", "");
    EXPECT_EQ(service.LoadData<std::shared_ptr<LoadedScenes>>("D"), nullptr);
}

TEST(UnsafeDataStorageService, TextThatIsNotTheRecordFailsToTheCaller) {
    TempFolder folder;
    engine::PlayerPrefs prefs(folder.path());
    UnsafeDataStorageService service(&prefs);
    prefs.SetString("Broken", "{\"Scenes\": [");
    EXPECT_THROW(service.LoadData<std::shared_ptr<LoadedScenes>>("Broken"), nlohmann::json::exception);
    // This text parses, unlike the one before, but 5 is neither null nor a list, so the failure
    // comes from the conversion in from_json.
    prefs.SetString("Wrong", "{\"Scenes\": 5, \"Version\": 1}");
    EXPECT_THROW(service.LoadData<std::shared_ptr<LoadedScenes>>("Wrong"), nlohmann::json::exception);
}

}  // namespace
}  // namespace fox::backend
