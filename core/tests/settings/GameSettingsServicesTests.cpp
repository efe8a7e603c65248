/*
 * Covers the player's stored settings, the graphics editor service, the tuning records and the
 * small setting strategies. Stored settings run over a preferences store in a temporary test
 * folder, so each test begins with nothing saved. Tuning records are read by a service that also
 * registers each one in the container under its own type. The strategies are tested without the
 * engine, by noting the order of their changed and applied events.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/di/Container.h"
#include "core/settings/FGSettingsService.h"
#include "core/settings/GraphicSettingsEditorService.h"
#include "core/settings/SettingsGameService.h"
#include "core/settings/tools/DelayedSetting.h"
#include "core/settings/tools/ImmediateSetting.h"
#include "core/settings/tools/ReloadSetting.h"
#include "core/storage/PreferencesStorage.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/tests/settings/SettingsTestFolder.h"
#include "runtime/Json.h"

namespace fox::core {
namespace {

class TestTuning final : public Settings {
    FOX_INLINE_CLASS(TestTuning, "Tests.Core.TestTuning", Settings)
public:
    float Speed = 1.0f;
    // The current value is the fallback, so a record without this key keeps its default of 1.
    void ReadJson(const nlohmann::json& data) override { Speed = data.value("Speed", Speed); }
};

class OtherTuning final : public Settings {
    FOX_INLINE_CLASS(OtherTuning, "Tests.Core.OtherTuning", Settings)
public:
    int Range = 2;
    void ReadJson(const nlohmann::json& data) override { Range = data.value("Range", Range); }
};

// Has no stored record, so asking for it exercises the path that creates a default object.
class MissingTuning final : public Settings {
    FOX_INLINE_CLASS(MissingTuning, "Tests.Core.MissingTuning", Settings)
public:
    int Count = 5;
};

class GameSettingsServicesTest : public testing::CoreEngineTest {
protected:
    std::shared_ptr<FGSettingsService> Start() {
        auto service = std::make_shared<FGSettingsService>(storage_);
        service->Load();
        return service;
    }

    // The order of these members matters: the preferences need the folder's path, and the storage
    // holds a pointer to the preferences. Destruction runs in reverse, so the storage reference
    // goes before what it points to.
    engine::testing::TestFolder folder_;
    engine::PlayerPrefs prefs_{folder_.path(), [](std::string) {}};
    std::shared_ptr<PreferencesStorage> storage_ = std::make_shared<PreferencesStorage>(&prefs_);
};

TEST_F(GameSettingsServicesTest, AFreshInstallReadsTheThirteenDefaultsAndOneChangeStoresThemAll) {
    // The hook is read while the service loads and is static, so it is cleared right after Start
    // to keep it out of other tests.
    GameSettingsState::DefaultGraphicsLevel = [] { return 2; };
    auto service = Start();
    GameSettingsState::DefaultGraphicsLevel = nullptr;
    EXPECT_EQ(service->GetValue<std::int32_t>("GraphicsLevel")->Value(), 2);
    EXPECT_EQ(service->GetValue<std::int32_t>("FPSLevel")->Value(), 0);
    EXPECT_EQ(service->GetValue<float>("Sensitivity")->Value(), 1.0f);
    const struct {
        const char* name;
        bool value;
    } flags[] = {{"MusicEnabled", true},          {"SoundEnabled", true},
                 {"AimAssistEnabled", true},      {"Ragdoll", false},
                 {"DevEnabled", false},           {"DevGameStatEnabled", false},
                 {"ShootByButtonEnabled", false}, {"AutoMeleeAttackEnabled", true},
                 {"PurchaseConfirmation", true},  {"DevSelectWeaponEnabled", false}};
    // The ten flags here and the three values above make up the thirteen settings.
    for (const auto& flag : flags)
        EXPECT_EQ(service->GetValue<bool>(flag.name)->Value(), flag.value) << flag.name;
    // Loading only reads: defaults are not written back until a setting is changed.
    EXPECT_FALSE(prefs_.HasKey("Settings"));

    service->SetValue("Ragdoll", true);
    // All thirteen, the level as the device's default gave it: 9d 02 00 c3 c3 c3 ca 3f800000 c3 ...
    EXPECT_EQ(prefs_.GetString("Settings"), "nQIAw8PDyj+AAADDwsLCw8PC");
    // The exception is caught by hand so that its message, which includes the requested name, can
    // be compared.
    try {
        service->GetValue<bool>("Volume");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "setting with name Volume not found!");
    }
}

TEST_F(GameSettingsServicesTest, TheGraphicsEditorSetsTheLevelAndAppliesAtOnce) {
    auto settings = Start();
    std::vector<std::int32_t> applied;
    settings->GetValue<std::int32_t>("GraphicsLevel")->Changed() +=
        [&](std::int32_t v) { applied.push_back(v); };
    container().RegisterInstance(settings);
    // Two editors are built to show which one owns the static instance: the first to load keeps
    // it, and loading the second does not replace it.
    auto first = std::make_shared<GraphicSettingsEditorService>();
    auto second = std::make_shared<GraphicSettingsEditorService>();
    container().BuildUp(first);
    container().BuildUp(second);
    first->Load();
    second->Load();
    EXPECT_EQ(GraphicSettingsEditorService::Instance(), first.get());
    GraphicSettingsEditorService::Instance()->SetGraphicLevel(3);
    // One entry shows that the listener ran once, without a separate apply call from the test.
    EXPECT_EQ(applied, std::vector<std::int32_t>{3});
    first->Unload();
    // Unloading the owner clears the instance; the second editor, though still loaded, does not
    // take over.
    EXPECT_EQ(GraphicSettingsEditorService::Instance(), nullptr);
}

TEST_F(GameSettingsServicesTest, TheTuningRecordsAreLoadedInOrderAndRegisteredUnderTheirTypes) {
    auto service = std::make_shared<SettingsGameService>();
    // As the start-up does: the container gives itself without owning itself.
    container_->RegisterCustom<Container>(
        [weak = std::weak_ptr<Container>(container_)] { return weak.lock(); });
    container().BuildUp(service);
    service->Load();

    std::vector<float> speeds;
    // Two records share this type, so the list keeps both while a lookup by type returns only the
    // first, 3 before 4.
    for (const auto& record : service->Settings())
        if (auto tuning = std::dynamic_pointer_cast<TestTuning>(record)) speeds.push_back(tuning->Speed);
    EXPECT_EQ(speeds, (std::vector<float>{3.0f, 4.0f}));         // the loader's order
    EXPECT_EQ(service->GetSettings<TestTuning>()->Speed, 3.0f);  // the first of two
    EXPECT_EQ(service->GetSettings<OtherTuning>()->Range, 8);
    for (const auto& record : service->Settings()) {
        SCOPED_TRACE(record->GetType().FullName());
        ASSERT_TRUE(container().IsRegistred(record->GetType()));
        // Comparing the types checks that each record was registered under its concrete type and
        // not under the common base.
        EXPECT_EQ(container().Resolve(record->GetType())->GetType(), record->GetType());
    }
    EXPECT_EQ(container().Resolve<OtherTuning>(), service->GetSettings<OtherTuning>());
    // No warning so far, so the single one counted below must come from the missing record.
    EXPECT_EQ(log().Count(engine::LogType::Warning), 0u);

    auto missing = service->GetSettings<MissingTuning>();
    EXPECT_EQ(missing->Count, 5);
    // The default object is created once and kept: the second request returns the same pointer,
    // and the warning count stays at 1.
    EXPECT_EQ(service->GetSettings<MissingTuning>(), missing);
    EXPECT_EQ(log().Count(engine::LogType::Warning), 1u);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Tests.Core.MissingTuning"));
}

TEST(ToolsGameSettings, TheStrategiesApplyAtOnceLaterOrOnDemand) {
    std::vector<std::string> events;
    // Both events go into one list, so the comparisons check their order as well as their number.
    auto listen = [&](tools::GameSetting& setting) {
        setting.OnSettingChanged += [&] { events.push_back("changed"); };
        setting.OnSettingApplied += [&] { events.push_back("applied"); };
    };
    tools::ImmediateSetting<int> immediate(1);
    listen(immediate);
    // Setting the value it already has is refused and raises no event.
    EXPECT_FALSE(immediate.SetValue(1));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(immediate.SetValue(2));
    EXPECT_EQ(events, (std::vector<std::string>{"changed", "applied"}));
    EXPECT_EQ(immediate.AppliedValue(), 2);
    EXPECT_FALSE(immediate.RequiresApplication());

    events.clear();
    tools::DelayedSetting<int> delayed(1);
    listen(delayed);
    EXPECT_TRUE(delayed.SetValue(3));
    EXPECT_TRUE(delayed.RequiresApplication());
    // The new value 3 is only selected at this point; the applied value stays 1 until ApplyValue.
    EXPECT_EQ(delayed.AppliedValue(), 1);
    delayed.ApplyValue();
    // The second call has nothing pending and adds no second "applied" event.
    delayed.ApplyValue();
    EXPECT_EQ(events, (std::vector<std::string>{"changed", "applied"}));
    EXPECT_EQ(std::any_cast<int>(delayed.GetAppliedValueRaw()), 3);

    events.clear();
    tools::ReloadSetting<int> reload(1);
    listen(reload);
    reload.SetValue(4);
    // The loaded value replaces both sides: the selected 4 becomes 6 and nothing is left pending.
    // No "applied" event is raised, so listeners hear only about the earlier change.
    reload.SetAppliedValueRaw(std::any(6));  // the next load
    EXPECT_EQ(reload.SelectedValue(), 6);
    EXPECT_FALSE(reload.RequiresApplication());
    EXPECT_EQ(events, std::vector<std::string>{"changed"});
}

}  // namespace
}  // namespace fox::core
