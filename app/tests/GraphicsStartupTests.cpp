/*
 * Steps a whole game into the menu on a fresh temporary folder, then checks the graphics level in
 * the stored preference, in the settings service and in the engine state that follows from it. The
 * second half moves the level down and up again through the settings service in the same run, so
 * its checks depend on the state left by the first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/SteppedGame.h"
#include "app/tests/MenuRun.h"
#include "app/tests/TempFolder.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/settings/FGSettingsService.h"
#include "engine/app/Screen.h"
#include "engine/render/Shader.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "rendering/graphics/GraphicsService.h"

// A fresh start-up proposes the device's graphics level, stores it and applies it; a level changed in
// the menu takes effect at once.
namespace fox::app {
namespace {

TEST(GraphicsStartupTest, AFreshStartUpStoresTheProbedLevelAndAppliesIt) {
    // Folder and text are declared before the run, so they outlive it: the print callback holds
    // the text by reference.
    testing::TempFolder folder;
    std::string progress;
    SteppedGame::Options options = testing::MenuRunOptions(folder.path());
    options.print = [&progress](bool, const std::string& line) { progress += line + "\n"; };
    SteppedGame run(options);
    ASSERT_TRUE(testing::StepIntoMenu(run)) << progress;
    auto root = core::ContainerHolder::Container();
    auto graphics = root->Resolve<rendering::GraphicsService>();
    auto settings = root->Resolve<core::FGSettingsService>();
    ASSERT_TRUE(graphics && settings);
    // The headless device is a strong one: level 2.
    EXPECT_EQ(
        engine::PlayerPrefs::Current().GetInt(rendering::GraphicsService::INITIAL_GRAPHICS_SETTINGS, -1), 2);
    EXPECT_EQ(settings->GetValue<std::int32_t>("GraphicsLevel")->Value(), 2);
    EXPECT_TRUE(graphics->BloomSupported());
    // 0.025 s is 40 fixed steps a second.
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.025f);
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled(rendering::GraphicsService::WIND_ENABLE));
    EXPECT_EQ(engine::Screen::height(), 1080);

    // Level 0 must lower the height from 1080 to 720 without a restart.
    settings->SetValue("GraphicsLevel", 0);
    settings->ApplySettings();
    EXPECT_FALSE(graphics->PostProcessingSupported());
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(engine::Screen::height(), 720);
    // Going back up shows that the low level leaves nothing stuck: 720 returns to 1080.
    settings->SetValue("GraphicsLevel", 2);
    settings->ApplySettings();
    EXPECT_EQ(engine::Screen::height(), 1080);
}

}  // namespace
}  // namespace fox::app
