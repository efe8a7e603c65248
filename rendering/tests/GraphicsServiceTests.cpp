/*
 * Drives GraphicsService with made-up device facts and setting values, then reads the outcome from
 * the engine's static Screen, Shader, Time, QualitySettings and Application state. A level is
 * written to the settings service and applied; the graphics service, once loaded, reacts by
 * changing that global state, logging and firing signals. Because such state outlives a test, the
 * fixture resets what it depends on before and after. A test that needs another native screen or
 * device must set it before the service is loaded or the probe is called.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/contexts/CoreContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/logging/ILogger.h"
#include "core/scene-settings/GraphicFeatures.h"
#include "core/settings/FGSettingsService.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/app/SystemInfo.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/tests/settings/SettingsTestFolder.h"
#include "engine/time/Time.h"
#include "match-network/tests/support/RecordingLogger.h"
#include "rendering/graphics/GraphicsService.h"
#include "rendering/graphics/GraphicsSignals.h"
#include "ui/background/UIBackgroundSignals.h"
#include "ui/views/GraphicsLevelRoot.h"

namespace fox::rendering {
namespace {

class GraphicsServiceTest : public core::testing::CoreEngineTest {
protected:
    // Zeroing the remembered original size lets a test pick its own native screen after this
    // constructor: the resolution test sets 2340 x 1080 and the service then logs that pair as its
    // original. The registrations have to precede Load, which creates the service from this
    // container.
    GraphicsServiceTest() {
        engine::PlayerPrefs::SetCurrent(&prefs_);
        engine::SystemInfo::Reset();
        engine::Screen::SetResolution(1920, 1080);
        GraphicsService::SetOriginalScreenWidth(0);
        GraphicsService::SetOriginalScreenHeight(0);
        GraphicsService::SetOriginalScreenDPI(0);
        container().RegisterInstance(context_);
        container().RegisterInstance(bus_);
        container().RegisterInstance<core::ILogger>(logger_);
        settings_->Load();
        container().RegisterInstance(settings_);
        backgrounds_ = bus_->SubscribeScoped<ui::UIBackgroundUpdateIntentSignal>(
            [this](const ui::UIBackgroundUpdateIntentSignal&) { ++backgroundUpdates_; }, this);
    }
    // The service is unloaded while the preferences, bus and settings are still in place. The
    // current preferences must then be cleared, since prefs_ dies with the fixture and the static
    // pointer would dangle.
    ~GraphicsServiceTest() override {
        context_->UnloadService();
        engine::PlayerPrefs::SetCurrent(nullptr);
        engine::SystemInfo::Reset();
        engine::Screen::SetResolution(1920, 1080);
        GraphicsService::SetOriginalScreenWidth(0);
        GraphicsService::SetOriginalScreenHeight(0);
        core::GraphicFeatures::TextureFogSupported = true;
    }

    // Both settings are applied before the service exists, so it starts at the wanted levels
    // instead of changing to them. The resolution test drops the returned pointer and the service
    // still reacts, so its lifetime does not depend on the caller.
    std::shared_ptr<GraphicsService> Load(std::int32_t graphicsLevel = 2, std::int32_t fpsLevel = 0) {
        settings_->SetValue("GraphicsLevel", graphicsLevel);
        settings_->SetValue("FPSLevel", fpsLevel);
        settings_->ApplySettings();
        return core::ServiceInitializationExtensions::RegisterAndLoadNewService<GraphicsService>(container());
    }
    // Whether the service logged a line holding `text`.
    bool Logged(const std::string& text) const {
        // The recorded lines are not cleared between steps, so a hit proves that the text was
        // logged at some time in the test, not that the last step logged it.
        for (const std::string& line : logger_->info)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    void SetLevel(const char* name, std::int32_t value) {
        settings_->SetValue(name, value);
        settings_->ApplySettings();
    }

    // Declared before prefs_, whose initialiser takes the path from it; on destruction the order
    // reverses and the preferences go before their folder.
    engine::testing::TestFolder folder_;
    engine::PlayerPrefs prefs_{folder_.path(), [](std::string) {}};
    std::shared_ptr<matchnet::testing::RecordingLogger> logger_ =
        std::make_shared<matchnet::testing::RecordingLogger>();
    std::shared_ptr<core::CoreContext> context_ = std::make_shared<core::CoreContext>();
    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::FGSettingsService> settings_ = std::make_shared<core::FGSettingsService>();
    int backgroundUpdates_ = 0;
    // Declared last so that it is destroyed first: the subscription ends before the counter its
    // callback increments.
    rt::ScopedSubscription backgrounds_;
};

// The second to fifth rows change one fact of the strong device and show what it costs: a Mali
// chip, API level 28 or a width of 1600 lowers level 2 to 1, and shader level 25 lowers it to 0.
// An API level that cannot be read, as in the last row, costs nothing.
TEST_F(GraphicsServiceTest, TheProbeProposesALevelFromTheDevice) {
    struct Case {
        const char* what;
        int shaderLevel;
        const char* gpu;
        const char* os;
        int screenWidth;
        std::int32_t level;
    } cases[] = {
        {"a strong device", 45, "Adreno 650", "Android OS 11 / API-30 (RKQ1)", 2400, 2},
        {"the same with Mali", 45, "ARM mali-G76", "Android OS 11 / API-30 (RKQ1)", 2400, 1},
        {"shader level 25", 25, "Adreno 650", "Android OS 11 / API-30 (RKQ1)", 2400, 0},
        {"API level 28", 45, "Adreno 650", "Android OS 9 / API-28 (PPR1)", 2400, 1},
        {"a small screen", 45, "Adreno 650", "Android OS 11 / API-30 (RKQ1)", 1600, 1},
        // Without "-" the first three characters are the API level: "270" is high, "abc" no number.
        {"no dash, a number", 45, "Adreno 650", "270 something", 2400, 2},
        {"no dash, no number", 45, "Adreno 650", "abc defgh", 2400, 2},
    };
    for (const Case& c : cases) {
        engine::SystemInfo::Facts& device = engine::SystemInfo::Current();
        device.graphicsShaderLevel = c.shaderLevel;
        device.supportsComputeShaders = true;
        device.supportsInstancing = true;
        device.systemMemorySize = 3000;
        device.graphicsDeviceName = c.gpu;
        device.operatingSystem = c.os;
        engine::Screen::SetResolution(c.screenWidth, 1080);
        // The probe stores its result, so the wipe keeps a row from passing on the one before it:
        // the small screen expects 1, exactly what the API level 28 row has just stored.
        prefs_.DeleteAll();
        EXPECT_EQ(GraphicsService::GetDefaultGraphicsLevel(), c.level) << c.what;
        EXPECT_EQ(prefs_.GetInt(GraphicsService::INITIAL_GRAPHICS_SETTINGS, -1), c.level) << c.what;
        EXPECT_EQ(GraphicsService::DefaultGraphicsSettings(), c.level) << c.what;
    }
    EXPECT_TRUE(log().Contains("API Level: 30\nScreen Width: 2400\nScreen hight: 1080\nShader Level: 45\n"));
    // The first letter is two UTF-8 bytes rather than an ASCII C, and the text has to match the
    // log byte for byte. The o behind it is no hex digit, so the second escape ends before it.
    EXPECT_TRUE(log().Contains("\xD0\xA1ompute shader support: True\n"));
}

// The dash has a single character behind it here, where the full texts above have "30 (RKQ1)". The
// probe gives up before it stores anything, so this 0 is not left behind as if it had been
// measured.
TEST_F(GraphicsServiceTest, AnOsTextTooShortForTheProbeLogsItsErrorAndGivesZeroStoringNothing) {
    engine::SystemInfo::Current().operatingSystem = "OS-1";
    EXPECT_EQ(GraphicsService::GetDefaultGraphicsLevel(), 0);
    EXPECT_FALSE(prefs_.HasKey(GraphicsService::INITIAL_GRAPHICS_SETTINGS));
    EXPECT_EQ(log().Count(engine::LogType::Error), 1u);
}

// The levels are applied to one service in rising order, but the values do not simply rise with
// them: the LOD bias goes 0.9, 1.15, 1.5 and back to 1.15, and texture fog comes on at level 3
// alone.
TEST_F(GraphicsServiceTest, EachLevelSetsItsQualityFlagsAndShaderState) {
    struct Row {
        std::int32_t level;
        float fixedStep;
        bool postProcessing, bloom, instancing, textureFog;
        float lodBias;
        int shaderLod;
        bool wind;
    } rows[] = {
        {0, 0.08f, false, false, false, false, 0.9f, 200, false},
        {1, 0.05f, true, false, false, false, 1.15f, 400, false},
        {2, 0.025f, true, true, true, false, 1.5f, 600, true},
        // Level 3 keeps the step the level before it set.
        {3, 0.025f, true, true, true, true, 1.15f, 600, true},
    };
    auto service = Load(0);
    EXPECT_TRUE(Logged("Apply graphics settings for level: <b>0</b>"));
    for (const Row& row : rows) {
        // Load has already applied level 0, so the first row changes nothing and its count is not
        // checked. From level 1 on, a change must announce exactly one background update.
        const int updates = backgroundUpdates_;
        if (row.level != 0) SetLevel("GraphicsLevel", row.level);
        EXPECT_TRUE(Logged("Apply graphics settings for level: <b>" + std::to_string(row.level) + "</b>"));
        EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), row.fixedStep) << row.level;
        EXPECT_EQ(service->PostProcessingSupported(), row.postProcessing) << row.level;
        EXPECT_EQ(service->BloomSupported(), row.bloom) << row.level;
        EXPECT_EQ(service->InstancingSupported(), row.instancing) << row.level;
        EXPECT_FALSE(service->AmbientOcclusionSupported()) << row.level;
        EXPECT_EQ(core::GraphicFeatures::TextureFogSupported, row.textureFog) << row.level;
        EXPECT_FLOAT_EQ(engine::QualitySettings::lodBias(), row.lodBias) << row.level;
        EXPECT_EQ(engine::QualitySettings::pixelLightCount(), 2);
        EXPECT_EQ(engine::QualitySettings::maximumLODLevel(), 0);
        EXPECT_EQ(engine::Shader::globalMaximumLOD(), row.shaderLod) << row.level;
        EXPECT_EQ(engine::Shader::IsKeywordEnabled(GraphicsService::WIND_ENABLE), row.wind) << row.level;
        EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
        if (row.level != 0) {
            EXPECT_EQ(backgroundUpdates_, updates + 1) << row.level;
        }
    }
    EXPECT_TRUE(Logged("Try apply grpahics settings for: 3"));

    // Out of range only the sleep time-out is set: flags, keywords and resolution stay.
    engine::Screen::set_sleepTimeout(30);
    const int updates = backgroundUpdates_;
    SetLevel("GraphicsLevel", 7);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(backgroundUpdates_, updates);
    EXPECT_EQ(engine::Shader::globalMaximumLOD(), 600);
    EXPECT_TRUE(core::GraphicFeatures::TextureFogSupported);

    // The developer's shader level holds until the next level is applied.
    bus_->FireSignal(std::make_shared<DevSetShaderLodSignal>(150));
    EXPECT_EQ(engine::Shader::globalMaximumLOD(), 150);
    service->ResetToAppliedSettings();
    EXPECT_EQ(engine::Shader::globalMaximumLOD(), 150);  // the stored level is 7: nothing applied
    SetLevel("GraphicsLevel", 1);
    EXPECT_EQ(engine::Shader::globalMaximumLOD(), 400);
}

TEST_F(GraphicsServiceTest, TheResolutionCapScalesFromTheNativeScreen) {
    engine::Screen::SetResolution(2340, 1080);
    Load(2);
    EXPECT_EQ(engine::Screen::width(), 2340);
    SetLevel("GraphicsLevel", 0);
    // Level 0 caps the height at 720 and the width keeps the native ratio: 2340 * 720 / 1080 =
    // 1560.
    EXPECT_EQ(engine::Screen::width(), 1560);
    EXPECT_EQ(engine::Screen::height(), 720);
    EXPECT_TRUE(Logged(
        "Set screen params: OriginalWidth:2340; OriginalHeight:1080; CurrentWidth:1560; CurrentHeight:720;"));
    SetLevel("GraphicsLevel", 2);
    // This has to come from the remembered native size, because the current screen, 1560 x 720, no
    // longer holds it.
    EXPECT_EQ(engine::Screen::width(), 2340);
    EXPECT_EQ(engine::Screen::height(), 1080);
}

TEST_F(GraphicsServiceTest, AScreenNativelySevenHundredTwentyHighIsNeverResizedByALevel) {
    engine::Screen::SetResolution(1280, 720);
    auto service = Load(0);
    for (std::int32_t level : {3, 1, 2, 0}) SetLevel("GraphicsLevel", level);
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(engine::Screen::height(), 720);
    EXPECT_FALSE(Logged("Set screen params"));
    // The testing services' own cap still applies, from the native size.
    service->SetResolution(480);
    // 1280 * 480 / 720 is 853.33, which ends as 853.
    EXPECT_EQ(engine::Screen::width(), 853);
    EXPECT_EQ(engine::Screen::height(), 480);
}

TEST_F(GraphicsServiceTest, TheFrameRateLevelSetsTheTargetAndTheConsumptionFlag) {
    auto service = Load(2, 0);
    EXPECT_EQ(engine::Application::Current().targetFrameRate(), 30);
    EXPECT_FALSE(service->HighEnergyConsumption());
    std::vector<bool> raised;
    auto listening =
        service->OnConsumptionFlagChanged.Subscribe([&raised](bool high) { raised.push_back(high); });
    SetLevel("FPSLevel", 1);
    EXPECT_EQ(raised, (std::vector<bool>{true}));
    EXPECT_EQ(engine::Application::Current().targetFrameRate(), 60);
    SetLevel("FPSLevel", 2);
    // 60 and 200 both count as high, so the step between them raises no second event: the event
    // reports changes of the flag, not of the frame rate.
    EXPECT_EQ(raised, (std::vector<bool>{true}));
    EXPECT_EQ(engine::Application::Current().targetFrameRate(), 200);
    EXPECT_TRUE(Logged("Set target fps to: <b>200</b> "));
    // Out of range: the platform's default, which counts as high.
    SetLevel("FPSLevel", 9);
    EXPECT_EQ(engine::Application::Current().targetFrameRate(), -1);
    EXPECT_TRUE(service->HighEnergyConsumption());
    engine::Application::Current().SetTargetFrameRate(-1);
}

// The rule is read with the current level on the left: LessOrEqual with Level 1 keeps the object
// on at 0 and 1 and turns it off at 2 and 3. RefreshLevel is called directly, so it still runs for
// level 3 after level 2 has switched the object off.
TEST_F(GraphicsServiceTest, ALevelRootFollowsItsRule) {
    auto* object = engine::GameObject::Create("Root");
    auto* root = object->AddComponent<ui::GraphicsLevelRoot>();
    root->Level = 1;
    root->Rule = ui::GraphicsLevelRule::LessOrEqual;
    const bool expected[] = {true, true, false, false};
    for (std::int32_t level = 0; level < 4; ++level) {
        root->RefreshLevel(level);
        EXPECT_EQ(object->activeSelf(), expected[level]) << level;
    }
    root->Rule = ui::GraphicsLevelRule::None;
    EXPECT_FALSE(root->MatchesLevel(1));
}

}  // namespace
}  // namespace fox::rendering
