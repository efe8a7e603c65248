/*
 * Runs a settings service over a preferences store in a test folder and checks when a written
 * value can be read, when it is announced and when it is saved. Two small state records supply the
 * settings: each has a table that joins a name and a kind of setting to a member pointer, and Load
 * must run before a setting can be found. The services of one test share the fixture's storage, so
 * starting a second one plays a restart that reads what the first one saved.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/di/InvalidCastException.h"
#include "core/settings/AppliedSetting.h"
#include "core/settings/ImmediateSetting.h"
#include "core/settings/ReloadSetting.h"
#include "core/settings/SettingsService.h"
#include "core/storage/PreferencesStorage.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/tests/settings/SettingsTestFolder.h"
#include "platform/codec/RecordCodec.h"

namespace fox::core::settingstest {

// A state with one field of each kind and one untagged field.
class KindsState : public rt::Object {
    FOX_CLASS(KindsState, "Tests.Settings.KindsState", rt::Object)
public:
    // The numeric defaults differ from one another and from the numbers the tests write, so a
    // value that lands in the wrong field or falls back to its default is noticed.
    bool Flag = false;
    std::int32_t Level = 1;
    std::int32_t Restart = 4;
    std::int32_t Untagged = 9;
    // Untagged has a key here but no entry in the table below, so it is saved with the record
    // although no setting stands for it.
    FOX_RECORD(KindsState, FOX_KEY(0, Flag), FOX_KEY(1, Level), FOX_KEY(2, Restart), FOX_KEY(3, Untagged))

    static const std::vector<SettingAttribute<KindsState>>& SettingAttributes() {
        static const std::vector<SettingAttribute<KindsState>> table = {
            Setting<ImmediateSetting<bool>>("Flag", &KindsState::Flag),
            Setting<AppliedSetting<std::int32_t>>("Level", &KindsState::Level),
            Setting<ReloadSetting<std::int32_t>>("Restart", &KindsState::Restart),
        };
        return table;
    }
};

// A state whose second field is declared with a kind of another value type.
class UnfitState : public rt::Object {
    FOX_CLASS(UnfitState, "Tests.Settings.UnfitState", rt::Object)
public:
    // True, so that reading it after the failed load shows the field's own default and not just a
    // zeroed bool.
    bool First = true;
    bool Second = false;
    bool Third = false;
    FOX_RECORD(UnfitState, FOX_KEY(0, First), FOX_KEY(1, Second), FOX_KEY(2, Third))

    static const std::vector<SettingAttribute<UnfitState>>& SettingAttributes() {
        // The order matters to the test: First can be built before the load meets Second, a bool
        // declared with an int kind, and Third comes after the failure. The mismatch compiles and
        // shows only when Load runs.
        static const std::vector<SettingAttribute<UnfitState>> table = {
            Setting<ImmediateSetting<bool>>("First", &UnfitState::First),
            Setting<ImmediateSetting<std::int32_t>>("Second", &UnfitState::Second),
            Setting<ImmediateSetting<bool>>("Third", &UnfitState::Third),
        };
        return table;
    }
};

// Adds only a class name and a public constructor to the base, so one template serves both states.
template <class TState>
class TestSettingsService final : public SettingsService<TState> {
    FOX_INLINE_CLASS(TestSettingsService, "Tests.Settings.TestSettingsService", SettingsService<TState>)
public:
    explicit TestSettingsService(std::shared_ptr<IStorage> storage)
        : SettingsService<TState>(std::move(storage)) {}
};

}  // namespace fox::core::settingstest

FOX_RECORD_CODEC(fox::core::settingstest::KindsState)
FOX_RECORD_CODEC(fox::core::settingstest::UnfitState)

namespace fox::core::settingstest {
namespace {

class SettingsServiceTest : public ::testing::Test {
protected:
    // Each call makes a new service on the same storage, so a second call within a test acts as
    // the next start of the game.
    std::shared_ptr<TestSettingsService<KindsState>> Start() {
        auto service = std::make_shared<TestSettingsService<KindsState>>(storage_);
        service->Load();
        return service;
    }
    // Reads the storage directly, past any running service. The default is nullptr, so null means
    // that nothing was saved; test for it before using the result if a save is in doubt.
    std::shared_ptr<KindsState> Stored() { return storage_->LoadData<KindsState>("Settings", nullptr); }

    // Keep this order: prefs_ is built from the folder's path and storage_ keeps a raw pointer to
    // prefs_. Members are destroyed in reverse, so each goes before what it depends on.
    engine::testing::TestFolder folder_;
    engine::PlayerPrefs prefs_{folder_.path(), [](std::string) {}};
    std::shared_ptr<PreferencesStorage> storage_ = std::make_shared<PreferencesStorage>(&prefs_);
};

TEST_F(SettingsServiceTest, AFreshInstallHoldsTheDefaultsAndRaisesNothing) {
    auto service = Start();
    EXPECT_FALSE(service->GetValue<bool>("Flag")->Value());
    EXPECT_EQ(service->GetValue<std::int32_t>("Level")->Value(), 1);
    EXPECT_EQ(service->GetValue<std::int32_t>("Restart")->Value(), 4);
    EXPECT_EQ(Stored(), nullptr);  // nothing is saved by loading
}

TEST_F(SettingsServiceTest, AnImmediateSettingSetToItsValueRaisesNothingButSavesAgain) {
    auto service = Start();
    int raised = 0;
    auto flag = service->GetValue<bool>("Flag");
    flag->Changed() += [&](bool) { ++raised; };
    // Flag is false already, so there is no change to announce. Storage was still empty after the
    // load, so the record found below comes from this call.
    service->SetValue("Flag", false);
    EXPECT_EQ(raised, 0);
    ASSERT_NE(Stored(), nullptr);
    service->SetValue("Flag", true);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Stored()->Flag);
}

TEST_F(SettingsServiceTest, AnAppliedSettingIsReadAtOnceAndAnnouncedOncePerApply) {
    auto service = Start();
    std::vector<std::int32_t> raised;
    auto level = service->GetValue<std::int32_t>("Level");
    level->Changed() += [&](std::int32_t v) { raised.push_back(v); };
    service->SetValue("Level", 3);
    EXPECT_EQ(level->Value(), 3);
    EXPECT_TRUE(raised.empty());
    service->ApplySettings();
    // The second apply finds nothing new: 3 was announced by the first, and the list stays at one
    // entry.
    service->ApplySettings();
    EXPECT_EQ(raised, std::vector<std::int32_t>{3});

    // The 5 is replaced before any apply. What counts is the difference from the last applied
    // value, 3, so neither write is announced.
    service->SetValue("Level", 5).SetValue("Level", 3).ApplySettings();  // back to the applied value
    EXPECT_EQ(raised, std::vector<std::int32_t>{3});
}

TEST_F(SettingsServiceTest, AReloadSettingKeepsItsValueUntilTheNextStart) {
    auto service = Start();
    int raised = 0;
    service->GetValue<std::int32_t>("Restart")->Changed() += [&](std::int32_t) { ++raised; };
    service->SetValue("Restart", 8);
    // The running service still gives 4 while storage already holds 8; only the service started
    // below takes up the 8.
    EXPECT_EQ(service->GetValue<std::int32_t>("Restart")->Value(), 4);
    EXPECT_EQ(Stored()->Restart, 8);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Start()->GetValue<std::int32_t>("Restart")->Value(), 8);
}

TEST_F(SettingsServiceTest, ARestartReadsEveryValueWrittenAppliedOrNot) {
    {
        auto service = Start();
        service->SetValue("Flag", true).SetValue("Level", 2);  // never applied
        service->SetValue("Restart", 6);
    }
    const auto stored = Stored();
    EXPECT_EQ(stored->Untagged, 9);  // untagged fields are saved with their defaults
    auto again = Start();
    EXPECT_TRUE(again->GetValue<bool>("Flag")->Value());
    EXPECT_EQ(again->GetValue<std::int32_t>("Level")->Value(), 2);
    EXPECT_EQ(again->GetValue<std::int32_t>("Restart")->Value(), 6);
    // The unload saves once more, with what the run wrote.
    again->SetValue("Level", 7);
    // Without this the 7 saved by SetValue would still be there, and the check below would pass
    // even if Unload wrote nothing.
    prefs_.DeleteKey("Settings");
    again->Unload();
    EXPECT_EQ(Stored()->Level, 7);
}

TEST_F(SettingsServiceTest, AnUnknownNameAWrongTypeAndAnUnloadedServiceFail) {
    auto unloaded = std::make_shared<TestSettingsService<KindsState>>(storage_);
    try {
        unloaded->GetValue<bool>("Flag");
        // Reached only when nothing was thrown; without it a lookup that succeeds would pass
        // unnoticed.
        FAIL() << "no setting before Load";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "setting with name Flag not found!");
    }
    auto service = Start();
    try {
        service->SetValue("Volume", true);
        FAIL() << "an unknown name";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "setting with name Volume not found!");
    }
    EXPECT_THROW(service->GetValue<std::int32_t>("Flag"), InvalidCastException);
    // C++ would convert both 2.0f and true to an int, but the service wants the setting's exact
    // type. The refused writes leave Level at 1.
    EXPECT_THROW(service->SetValue("Level", 2.0f), InvalidCastException);
    EXPECT_THROW(service->SetValue("Level", true), InvalidCastException);
    EXPECT_EQ(service->GetValue<std::int32_t>("Level")->Value(), 1);
}

TEST_F(SettingsServiceTest, AKindThatDoesNotFitItsFieldStopsTheLoadKeepingTheSettingsBefore) {
    auto service = std::make_shared<TestSettingsService<UnfitState>>(storage_);
    try {
        service->Load();
        FAIL() << "the second field's kind holds an int";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "ImmediateSetting<int> is not IReadonlyReactiveSetting<bool>!");
    }
    EXPECT_TRUE(service->GetValue<bool>("First")->Value());
    // Third fits its kind, yet it cannot be found because the load stopped at Second.
    EXPECT_THROW(service->GetValue<bool>("Third"), std::runtime_error);
    // What is stored stays: the settings not loaded would be saved with their defaults.
    prefs_.SetString("Settings", "kwHCww==");
    // After a complete load, Unload saves once more; after this broken one it must write nothing,
    // so the text just placed comes back unchanged.
    service->Unload();
    EXPECT_EQ(prefs_.GetString("Settings"), "kwHCww==");
}

}  // namespace
}  // namespace fox::core::settingstest
