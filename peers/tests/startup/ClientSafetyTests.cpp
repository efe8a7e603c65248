/*
 * Starts a headless client against a back-end peer, runs its frames until a predicate holds, then
 * judges it by its menu state, log, start-up outcome and the profile the peer has stored. The
 * content and data folders are prepared before the client is constructed, so each case begins from
 * known settings. The signing key, its environment variable and the developer flag belong to the
 * process and outlive a client, so the tests that change them have to put them back. Where a test
 * stops its peer by hand, the client sits in an inner scope and is gone by then.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/commands/DeveloperMode.h"
#include "backend/signing/MessageCoder.h"
#include "backend/tests/save/SaveTestSupport.h"
#include "cmake/TestPaths.h"
#include "core/settings/GameSettingsState.h"
#include "core/signals/SignalBus.h"
#include "engine/settings/PlayerPrefs.h"
#include "peers/backend/BackendPeer.h"
#include "peers/tests/startup/HeadlessClient.h"
#include "peers/tests/startup/PeerProcess.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Hashes.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/GiveAllSharedLogicSignal.h"
#include "shared-logic/signals/SetAvatarIdSharedLogicSignal.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

// The client as foxglove runs it against the back-end peer: its signing key, its developer gate,
// and what its device log shows of the player.
namespace fox::peers::testing {
namespace {

using backend::DeveloperMode;
using backend::MessageCoder;
using backend::testing::TempFolder;

// The process's signing key and its environment variable are put back after each test.
class KeptKey {
public:
    // The variable's text is copied, since the pointer getenv returns may stop being valid once a
    // test calls setenv or unsetenv.
    KeptKey() : key_(MessageCoder::AuthKey()) {
        if (const char* env = std::getenv(MessageCoder::AuthKeyVariable)) env_ = env;
    }
    // Restores the variable by setting or unsetting it, so a variable that was absent at the start
    // is absent again and not left empty.
    ~KeptKey() {
        if (env_) {
            ::setenv(MessageCoder::AuthKeyVariable, env_->c_str(), 1);
        } else {
            ::unsetenv(MessageCoder::AuthKeyVariable);
        }
        MessageCoder::SetAuthKey(key_);
    }

private:
    std::string key_;
    // Empty when the variable was not set at construction, which is different from being set to an
    // empty text.
    std::optional<std::string> env_;
};

// Both keys are well formed at 32 hexadecimal digits and differ from each other, so a case that
// fails does so on a mismatch of keys and not on their format.
constexpr const char* kKey = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
constexpr const char* kOtherKey = "00112233445566778899aabbccddeeff";

// The client never applied the signing key setting: on a key other than the built-in one on both
// sides the start-up never completed.
TEST(ClientSigningKey, BothSidesOnANonDefaultKeyReachTheMenuAndOneSideAloneFailsClearly) {
    // Declared ahead of the loop, so it is destroyed after the last client and covers an early
    // exit from any case.
    KeptKey kept;
    // The third case gives the client two keys and the peer only the environment's. If the asset's
    // key won, the signatures would disagree and the menu would not be reached, so the case proves
    // the order of precedence.
    const struct {
        const char* what;
        const char* asset;        // the client's Config/SigningConfig key; null: as shipped
        const char* environment;  // the client's FOXGLOVE_AUTH_KEY; null: unset
        const char* backEnd;      // the peer's key
        bool reachesMenu;
    } cases[] = {
        {"both on the asset's key", kKey, nullptr, kKey, true},
        {"both on the environment's key", nullptr, kKey, kKey, true},
        {"the environment over the asset", kOtherKey, kKey, kKey, true},
        {"the back-end alone", nullptr, nullptr, kKey, false},
        {"the client alone", kKey, nullptr, MessageCoder::DefaultAuthKey.data(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the peer and the client that use it, so it is destroyed after both.
        TempFolder folder;
        ::unsetenv(MessageCoder::AuthKeyVariable);
        // The key is static, so one left by the previous case's client would still be in force
        // here. Without this reset "the back-end alone" could pass or fail by the order of the
        // table.
        MessageCoder::SetAuthKey(MessageCoder::DefaultAuthKey);
        // The peer's key is passed as an option, so it can differ from the one MessageCoder holds
        // in this process for the client.
        PeerProcess peer({folder / "backend", false, std::string(c.backEnd)});
        WriteClientContent(folder / "content", peer.baseUrl());
        // Follows WriteClientContent, so that this key is the one left in the folder. The stream
        // is a temporary, closed at the end of the statement, so the file is complete before the
        // client reads it.
        if (c.asset)
            std::ofstream(folder.path() + "/content/Config/SigningConfig.json", std::ios::trunc)
                << R"({"AuthKey": ")" << c.asset << R"("})";
        if (c.environment) ::setenv(MessageCoder::AuthKeyVariable, c.environment, 1);
        std::filesystem::create_directories(folder / "data");

        HeadlessClient client(folder / "content", folder / "data");
        const std::string explanation(backend::RequestQueue::kBadSignatureExplanation);
        // Either ending stops the wait, so an expected failure need not run to the limit. The
        // result may be ignored: a run that reaches neither ending has no explanation in its log
        // and fails one of the two expectations below.
        client.Pump([&] { return client.InMenu() || client.log().Contains(explanation); });
        EXPECT_EQ(client.InMenu(), c.reachesMenu);
        // The explanation must be an error line exactly when the menu is not reached; a start that
        // succeeds after logging it fails too.
        EXPECT_EQ(client.log().Contains(engine::LogType::Error, explanation), !c.reachesMenu);
        // The key itself is never shown.
        for (const std::string& line : client.log().Lines()) {
            EXPECT_EQ(line.find(kKey), std::string::npos) << line;
            EXPECT_EQ(line.find(kOtherKey), std::string::npos) << line;
        }
        ::unsetenv(MessageCoder::AuthKeyVariable);
    }
}

TEST(ClientSigningKey, AMalformedKeyStopsTheStartUpWithItsError) {
    KeptKey kept;
    TempFolder folder;
    BackendPeer peer(BackendPeer::ContentOptions(std::filesystem::path(FOX_SOURCE_DIR) / "content"));
    peer.Start();
    WriteClientContent(folder / "content", peer.baseUrl());
    // Six digits instead of 32, so the key is rejected for its form before any question of whether
    // it matches the peer's.
    std::ofstream(folder.path() + "/content/Config/SigningConfig.json", std::ios::trunc)
        << R"({"AuthKey": "0f1e2d"})";
    std::filesystem::create_directories(folder / "data");
    {
        HeadlessClient client(folder / "content", folder / "data");
        // Waits for the short prefix and leaves the full text to the next check, so a failure in
        // another task shows up as a wrong message and not as a timeout.
        ASSERT_TRUE(client.Pump([&] { return client.log().Contains("Initialization task failed"); }));
        EXPECT_TRUE(
            client.log().Contains("Initialization task failed task: "
                                  "FG.Core.Initialization.Tasks.BackendInitializationTask exception:The "
                                  "signing key of the configuration must be 32 hexadecimal digits"));
        EXPECT_FALSE(client.InMenu());
    }
    peer.Stop();
}

// The host reads how the start-up ended from the start-up, not from its lines: with the console
// off, nothing is logged and it ends the same.
TEST(ClientStartUpOutcome, TheStartUpEndsTheSameWithTheConsoleOff) {
    using State = core::StartUpOutcome::State;
    const struct {
        const char* what;
        const char* key;  // the content's signing key; null: as shipped
        State state;
        // Compared whole, so a completed start-up must leave it empty.
        std::string error;
    } cases[] = {
        {"completes", nullptr, State::Complete, ""},
        {"a task fails", "0f1e2d", State::Failed,
         "Initialization task failed task: FG.Core.Initialization.Tasks.BackendInitializationTask "
         "exception:The signing key of the configuration must be 32 hexadecimal digits"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeptKey kept;
        TempFolder folder;
        BackendPeer peer(BackendPeer::ContentOptions(std::filesystem::path(FOX_SOURCE_DIR) / "content"));
        peer.Start();
        WriteClientContent(folder / "content", peer.baseUrl());
        if (c.key)
            std::ofstream(folder.path() + "/content/Config/SigningConfig.json", std::ios::trunc)
                << R"({"AuthKey": ")" << c.key << R"("})";
        std::filesystem::create_directories(folder / "data");
        {
            HeadlessClient client(folder / "content", folder / "data");
            // Switched off before the first frame is pumped. The last check expects no lines at
            // all, so construction must not log any either.
            client.engine().console().set_logEnabled(false);
            // Held by reference and polled while the frames run; it must not be used after the
            // client's scope ends.
            const core::StartUpOutcome& outcome = client.Outcome();
            ASSERT_TRUE(client.Pump([&] { return outcome.IsComplete() || outcome.IsFailed(); }));
            EXPECT_EQ(outcome.state, c.state);
            EXPECT_EQ(outcome.error, c.error);
            EXPECT_EQ(client.log().Lines(), std::vector<std::string>{});
        }
        peer.Stop();
    }
}

// The player's game settings as the settings service keeps them, with developer mode on.
void StoreDeveloperSettings(const std::filesystem::path& data) {
    // The second argument is a callback taking a string, and here it discards what it gets.
    engine::PlayerPrefs prefs(data.string(), [](std::string) {});
    core::GameSettingsState settings;
    settings.DevEnabled = true;
    // The settings are serialized to MessagePack bytes and then to Base64, because a preference
    // holds text. The client has to find this same encoding under the same key.
    prefs.SetString(DeveloperMode::SettingsKey,
                    rt::Base64Encode(platform::MessagePackSerializer::Serialize(settings)));
    // Has to happen before the client is constructed on this folder, or it would start with
    // developer mode off.
    prefs.Save();
}

// The developer gate was a flag nothing set and the back-end took whatever it was sent.
TEST(ClientDeveloperMode, GiveAllWorksOnlyWithDeveloperModeOnBothSides) {
    const struct {
        const char* what;
        bool client;
        bool backEnd;
    } cases[] = {{"off", false, false}, {"on at the client only", true, false}, {"on at both", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        BackendPeer::Options options =
            BackendPeer::ContentOptions(std::filesystem::path(FOX_SOURCE_DIR) / "content");
        options.developerMode = c.backEnd;
        BackendPeer peer(options);
        peer.Start();
        WriteClientContent(folder / "content", peer.baseUrl());
        std::filesystem::create_directories(folder / "data");
        if (c.client) StoreDeveloperSettings(folder / "data");
        {
            HeadlessClient client(folder / "content", folder / "data");
            // The start-up's own command (the rules' test signal) is the back-end's before the test's.
            ASSERT_TRUE(client.Pump([&] { return client.InMenu() && client.Settled(); }));
            // Shows that the stored setting reached the process-wide flag, without which the rest
            // of the case would test nothing.
            EXPECT_EQ(DeveloperMode::Enabled(), c.client);
            auto rules = client.Rules();
            const std::int32_t hash = rules->GetStateControlHash();
            const std::int32_t serial = rules->CommandSerialNumber();
            const rt::Guid player = rules->PlayerId();
            // A copy of the profile before the signal, against which a refused command is
            // compared. The client has settled, so the peer already knows the player and no
            // earlier batch is still to change it.
            const rt::Bytes initial = peer.profiles().Store().Find(player)->Profile;
            // Fired as the console fires it, on the client's bus.
            client.container().Resolve<core::SignalBus>()->FireSignal(
                std::make_shared<shared::GiveAllSharedLogicSignal>());
            // With the flag off the command is stopped on the client: the serial and the state
            // hash stay put, and nothing is queued for sending.
            if (!c.client) {
                EXPECT_EQ(rules->CommandSerialNumber(), serial);
                EXPECT_EQ(rules->GetStateControlHash(), hash);
                EXPECT_TRUE(
                    client.log().Contains("CommandProcessor: developer command GiveAllSharedLogicSignal "
                                          "refused, developer mode is off"));
                // The predicate never holds, so Pump runs to its limit of 10 and a batch sent by
                // mistake has time to reach the peer.
                client.Pump([] { return false; }, 10);
                EXPECT_FALSE(client.Storage()->IsHaveAnyCommands());
                EXPECT_EQ(peer.profiles().Store().Find(player)->Profile, initial);
                continue;
            }
            // The client applies the command at once, before the back-end has answered, so these
            // hold even in the case the back-end will refuse.
            EXPECT_EQ(rules->CommandSerialNumber(), serial + 1);
            EXPECT_NE(rules->GetStateControlHash(), hash);
            auto processor = client.Processor();
            // Acceptance ends in a settled client and refusal in a blocked one; waiting for both
            // lets the checks below tell which happened.
            ASSERT_TRUE(client.Pump([&] { return client.Settled() || processor->BlockedUntilGameRestart; }));
            if (c.backEnd) {
                EXPECT_FALSE(processor->BlockedUntilGameRestart);
                // The stored profile must equal the client's serialized state, so both sides ran
                // the command to the same result.
                EXPECT_EQ(peer.profiles().Store().Find(player)->Profile, rules->SerializedState());
            } else {
                // Refused: the client drops its log, keeps the back-end's profile and stops.
                EXPECT_TRUE(processor->BlockedUntilGameRestart);
                EXPECT_TRUE(client.log().Contains("UNSUPPORTED_COMMANDS"));
                EXPECT_EQ(peer.profiles().Store().Find(player)->Profile, initial);
                EXPECT_EQ(client.Storage()->UserProfile(), initial);
            }
        }
        // The flag is static and would otherwise carry over into whatever runs next in this
        // process.
        DeveloperMode::SetEnabled(false);
        peer.Stop();
    }
}

// The written forms of a player id that would give it away.
std::vector<std::string> FullForms(const rt::Guid& id) {
    // Three forms first: the default text, the 'N' text and the Base64 of the raw bytes. The loop
    // below adds upper-case copies of the two texts, five in all. Base64 gets none, since changing
    // its case changes the bytes it stands for.
    std::vector<std::string> forms{id.ToString(), id.ToString('N'), rt::Base64Encode(id.ToByteArray())};
    for (std::string form : {id.ToString(), id.ToString('N')}) {
        // The cast to unsigned char is needed because toupper is undefined for a negative char.
        for (char& ch : form) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        forms.push_back(form);
    }
    return forms;
}

// The hash mismatch line carried both states with their UserId, and the failed request's line the
// mismatch report with them.
TEST(ClientDeviceLog, AHashMismatchRunShowsNoFullPlayerId) {
    TempFolder folder;
    BackendPeer peer(BackendPeer::ContentOptions(std::filesystem::path(FOX_SOURCE_DIR) / "content"));
    peer.Start();
    WriteClientContent(folder / "content", peer.baseUrl());
    std::filesystem::create_directories(folder / "data");
    {
        HeadlessClient client(folder / "content", folder / "data");
        ASSERT_TRUE(client.Pump([&] { return client.InMenu(); }));
        auto rules = client.Rules();
        const rt::Guid player = rules->PlayerId();
        // The back-end's copy of the player drifts from the client's: the next batch cannot agree.
        {
            // Loads the stored profile into a separate rules engine, so the running client's own
            // state is not touched.
            shared::test::InventoryTestGame drifted(shared::Serializer::Deserialize<S::UserProfile>(
                peer.profiles().Store().Find(player)->Profile));
            // The amount does not matter, only that the stored state now differs from the
            // client's.
            drifted.Send(
                std::make_shared<shared::ChangeItemCountSharedLogicSignal>(std::string("CURRENCY_SOFT"), 7));
            drifted.engine.CommandSerialNumber(0);
            // Written straight into the store, so the client gets no word of the change.
            peer.profiles().Store().SaveProfile(player, drifted.engine.SerializedState());
        }
        // An ordinary command that needs no developer mode. It is there to make the client send a
        // batch; the disagreement comes from the 7 added above.
        client.container().Resolve<core::SignalBus>()->FireSignal(
            std::make_shared<shared::SetAvatarIdSharedLogicSignal>(5));
        ASSERT_TRUE(client.Pump([&] { return client.Processor()->BlockedUntilGameRestart; }));
        EXPECT_TRUE(client.log().Contains("HASH_CHECK_FAILED"));
        // These two checks prove that both states were logged. Without them the search below could
        // pass just because the lines that might carry the id were missing.
        EXPECT_TRUE(client.log().Contains("Server state: "));
        EXPECT_TRUE(client.log().Contains("Client state: "));
        for (const std::string& line : client.log().Lines()) {
            for (const std::string& form : FullForms(player))
                EXPECT_EQ(line.find(form), std::string::npos) << line;
        }
    }
    peer.Stop();
}

}  // namespace
}  // namespace fox::peers::testing
