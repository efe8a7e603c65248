/*
 * Saves and loads one settings record through both storages: PreferencesStorage keeps it as Base64
 * text in PlayerPrefs, LocalFileStorage as raw bytes in a file of the persistent data folder. The
 * tests pin the exact stored form, because records already on devices must stay readable. A saved
 * record has sensitivity 1 and the default passed to Load has 7, so that one value tells which of
 * them came back. The log is checked as well: missing data is silent, unreadable data costs one
 * error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/GameSettingsState.h"
#include "core/storage/LocalFileStorage.h"
#include "core/storage/PreferencesStorage.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/app/Application.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/tests/settings/SettingsTestFolder.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Hashes.h"

namespace fox::core {
namespace {

using engine::testing::TestFolder;

// A new record with the device's default graphics level 2.
std::shared_ptr<GameSettingsState> FreshSettings() {
    // The hook is static and is read while the record is constructed, so it is set just around
    // that and cleared again. Otherwise records made later would get level 2 as well, and a load
    // that returned its default would look like a success.
    GameSettingsState::DefaultGraphicsLevel = [] { return 2; };
    auto state = std::make_shared<GameSettingsState>();
    GameSettingsState::DefaultGraphicsLevel = nullptr;
    return state;
}

class StorageTest : public testing::CoreEngineTest {
protected:
    StorageTest() {
        // LocalFileStorage takes no folder; it finds this one through the current application,
        // which therefore has to be set before a test uses it.
        app_.SetPersistentDataPath(folder_ / "data");
        engine::Application::SetCurrent(&app_);
    }
    // Runs before the members are destroyed, so the current application never points at a dead
    // app_.
    ~StorageTest() override { engine::Application::SetCurrent(nullptr); }

    std::shared_ptr<GameSettingsState> Load(IStorage& storage, const char* name = "Settings") {
        auto other = std::make_shared<GameSettingsState>();
        // Marks the default: 7 after a load means that the record was not read.
        other->Sensitivity = 7.0f;
        return storage.LoadData<GameSettingsState>(name, other);
    }

    // The order of these members matters: prefs_ is built from the path of folder_, and
    // preferences_ keeps a pointer to prefs_. Destruction runs the other way round.
    TestFolder folder_;
    engine::Application app_;
    engine::PlayerPrefs prefs_{folder_.path(), [](std::string) {}};
    PreferencesStorage preferences_{&prefs_};
};

TEST_F(StorageTest, TheSettingsRecordIsStoredAsTheBase64OfItsBytesAndOnTheDeviceAtOnce) {
    preferences_.SaveData("Settings", FreshSettings());
    EXPECT_EQ(prefs_.GetString("Settings"), "nQIAw8PDyj+AAADCwsLCw8PC");
    // The 18 bytes give 18 / 3 * 4 = 24 characters, so the text needs no padding.
    const std::vector<std::uint8_t> bytes = *rt::Base64Decode(prefs_.GetString("Settings"));
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x9d, 0x02, 0x00, 0xc3, 0xc3, 0xc3, 0xca, 0x3f, 0x80, 0x00,
                                                0x00, 0xc2, 0xc2, 0xc2, 0xc2, 0xc3, 0xc3, 0xc2}));
    // Flushed: another reader of the folder sees it without this one saving again.
    engine::PlayerPrefs reread(folder_.path(), [](std::string) {});
    EXPECT_EQ(reread.GetString("Settings"), "nQIAw8PDyj+AAADCwsLCw8PC");

    auto loaded = Load(preferences_);  // another default still loads the record
    EXPECT_EQ(loaded->GraphicsLevel, 2);
    EXPECT_EQ(loaded->Sensitivity, 1.0f);
    // A good save and load must not log anything.
    EXPECT_EQ(log().Lines(), engine::testing::Lines{});
}

TEST_F(StorageTest, WhatCannotBeReadGivesTheDefaultWithOneErrorAndWhatIsMissingWithoutAWord) {
    EXPECT_EQ(Load(preferences_)->Sensitivity, 7.0f);
    // An empty text counts as missing and not as damaged, so it adds no error.
    prefs_.SetString("Settings", "");
    EXPECT_EQ(Load(preferences_)->Sensitivity, 7.0f);
    EXPECT_EQ(log().Lines(), engine::testing::Lines{});

    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"Base64 of a text", rt::Base64Encode(std::string_view("hello"))},
        {"Base64 of a truncated record", rt::Base64Encode(std::vector<std::uint8_t>{0x9d, 0x02})},
        {"no Base64", "not base64!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prefs_.SetString("Settings", c.text);
        // The log keeps growing over the cases, so the count is taken anew and exactly one more
        // error is expected.
        const std::size_t errors = log().Count(engine::LogType::Error);
        EXPECT_EQ(Load(preferences_)->Sensitivity, 7.0f);
        EXPECT_EQ(log().Count(engine::LogType::Error), errors + 1);
        EXPECT_TRUE(log().Contains(engine::LogType::Error, "\"Settings\""));
        EXPECT_EQ(prefs_.GetString("Settings"), c.text);  // left until the next save
    }
}

TEST_F(StorageTest, ClearDataLeavesTheDefault) {
    preferences_.SaveData("Settings", FreshSettings());
    preferences_.ClearData("Settings");
    EXPECT_FALSE(prefs_.HasKey("Settings"));
    // A new reader of the folder sees the key gone, so clearing is flushed to the device just as
    // saving is.
    EXPECT_FALSE(engine::PlayerPrefs(folder_.path(), [](std::string) {}).HasKey("Settings"));
    EXPECT_EQ(Load(preferences_)->Sensitivity, 7.0f);

    // A map record, as the badge counts are kept.
    using Counts = std::map<std::string, std::int32_t>;
    preferences_.SaveData("ItemBadgeStartValue", Counts{{"Ak47", 1}});
    EXPECT_EQ(preferences_.LoadData<Counts>("ItemBadgeStartValue", Counts{}), (Counts{{"Ak47", 1}}));
}

TEST_F(StorageTest, LocalFileStorageKeepsTheRawBytesInTheFileOfTheName) {
    LocalFileStorage files;
    files.SaveData("Settings", FreshSettings());
    const std::string file = app_.persistentDataPath() + "/Settings";
    // The length is given because the bytes include zeros; without it the string would end before
    // the third byte.
    EXPECT_EQ(TestFolder::ReadText(file),
              std::string("\x9d\x02\x00\xc3\xc3\xc3\xca\x3f\x80\x00\x00\xc2\xc2\xc2\xc2\xc3\xc3\xc2", 18));
    EXPECT_EQ(Load(files)->GraphicsLevel, 2);

    TestFolder::WriteText(file, "garbage");
    EXPECT_EQ(Load(files)->Sensitivity, 7.0f);
    EXPECT_EQ(log().Count(engine::LogType::Error), 1u);
    files.ClearData("Settings");
    EXPECT_FALSE(std::filesystem::exists(file));
    // After clearing, the file is missing and no longer damaged, so the error count stays at 1.
    EXPECT_EQ(Load(files)->Sensitivity, 7.0f);
    EXPECT_EQ(log().Count(engine::LogType::Error), 1u);
}

TEST_F(StorageTest, LocalFileStorageRefusesANameThatIsNoFileName) {
    LocalFileStorage files;
    // This file lies one level above the data folder, exactly where "../x" would lead.
    TestFolder::WriteText(folder_ / "x", "kept");
    // The subfolder exists, so a save to "sub/x" could succeed if the name were accepted. Without
    // it the last check would prove nothing.
    std::filesystem::create_directories(app_.persistentDataPath() + "/sub");
    for (const char* name : {"../x", "sub/x", "sub\\x", "/tmp/x", "..", ".", ""}) {
        SCOPED_TRACE(name);
        const std::size_t errors = log().Count(engine::LogType::Error);
        files.SaveData(name, FreshSettings());
        EXPECT_EQ(Load(files, name)->Sensitivity, 7.0f);
        files.ClearData(name);
        // Save, load and clear each refuse the name with one error, which makes three per name.
        EXPECT_EQ(log().Count(engine::LogType::Error), errors + 3);
    }
    EXPECT_EQ(TestFolder::ReadText(folder_ / "x"), "kept");
    EXPECT_FALSE(std::filesystem::exists(app_.persistentDataPath() + "/sub/x"));
}

}  // namespace
}  // namespace fox::core
