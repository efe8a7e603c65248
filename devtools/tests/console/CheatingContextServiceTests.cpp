/*
 * Runs the developer gate against a fake list and checks what each answer may change: the stored
 * flag, developer mode, the console and the clipboard. The fixture wires the bus, settings and
 * console together, LoadGate plays a program start, and Press plays the player's button. Both then
 * step frames until the check has ended, so a test can read the results at once. The stored flag
 * outlives a gate, which lets one test play several starts in a row.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/commands/DeveloperMode.h"
#include "battle/common/signals/HealthViewSignals.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UpdateProvider.h"
#include "core/settings/SettingsGameService.h"
#include "core/signals/SignalBus.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "core/tests/CoreEngineTest.h"
#include "devtools/console/CheatingContextService.h"
#include "devtools/console/DevConsoleSignals.h"
#include "devtools/console/DevGameConsoleService.h"
#include "devtools/console/DevModeEndpointSettings.h"
#include "devtools/tests/console/FakeDeveloperList.h"
#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/ui/GUIUtility.h"
#include "engine/web/WebRequests.h"
#include "menu/rewards/SetCurrencyCountSignal.h"
#include "runtime/Hashes.h"
#include "ui/signals/ClickSignals.h"

namespace fox::devtools {
namespace gate_tests {

using testing::FakeDeveloperList;
using testing::Signing;
constexpr const char* kDevice = "device 7";

// Each test begins with developer mode off, no stored flag and a known clipboard text. Developer
// mode, the device id, the clipboard and the preferences live outside the fixture, so they are set
// here instead of being taken as a previous test left them.
class GateTest : public core::testing::CoreEngineTest {
protected:
    GateTest() {
        backend::DeveloperMode::SetEnabled(false);
        engine::Application::Current().SetDeviceUniqueIdentifier(kDevice);
        // A known text shows whether the gate has written to the clipboard.
        engine::GUIUtility::set_systemCopyBuffer("untouched");
        engine::PlayerPrefs::Current().DeleteKey(CheatingContextService::KEY_IS_DEV);
        // Dependencies that the fixture does not register are left unresolved instead of failing
        // the build-up.
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus_);
        auto* provider = engine::GameObject::Create("UpdateProvider")->AddComponent<core::UpdateProvider>();
        core::detail::RegisterEngineInstance<core::UpdateProvider>(container(), provider);
        settings_->Load();
        container().RegisterInstance(settings_);
        endpoint_ = settings_->GetSettings<DevModeEndpointSettings>();
        // Points the shared settings object at the fake list before any gate is loaded.
        endpoint_->Url = list_.Url();
        console_ = std::make_shared<DevGameConsoleService>();
        container().BuildUp(console_);
        // The console is loaded before any gate, so it is already there when a grant opens it.
        console_->LoadService();
        links_ += bus_->SubscribeScoped<battle::MarkBotsSignal>(
            [this](const battle::MarkBotsSignal& s) { marks_.push_back(s.MarkBots); }, this);
    }
    ~GateTest() override {
        // The gate goes first, while the engine it runs on still exists; the stepper and then the
        // engine follow.
        gate_.reset();
        backend::DeveloperMode::SetEnabled(false);
        engine::Application::Current().SetDeviceUniqueIdentifier("");
        step_.reset();
        engine_.reset();
    }

    void StoreIsDev(int value) {
        engine::PlayerPrefs::Current().SetInt(CheatingContextService::KEY_IS_DEV, value);
    }
    // -1 means that no flag is stored, which differs from a stored 0.
    int IsDev() { return engine::PlayerPrefs::Current().GetInt(CheatingContextService::KEY_IS_DEV, -1); }

    // Loads the gate (a start-up check when "IsADeveloper" is 1) and lets any check finish.
    void LoadGate() {
        // Replaces the gate of the previous start. The stored flag, the console and developer mode
        // carry over.
        gate_ = std::make_shared<CheatingContextService>();
        container().BuildUp(gate_);
        gate_->LoadService();
        Settle();
    }
    // The player presses the check button.
    void Press() {
        bus_->FireSignal(ui::CheckDevStatusSignal{});
        Settle();
    }
    // Stops after 3000 rounds, so a check that never ends fails an expectation instead of hanging
    // the run. At the default frame that is 50 seconds of stepped time.
    void Settle(double frame = 1.0 / 60) {
        for (int i = 0; i < 3000 && gate_->Checking(); ++i) {
            // Each round first gives the web request time to progress, then steps a frame so that
            // the gate can act on the outcome.
            engine().webRequests().Wait(5);
            step().Step(frame);
        }
    }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::SettingsGameService> settings_ = std::make_shared<core::SettingsGameService>();
    std::shared_ptr<DevModeEndpointSettings> endpoint_;
    FakeDeveloperList list_;
    std::shared_ptr<DevGameConsoleService> console_;
    std::shared_ptr<CheatingContextService> gate_;
    std::vector<bool> marks_;
    // Declared last, so the subscription ends before marks_ and the bus are destroyed.
    rt::ScopedSubscriptions links_;
};

TEST_F(GateTest, AlwaysCheckMakesTheNextStartAskWithoutOpeningTheConsole) {
    list_.Answer(R"([["AlwaysCheck","1"]])");
    LoadGate();
    Press();
    EXPECT_EQ(list_.Asks(), 1);
    EXPECT_EQ(list_.Ids(), std::vector<std::string>{kDevice});
    EXPECT_EQ(IsDev(), 1);
    EXPECT_FALSE(console_->IsOpen());
    EXPECT_FALSE(gate_->DevMode());
    EXPECT_FALSE(backend::DeveloperMode::Enabled());

    list_.Answer(R"([["AlwaysCheck","0"]])");
    // The flag stored as 1 makes this start ask without a press, taking the count from 1 to 2; the
    // "0" in the new answer then clears the flag.
    LoadGate();  // the next start asks by itself
    EXPECT_EQ(list_.Asks(), 2);
    EXPECT_EQ(IsDev(), 0);
}

TEST_F(GateTest, DebugModeGrantsDeveloperModeAndOpensTheConsoleNow) {
    // The value counts both as the text "1" and as the number 1, and an unrelated row before it
    // does no harm.
    for (const char* body : {R"([["DebugMode","1"]])", R"([["Other","x"],["DebugMode",1]])"}) {
        SCOPED_TRACE(body);
        // The previous body's grant would otherwise still be on and hide a failure of this one.
        backend::DeveloperMode::SetEnabled(false);
        list_.Answer(body);
        // No flag is stored, so loading asks nothing and the console stays closed until the press.
        LoadGate();
        EXPECT_FALSE(console_->IsOpen());
        Press();
        EXPECT_TRUE(console_->IsOpen());
        EXPECT_TRUE(gate_->DevMode());
        EXPECT_TRUE(backend::DeveloperMode::Enabled());
        EXPECT_EQ(IsDev(), -1);  // the next start asks only if it already did
        // Closes the console for the next body, which expects it closed after loading. The flag
        // must stay unset here too, since -1 is expected again.
        bus_->FireSignal(std::make_shared<DisableDevSignal>());
    }
}

TEST_F(GateTest, NotOnTheListClearsTheStoredFlagAndFillsTheClipboardOnlyForThePlayer) {
    StoreIsDev(1);
    list_.Answer("404");
    LoadGate();  // the start-up check
    EXPECT_EQ(list_.Asks(), 1);
    EXPECT_EQ(IsDev(), 0);
    // A check at start-up must not replace what the player has copied; only the pressed check
    // offers the device id.
    EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "untouched");
    Press();
    EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), kDevice);
    EXPECT_FALSE(backend::DeveloperMode::Enabled());
}

// Unsigned, wrongly signed and replayed answers change nothing that is stored or granted.
TEST_F(GateTest, AnswersWithoutTheListsSignatureChangeNothing) {
    struct Row {
        const char* name;
        Signing signing;
        const char* body;
    };
    // If accepted, a "404" row would clear the flag and fill the clipboard, and a grant row would
    // turn developer mode on, so the checks below notice either kind of change.
    for (const Row& row : {Row{"unsigned", Signing::None, "404"}, Row{"other key", Signing::OtherKey, "404"},
                           Row{"other nonce", Signing::OtherNonce, "404"},
                           Row{"unsigned grant", Signing::None, R"([["DebugMode","1"],["AlwaysCheck","0"]])"},
                           Row{"forged grant", Signing::OtherKey, R"([["DebugMode","1"]])"}}) {
        SCOPED_TRACE(row.name);
        // Cleared for each row, so the signature error found below belongs to this row.
        log().Clear();
        StoreIsDev(1);
        list_.Answer(row.body, row.signing);
        LoadGate();
        Press();
        // Each row asks once at start-up, because the flag is 1, and once at the press, so the ids
        // come in pairs.
        EXPECT_EQ(list_.Ids().size() % 2, 0u);
        EXPECT_EQ(IsDev(), 1);
        EXPECT_FALSE(backend::DeveloperMode::Enabled());
        EXPECT_FALSE(gate_->DevMode());
        EXPECT_FALSE(console_->IsOpen());
        EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "untouched");
        EXPECT_TRUE(log().Contains(engine::LogType::Error, CheatingContextService::kBadSignature));
    }
    // A developer mode already on stays on.
    backend::DeveloperMode::SetEnabled(true);
    list_.Answer("404", Signing::OtherKey);
    Press();
    EXPECT_TRUE(backend::DeveloperMode::Enabled());
}

TEST_F(GateTest, SignedAnswersWithoutAGrantLeaveDeveloperModeOff) {
    // Builds 65 well-formed rows, which the table expects to be refused as a parse error because
    // of their number.
    std::string tooMany = "[";
    for (int i = 0; i < 65; ++i) tooMany += std::string(i ? "," : "") + R"(["Row","1"])";
    tooMany += "]";
    struct Row {
        std::string body;
        int isDev;  // what "IsADeveloper" (stored as 1) becomes
        bool parseError;
    };
    // Parse errors and "404" clear the flag, while a readable answer without a grant leaves it at
    // 1. An empty or one-element row before a valid DebugMode row stops that grant as well. An
    // object in place of the array, too many rows and a 300-character value all count as parse
    // errors.
    for (const Row& row :
         {Row{"404", 0, false}, Row{"{not json", 0, true}, Row{"[]", 1, false}, Row{"null", 1, false},
          Row{R"([[],["DebugMode","1"]])", 1, false}, Row{R"([["DebugMode"],["DebugMode","1"]])", 1, false},
          Row{R"([["DebugMode","0"],["AlwaysCheck",1]])", 1, false}, Row{R"({"DebugMode":"1"})", 0, true},
          Row{tooMany, 0, true}, Row{R"([["DebugMode",")" + std::string(300, '1') + R"("]])", 0, true}}) {
        SCOPED_TRACE(row.body.substr(0, 40));
        log().Clear();
        StoreIsDev(1);
        list_.Answer(row.body);
        LoadGate();
        EXPECT_EQ(IsDev(), row.isDev);
        EXPECT_FALSE(backend::DeveloperMode::Enabled());
        EXPECT_FALSE(gate_->DevMode());
        // Only the first 200 characters of the answer are logged: the 65-row body has 781
        // characters, and the one with the long value has 318.
        const std::string logged = "Error while parsing response! Response: " + row.body.substr(0, 200);
        EXPECT_EQ(log().Contains(engine::LogType::Error, logged), row.parseError);
        if (row.parseError) {
            for (const std::string& line : log().Lines(engine::LogType::Error)) {
                // No error line may be longer than that, so the rest of the answer cannot turn up
                // in another line.
                EXPECT_LE(line.size(), logged.size());
            }
        }
    }
}

TEST_F(GateTest, AStalledListGrantsNothingAfterTheTimeOut) {
    StoreIsDev(1);
    list_.Answer(R"([["DebugMode","1"]])", Signing::Stall);
    // The steps of LoadGate are written out to pass a longer frame: at 0.25 seconds, ten seconds
    // take about 40 steps instead of 600.
    gate_ = std::make_shared<CheatingContextService>();
    container().BuildUp(gate_);
    gate_->LoadService();
    Settle(0.25);
    EXPECT_FALSE(gate_->Checking());
    EXPECT_GE(clock().MonotonicSeconds(), 10.0);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Error While Sending: "));
    EXPECT_FALSE(backend::DeveloperMode::Enabled());
    EXPECT_EQ(IsDev(), 1);
}

TEST_F(GateTest, WithoutAnAddressNothingIsAsked) {
    // Cleared before loading, because the stored 1 would make the start-up check ask at once.
    endpoint_->Url.clear();
    StoreIsDev(1);
    LoadGate();
    Press();
    EXPECT_EQ(list_.Asks(), 0);
    EXPECT_TRUE(log().Contains(CheatingContextService::kNotConfigured));
    EXPECT_EQ(IsDev(), 1);
}

TEST_F(GateTest, TheGrantMarksBotsAndNodevForgetsOnlyTheStoredFlag) {
    LoadGate();
    bus_->FireSignal(battle::HealthViewServiceLoadedSignal{});
    EXPECT_TRUE(marks_.empty());

    std::vector<std::pair<int, int>> amounts;
    links_ += bus_->SubscribeScoped<menu::SetCurrencyCountSignal>(
        [&](const menu::SetCurrencyCountSignal& s) { amounts.emplace_back(s.Soft, s.Hard); }, this);
    // The first amount arrives as Soft and the second as Hard, with no grant needed.
    bus_->FireSignal(std::make_shared<DevChangeCurrencyAmountSignal>(5, 7));
    EXPECT_EQ(amounts, (std::vector<std::pair<int, int>>{{5, 7}}));

    list_.Answer(R"([["AlwaysCheck","1"],["DebugMode","1"]])");
    Press();
    bus_->FireSignal(battle::HealthViewServiceLoadedSignal{});
    // A single mark shows that only the load signal after the grant was answered.
    EXPECT_EQ(marks_, std::vector<bool>{true});
    EXPECT_EQ(IsDev(), 1);
    bus_->FireSignal(std::make_shared<DisableDevSignal>());
    // The next start will not ask, but the running gate keeps the mode it was granted.
    EXPECT_EQ(IsDev(), 0);
    EXPECT_TRUE(gate_->DevMode());
}

}  // namespace gate_tests
}  // namespace fox::devtools
