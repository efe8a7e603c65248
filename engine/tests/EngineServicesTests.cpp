/*
 * Builds short-lived engines on a manual clock and checks that application data and stored
 * settings belong to an engine, not to the process. One test writes a value, lets the engine's
 * scope close and reads the value back through a second engine on the same folder. The other nests
 * two engines and watches which one PlayerPrefs::Current() answers for. Both work in a temporary
 * folder that is removed at the start and again once the engines are gone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/time/ManualClock.h"

namespace fox::engine {
namespace {

TEST(EngineServicesTest, ApplicationAndStoredSettingsBelongToTheEngine) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    auto dir = std::filesystem::temp_directory_path() / ("fox-engine-services-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        Engine::Options options;
        options.clock = std::make_shared<ManualClock>();
        options.consoleToSpdlog = false;
        options.persistentDataPath = dir.string();
        Engine engine(options);
        EXPECT_EQ(&Application::Current(), &engine.application());
        EXPECT_EQ(engine.application().persistentDataPath(), dir.string());
        engine.playerPrefs().SetInt("answer", 42);
        EXPECT_EQ(&PlayerPrefs::Current(), &engine.playerPrefs());
        engine.application().Quit();
        EXPECT_TRUE(engine.quitRequested());
    }  // shutting down saves the settings
    {
        Engine::Options options;
        options.clock = std::make_shared<ManualClock>();
        options.consoleToSpdlog = false;
        options.persistentDataPath = dir.string();
        Engine engine(options);
        // The fallback is 0, so 42 can only have come from what the first engine stored.
        EXPECT_EQ(engine.playerPrefs().GetInt("answer", 0), 42);
    }
    std::filesystem::remove_all(dir);
}

TEST(EngineServicesTest, StoredSettingsFollowTheCurrentEngineBeforeItAsksForThem) {
    const auto root =
        std::filesystem::temp_directory_path() / ("fox-engine-prefs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    auto options = [&](const char* name) {
        Engine::Options o;
        o.clock = std::make_shared<ManualClock>();
        o.consoleToSpdlog = false;
        o.persistentDataPath = (root / name).string();
        return o;
    };
    auto folderOf = [](const PlayerPrefs& prefs) {
        return std::filesystem::path(prefs.filePath()).parent_path();
    };
    {
        Engine a(options("a"));
        // Read through the facade first: the engine's own settings, not a process-wide default.
        PlayerPrefs::Current().SetInt("who", 1);
        EXPECT_EQ(&PlayerPrefs::Current(), &a.playerPrefs());
        EXPECT_EQ(folderOf(PlayerPrefs::Current()), root / "a");
        {
            // Constructing b is enough to make it current; the facade moves over with no call to
            // MakeCurrent().
            Engine b(options("b"));
            // b has not asked for its settings yet; a's must not stand in for them.
            EXPECT_EQ(folderOf(PlayerPrefs::Current()), root / "b");
            EXPECT_EQ(&PlayerPrefs::Current(), &b.playerPrefs());
            // a holds 1 under this key, so getting the fallback 0 shows that the two stores are
            // separate.
            EXPECT_EQ(PlayerPrefs::Current().GetInt("who", 0), 0);
            // a is current again before b's scope closes, so b is destroyed while it is not the
            // current engine.
            a.MakeCurrent();
            EXPECT_EQ(PlayerPrefs::Current().GetInt("who", 0), 1);
        }
        // b's settings die with b; the current engine's stay.
        EXPECT_EQ(&PlayerPrefs::Current(), &a.playerPrefs());
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace fox::engine
