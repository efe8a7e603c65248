/*
 * Sends commands through the facade, CommandProcessor::Process, packed bytes and promo codes, and
 * checks that developer commands are applied only while developer mode is on. EntryCases()
 * supplies the table, and the fixture test runs each row with the mode off and then on, comparing
 * the growth of logic->applied with the row's developerSignal. The other two tests look at the
 * parts behind that gate: how DeveloperSignals classifies names, types and promo functions, and
 * how DeveloperMode takes its value from stored settings or a record. The mode is static state
 * shared by all of them, so a guard object resets it around the tests that change it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "backend/commands/DeveloperMode.h"
#include "backend/commands/DeveloperSignals.h"
#include "backend/records/DevModeConfigs.h"
#include "backend/tests/commands/CommandProcessorTestSupport.h"
#include "core/settings/GameSettingsState.h"
#include "engine/settings/PlayerPrefs.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Hashes.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/signals/AddExperienceSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/ConsoleCaseRewardSetTimerSignal.h"
#include "shared-logic/signals/ForceHideAllOfferSignals.h"
#include "shared-logic/signals/ForceShowOfferSignals.h"
#include "shared-logic/signals/GiveAllSharedLogicSignal.h"
#include "shared-logic/signals/UnlockAllSharedLogicSignal.h"

namespace fox::backend::testing {
namespace {

using Facade = SharedLogicCommand;

// Developer mode is process-wide: every test leaves it off.
struct DeveloperModeOff {
    // Switching off on entry as well as on exit means a test does not depend on what ran before
    // it. The destructor also runs when an ASSERT leaves the test early.
    DeveloperModeOff() { DeveloperMode::SetEnabled(false); }
    ~DeveloperModeOff() { DeveloperMode::SetEnabled(false); }
};

// Wraps a signal in the record that carries it as a command, for the entries that bypass the
// facade and so have to build that record themselves.
std::shared_ptr<S::SignalsRouterModule_ProcessSignal> Routed(
    std::shared_ptr<shared::ISharedLogicSignal> signal) {
    auto record = std::make_shared<S::SignalsRouterModule_ProcessSignal>();
    record->signal = std::move(signal);
    return record;
}

// One way of sending a command. The row's expectation comes from developerSignal alone: a
// non-empty name means refused while the mode is off, and an empty one means applied in both
// modes.
struct EntryCase {
    const char* what;
    // The developer signal the command carries; empty for a command of the game.
    const char* developerSignal;
    // The processor argument matters only to the row that calls ExecuteCommand; the other rows go
    // through static functions and ignore it.
    std::function<void(CommandProcessor&)> send;
};

std::vector<EntryCase> EntryCases() {
    return {
        {"facade give all", "GiveAllSharedLogicSignal",
         [](CommandProcessor&) {
             Facade::SignalsRouterModule::ProcessSignal(std::make_shared<shared::GiveAllSharedLogicSignal>());
         }},
        {"Process unlock all", "UnlockAllSharedLogicSignal",
         [](CommandProcessor&) {
             CommandProcessor::Process<rt::Object>(
                 Routed(std::make_shared<shared::UnlockAllSharedLogicSignal>()));
         }},
        {"Process case timer", "ConsoleCaseRewardSetTimerSignal",
         [](CommandProcessor&) {
             CommandProcessor::Process<rt::Object>(
                 Routed(std::make_shared<shared::ConsoleCaseRewardSetTimerSignal>(5)));
         }},
        {"bytes of an offer override", "ForceShowOfferSignals",
         [](CommandProcessor& processor) {
             // Here the command arrives already packed, so the signal has to be recognised from
             // the serialized bytes and not from a live object.
             processor.ExecuteCommand(Facade::Pack(
                 Facade::SignalsRouterModule::ProcessSignalCode,
                 Routed(std::make_shared<shared::ForceShowOfferSignals>(std::string("starter")))));
         }},
        {"promo give_all", "GiveAllSharedLogicSignal",
         [](CommandProcessor&) {
             Facade::PromoModule::UsePromo(std::string("CODE"), std::string("give_all"), std::string());
         }},
        {"promo offer_clear", "ForceHideAllOfferSignals",
         [](CommandProcessor&) {
             Facade::PromoModule::UsePromo(std::string("CODE"), std::string("offer_clear"), {});
         }},
        {"promo add_exp", "",
         [](CommandProcessor&) {
             Facade::PromoModule::UsePromo(std::string("CODE"), std::string("add_exp"), std::string("50"));
         }},
        {"promo of an unknown function", "",
         [](CommandProcessor&) {
             // The spelling matters: give_all is a developer promo function, while GiveAll is not,
             // so this command is applied in both modes.
             Facade::PromoModule::UsePromo(std::string("CODE"), std::string("GiveAll"), {});
         }},
        {"an item count change", "",
         [](CommandProcessor&) {
             Facade::SignalsRouterModule::ProcessSignal(
                 std::make_shared<shared::ChangeItemCountSharedLogicSignal>(std::string("gold"), 5));
         }},
        {"the reroll of today's contracts", "ContractModule_HardRefreshContracts",
         [](CommandProcessor&) { Facade::ContractModule::HardRefreshContracts(); }},
        {"a contract's start", "",
         [](CommandProcessor&) { Facade::ContractModule::StartContract(0, std::string("contract_1")); }},
    };
}

// The developer tools used to reach the rules through every entry but the one signal facade that
// checked a flag nothing set.
TEST_F(CommandProcessorTest, DeveloperCommandsReachTheRulesOnlyInDeveloperMode) {
    DeveloperModeOff off;
    UseConfig(false, 100, 1000.0f);
    UseQueue();
    Start();
    // The facade's static functions take no processor, so the one under test has to be in the
    // container before the first row is sent. It can be registered only after the fixture has set
    // it up.
    container().RegisterInstance<CommandProcessor>(core::ShareEngineObject(processor));

    for (const EntryCase& c : EntryCases()) {
        SCOPED_TRACE(c.what);
        const bool developer = *c.developerSignal != '\0';
        // The warning names the developer signal, so the text differs from row to row. For rows
        // with an empty name it is built but not compared.
        const std::string refused = std::string("CommandProcessor: developer command ") + c.developerSignal +
                                    " refused, developer mode is off";
        // Off comes first, so a developer row is refused and then accepted by the same processor,
        // which shows that a refusal does not block later commands.
        for (bool enabled : {false, true}) {
            DeveloperMode::SetEnabled(enabled);
            // Taken anew for each send because refused commands add nothing, so the expected size
            // cannot be worked out from the row index.
            const size_t before = logic->applied.size();
            c.send(*processor);
            const bool applied = logic->applied.size() == before + 1;
            EXPECT_EQ(applied, enabled || !developer) << "developer mode " << enabled;
            if (developer) {
                // Checks both directions: the warning must be there when the mode is off and must
                // be missing when it is on.
                EXPECT_EQ(log().Contains(engine::LogType::Warning, refused), !enabled);
            }
            // Without this, the warning from the pass with the mode off would still be in the log
            // for the pass with it on, and the check above would fail.
            log().Clear();
        }
    }
    // Refused commands took no serial and reached no buffer.
    EXPECT_EQ(BufferSerials().size(), logic->applied.size());
    // Seven developer rows are applied once and four ordinary rows twice, so the serial ends at 7
    // + 8 = 15. A refusal that used up a serial would push it higher.
    EXPECT_EQ(logic->Serial, static_cast<std::int32_t>(logic->applied.size()));
}

TEST(DeveloperMode, OnlyConsoleSignalsAreDeveloperSignals) {
    for (const char* name :
         {"GiveAllSharedLogicSignal", "UnlockAllSharedLogicSignal", "ForceShowOfferSignals",
          "ForceHideAllOfferSignals", "ConsoleCaseRewardSetTimerSignal"})
        EXPECT_TRUE(DeveloperSignals::IsDeveloperSignal(std::string_view(name))) << name;
    // The same five signals, looked up by runtime type instead of by name. The two lookups have to
    // agree, so a new developer signal belongs in both lists.
    for (const rt::Type* type :
         {&rt::TypeOf<shared::GiveAllSharedLogicSignal>(), &rt::TypeOf<shared::UnlockAllSharedLogicSignal>(),
          &rt::TypeOf<shared::ForceShowOfferSignals>(), &rt::TypeOf<shared::ForceHideAllOfferSignals>(),
          &rt::TypeOf<shared::ConsoleCaseRewardSetTimerSignal>()})
        EXPECT_TRUE(DeveloperSignals::IsDeveloperSignal(*type)) << type->FullName();
    // Also typed in the console, but sent by the game's own services.
    for (const char* name : {"AddExperienceSharedLogicSignal", "ChangeItemCountSharedLogicSignal",
                             "ConstructCaseSharedLogicSignal", "UnlockItemSharedLogicSignal"})
        EXPECT_FALSE(DeveloperSignals::IsDeveloperSignal(std::string_view(name))) << name;
    // Promo functions name signals as the promo module finds them: by console name when there is one.
    for (const char* function : {"give_all", "unlock_all", "offer_show", "offer_clear", "case_ad_timer"})
        EXPECT_TRUE(DeveloperSignals::IsDeveloperPromoFunction(std::string(function))) << function;
    // GiveAllSharedLogicSignal counts as a developer signal by name but not as a promo function,
    // because a promo code reaches that signal as give_all.
    for (const char* function : {"add_exp", "item_count", "GiveAllSharedLogicSignal", ""})
        EXPECT_FALSE(DeveloperSignals::IsDeveloperPromoFunction(std::string(function))) << function;
    // A promo code may come without a function, so a null name must give false and not fail.
    EXPECT_FALSE(DeveloperSignals::IsDeveloperPromoFunction(nullptr));
    // Bytes that are no command are no developer command: the rules refuse them.
    EXPECT_EQ(DeveloperSignals::DeveloperSignalOf(rt::Bytes{0xc1, 0x00}), "");
}

TEST(DeveloperMode, TheSettingComesFromTheGameSettingsAndTheDeveloperRecords) {
    DeveloperModeOff off;
    // Declared before prefs so that it is destroyed after it, and the folder outlives the object
    // that uses it.
    testing::TempFolder folder;
    engine::PlayerPrefs prefs(folder.path(), [](std::string) {});
    // Writes settings in the form ApplyStoredSettings reads: MessagePack bytes, turned into Base64
    // because the preference holds a string.
    auto store = [&](bool devEnabled) {
        core::GameSettingsState settings;
        settings.DevEnabled = devEnabled;
        const rt::Bytes bytes = platform::MessagePackSerializer::Serialize(settings);
        prefs.SetString(DeveloperMode::SettingsKey, rt::Base64Encode(bytes));
    };

    // Switched on first so that the false below proves a missing entry turns the mode off, and
    // does not merely leave it as it was.
    DeveloperMode::SetEnabled(true);
    DeveloperMode::ApplyStoredSettings(prefs);  // nothing stored: off
    EXPECT_FALSE(DeveloperMode::Enabled());
    store(true);
    DeveloperMode::ApplyStoredSettings(prefs);
    EXPECT_TRUE(DeveloperMode::Enabled());
    store(false);
    DeveloperMode::ApplyStoredSettings(prefs);
    EXPECT_FALSE(DeveloperMode::Enabled());
    for (const char* garbage : {"not base64!", "wcE="}) {
        // Reset on every pass, since the previous one left the mode off and would hide a string
        // that changed nothing.
        DeveloperMode::SetEnabled(true);
        prefs.SetString(DeveloperMode::SettingsKey, garbage);
        DeveloperMode::ApplyStoredSettings(prefs);
        EXPECT_FALSE(DeveloperMode::Enabled()) << garbage;
    }

    // The record sets the mode directly, without the preferences: DebugMode 1 turns it on, and 0
    // turns it off again from that state.
    DevModeConfigs record;
    record.DebugMode = 1;
    DeveloperMode::Apply(record);
    EXPECT_TRUE(DeveloperMode::Enabled());
    record.DebugMode = 0;
    DeveloperMode::Apply(record);
    EXPECT_FALSE(DeveloperMode::Enabled());
}

}  // namespace
}  // namespace fox::backend::testing
