#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/time/ManualClock.h"

namespace fox::engine {
namespace {

TEST(EngineServicesTest, ApplicationAndStoredSettingsBelongToTheEngine) {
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
        EXPECT_EQ(engine.playerPrefs().GetInt("answer", 0), 42);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace fox::engine
