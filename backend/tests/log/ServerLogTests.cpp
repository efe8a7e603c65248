/*
 * Checks the client's server log: the JSON form of its message group, the numbering of messages,
 * the queue kept in a file between runs and the collecting of engine errors. A static call such as
 * ServerLog::LogInfo leaves a ServerLog object in the running engine, whose queue the tests read
 * through run.log(). The first step starts the sending loop, which puts the stored queue before
 * the new messages. Focus loss, pause and shutdown write the queue to the file, where a later run
 * on the same folder finds it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/log/LogMessagesGroup.h"
#include "backend/log/Platform.h"
#include "backend/log/ServerLogUnityErrorsHandler.h"
#include "backend/tests/log/ServerLogTestSupport.h"
#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/settings/PlayerPrefs.h"

namespace fox::backend {
namespace {
using testing::DataFolder;
using testing::ServerLogRun;

// Tag, type and year differ from what the tests log themselves, so a restored message can be told
// from a new one.
LogMessage Stored(const std::string& text) {
    LogMessage m;
    m.Time = rt::DateTime(2023, 1, 2, 3, 4, 5, rt::DateTimeKind::Utc);
    m.Message = text;
    m.Tag = "Old";
    m.Type = LogLevel::Error;
    m.Game = "Foxglove";
    return m;
}

// Returns the texts in queue order, with the leading number that is part of each recorded text.
std::vector<std::string> Texts(const ServerLog& log) {
    std::vector<std::string> out;
    for (const LogMessage& m : log.messages().Messages) out.push_back(m.Message);
    return out;
}

TEST(ServerLogProtocol, MessagesAreJsonObjectsOfTheirMembersInOrder) {
    LogMessagesGroup group;
    LogMessage m;
    m.Time = rt::DateTime(2024, 5, 6, 7, 8, 9, rt::DateTimeKind::Utc);
    m.Message = "7 hello";
    m.Tag = "Save";
    m.Type = LogLevel::Exception;
    m.PlayerId = rt::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    // The string form is a member of its own; it is filled in here, not derived from PlayerId
    // while writing.
    m.PlayerIdString = m.PlayerId.ToString();
    m.Game = "Foxglove";
    m.BuildVersion = "1.2.3";
    m.Platform = Platform::Standalone;
    group.Messages.push_back(m);
    const std::string json = group.ToJson();
    // Comparing the whole text fixes the order of the members, the seven digits of the second's
    // fraction and enums written as numbers: both Exception and Standalone appear as 3.
    EXPECT_EQ(
        json,
        R"({"Messages":[{"Time":"2024-05-06T07:08:09.0000000Z","Message":"7 hello","Tag":"Save","Type":3,)"
        R"("PlayerId":"0f8fad5b-d9cb-469f-a165-70867728950e","PlayerIdString":"0f8fad5b-d9cb-469f-a165-70867728950e",)"
        R"("Game":"Foxglove","BuildVersion":"1.2.3","Platform":3}]})");

    const LogMessagesGroup back = LogMessagesGroup::FromJson(json);
    ASSERT_EQ(back.Messages.size(), 1u);
    // Writing the parsed group again must give the same text, so no member is lost or changed on
    // the way.
    EXPECT_EQ(back.ToJson(), json);
    EXPECT_EQ(back.Messages[0].Time, m.Time);
    EXPECT_EQ(back.Messages[0].PlayerId, m.PlayerId);
}

TEST(ServerLogProtocol, TextsThatAreNoGroupAreRefused) {
    // The faults go from the outside in: no JSON at all, a wrong outer type, a wrong list, a wrong
    // element, then members with bad values. 4294967296 is 2 to the power of 32 and would turn
    // into 0 if cut to 32 bits, so it has to be refused, not shortened.
    const char* bad[] = {
        "",
        "not json",
        "[]",
        R"({"Messages":{}})",
        R"({"Messages":[1]})",
        R"({"Messages":[{"Type":"x"}]})",
        R"({"Messages":[{"Type":4294967296}]})",
        R"({"Messages":[{"Time":"yesterday"}]})",
        R"({"Messages":[{"PlayerId":"nope"}]})",
        R"({"Messages":[{"Tag":[[[[[[[[[[[[1]]]]]]]]]]]]}]})",
    };
    for (const char* text : bad) EXPECT_THROW(LogMessagesGroup::FromJson(text), std::runtime_error) << text;
    // A null list counts as an empty one, while an object in the same place is refused above.
    EXPECT_TRUE(LogMessagesGroup::FromJson(R"({"Messages":null})").Messages.empty());
}

TEST(ServerLogProtocol, RunningPlatformMapsToTheServersKinds) {
    struct Case {
        engine::RuntimePlatform platform;
        bool editor;
        Platform expected;
    };
    // The editor flag outranks the platform: WindowsPlayer with the flag set gives Editor. Desktop
    // players share Standalone, and platforms without a kind of their own fall to Other.
    const Case cases[] = {
        {engine::RuntimePlatform::Android, false, Platform::Android},
        {engine::RuntimePlatform::IPhonePlayer, false, Platform::iOS},
        {engine::RuntimePlatform::LinuxEditor, true, Platform::Editor},
        {engine::RuntimePlatform::WindowsPlayer, true, Platform::Editor},
        {engine::RuntimePlatform::OSXPlayer, false, Platform::Standalone},
        {engine::RuntimePlatform::LinuxPlayer, false, Platform::Standalone},
        {engine::RuntimePlatform::WebGLPlayer, false, Platform::Other},
        {engine::RuntimePlatform::Switch, false, Platform::Other},
    };
    engine::Application app;
    for (const Case& c : cases) {
        // Both values are set for each case, since one Application serves them all and would keep
        // the last flag.
        app.SetPlatform(c.platform);
        app.SetIsEditor(c.editor);
        EXPECT_EQ(PlatformOf(app), c.expected) << engine::ToString(c.platform);
    }
}

TEST(ServerLog, RecordsNumberedMessagesWithTheClientsFacts) {
    DataFolder folder;
    ServerLogRun run(folder, {});
    run.engine->application().SetVersion("2.5.1");
    ServerLog::LogInfo("SaveSystem", "first");
    // Moves the provided time from 07:08:09 to 07:08:12, so the second message shows that the time
    // is taken at the call.
    run.time->now = run.time->now.AddSeconds(3);
    ServerLog::LogException("Storage", "second");

    ServerLog* log = run.log();
    ASSERT_NE(log, nullptr);
    ASSERT_EQ(Texts(*log), (std::vector<std::string>{"1 first", "2 second"}));
    const LogMessage& m = log->messages().Messages[1];
    EXPECT_EQ(m.Time, run.time->now);
    EXPECT_EQ(m.Tag, "Storage");
    EXPECT_EQ(m.Type, LogLevel::Exception);
    EXPECT_EQ(m.PlayerId, run.player->id);
    EXPECT_EQ(m.PlayerIdString, "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(m.Game, "Foxglove");
    EXPECT_EQ(m.BuildVersion, "2.5.1");
    EXPECT_EQ(m.Platform, Platform::Standalone);
    // The last number used is kept in the player prefs; two messages leave it at 2.
    EXPECT_EQ(run.engine->playerPrefs().GetInt(ServerLog::kMessageNumberKey), 2);
    // The echo carries the text without its number, and even an exception is echoed as a plain log
    // line, not as an error.
    EXPECT_EQ(run.console->Lines(engine::LogType::Log),
              (std::vector<std::string>{"ServerLog: SaveSystem first", "ServerLog: Storage second"}));
    // Both calls went to one object; a second one would have a queue of its own.
    EXPECT_EQ(engine::Object::FindObjectsOfType<ServerLog>().size(), 1u);
}

TEST(ServerLog, AnUnsetGameNameIsReportedButLogged) {
    DataFolder folder;
    ServerLogRun::Setup setup;
    setup.gameName = "Undefined";
    ServerLogRun run(folder, setup);
    // The missing name brings only a hint on the console; the message is queued all the same.
    ServerLog::LogDebug("Tag", "text");
    EXPECT_TRUE(run.console->Contains(engine::LogType::Log,
                                      "Please set ServerLogClient.GameName to appropriate value"));
    ASSERT_NE(run.log(), nullptr);
    EXPECT_EQ(run.log()->messages().Messages.at(0).Type, LogLevel::Debug);
}

TEST(ServerLog, MissingPartsOrDisabledLoggingDropMessages) {
    struct Case {
        const char* name;
        ServerLogRun::Setup setup;
        const char* consoleLine;  // empty: none expected
    };
    ServerLogRun::Setup noConfig;
    noConfig.config = false;
    ServerLogRun::Setup noTime;
    noTime.time = false;
    ServerLogRun::Setup noPlayer;
    noPlayer.player = false;
    ServerLogRun::Setup disabled;
    disabled.enabled = false;
    const Case cases[] = {
        {"no config", noConfig, "Config is null! ServerLogClient will not work"},
        {"no time", noTime,
         "ITimeProvider is null! ServerLogClient will not work. You can register it in container: "
         "container.RegisterCustom<ITimeProvider>(() => container.Resolve<SharedTime>());"},
        {"no player", noPlayer,
         "IPlayerIdProvider is null!  ServerLogClient will not work. You can register it in container: "
         "container.RegisterCustom<IPlayerIdProvider>(() => container.Resolve<RequestQueue>());"},
        {"disabled", disabled, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder folder;
        ServerLogRun run(folder, c.setup);
        // Two messages and 5 seconds in steps of 0.25 give the problem many chances to be
        // reported, yet the exact comparison below allows one line for the whole run.
        ServerLog::LogError("Tag", "lost");
        ServerLog::LogError("Tag", "lost too");
        run.step->RunFor(5.0, 0.25);
        ASSERT_NE(run.log(), nullptr);
        EXPECT_TRUE(run.log()->messages().Messages.empty());
        EXPECT_FALSE(run.log()->requestInFlight());
        EXPECT_FALSE(run.console->Contains("ServerLog: "));
        // A dropped message uses up no number, so the key is not even created.
        EXPECT_FALSE(run.engine->playerPrefs().HasKey(ServerLog::kMessageNumberKey));
        const std::vector<std::string> lines = run.console->Lines(engine::LogType::Log);
        // Tests the first character: an empty text means the console has to stay silent, as it
        // does when logging is switched off.
        if (*c.consoleLine) {
            EXPECT_EQ(lines, std::vector<std::string>{c.consoleLine});
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
}

TEST(ServerLog, TheStoredQueueGoesBeforeThisRunsMessages) {
    DataFolder folder;
    LogMessagesGroup stored;
    stored.Messages = {Stored("1 old"), Stored("2 older")};
    folder.Write(stored.ToJson());
    ServerLogRun run(folder, {});
    ServerLog::LogInfo("Tag", "new");
    ASSERT_NE(run.log(), nullptr);
    // Until the first step the file has not been read. The new message gets number 1 although the
    // file holds 1 and 2: numbering follows the player prefs, not the queue.
    EXPECT_EQ(Texts(*run.log()), std::vector<std::string>{"1 new"});
    run.step->Step(0.25);  // the sending loop starts and restores
    EXPECT_EQ(Texts(*run.log()), (std::vector<std::string>{"1 old", "2 older", "1 new"}));
    // A restored message keeps its own tag and type and is not stamped again.
    EXPECT_EQ(run.log()->messages().Messages[0].Tag, "Old");
    EXPECT_EQ(run.log()->messages().Messages[0].Type, LogLevel::Error);
}

TEST(ServerLog, ABrokenOrOversizedStoredQueueIsNotRestored) {
    struct Case {
        const char* name;
        std::string text;
        bool deleted;
    };
    LogMessagesGroup one;
    one.Messages = {Stored("1 old")};
    const std::string valid = one.ToJson();
    // Unreadable files stay on disk, while one over the size limit is deleted. The last text has
    // valid.size() + (kMaxStoredBytes - valid.size() + 1) bytes, one more than the limit. Trailing
    // spaces leave the JSON valid, so its size alone can be the reason for refusing it.
    const Case cases[] = {
        {"garbage", "\x01\x02 not json", false},
        {"cut short", valid.substr(0, valid.size() / 2), false},
        {"deep", std::string(5000, '[') + std::string(5000, ']'), false},
        {"over the limit", valid + std::string(ServerLog::kMaxStoredBytes - valid.size() + 1, ' '), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder folder;
        folder.Write(c.text);
        ServerLogRun run(folder, {});
        ServerLog::LogInfo("Tag", "new");
        run.step->Step(0.25);
        // A refused file must not disturb the run: the new message is still queued, with number 1.
        EXPECT_EQ(Texts(*run.log()), std::vector<std::string>{"1 new"});
        EXPECT_EQ(run.console->Contains("Server log is too big. Destroying server log"), c.deleted);
        EXPECT_EQ(std::filesystem::exists(folder.logFile()), !c.deleted);
    }
    // Exactly at the limit it is still read.
    DataFolder folder;
    // One space fewer than in the case above, which makes exactly kMaxStoredBytes.
    folder.Write(valid + std::string(ServerLog::kMaxStoredBytes - valid.size(), ' '));
    ServerLogRun run(folder, {});
    ServerLog::LogInfo("Tag", "new");
    run.step->Step(0.25);
    EXPECT_EQ(Texts(*run.log()), (std::vector<std::string>{"1 old", "1 new"}));
}

TEST(ServerLog, TheQueueIsStoredOnFocusLossPauseAndQuit) {
    DataFolder folder;
    ServerLogRun run(folder, {});
    ServerLog::LogInfo("Tag", "one");
    run.step->Step(0.25);
    // Queueing a message and starting the sending loop do not write the file; that takes one of
    // the three events below.
    ASSERT_FALSE(std::filesystem::exists(folder.logFile()));
    // Opens the file again on each call, so it sees what the last event wrote.
    auto storedTexts = [&] {
        std::ifstream in(folder.logFile(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> out;
        for (const LogMessage& m : LogMessagesGroup::FromJson(text).Messages) out.push_back(m.Message);
        return out;
    };
    run.engine->SetApplicationFocus(false);
    EXPECT_EQ(storedTexts(), std::vector<std::string>{"1 one"});
    ServerLog::LogInfo("Tag", "two");
    run.engine->SetApplicationPaused(true);
    // Each event writes the whole queue, not just what was added since the last one.
    EXPECT_EQ(storedTexts(), (std::vector<std::string>{"1 one", "2 two"}));
    ServerLog::LogInfo("Tag", "three");
    // Shut down explicitly, so that the file can be checked while the folder still exists.
    run.engine->Shutdown();
    EXPECT_EQ(storedTexts(), (std::vector<std::string>{"1 one", "2 two", "3 three"}));
}

TEST(ServerLog, AStoredQueueOutlivesARunThatCouldNotReadIt) {
    DataFolder folder;
    LogMessagesGroup stored;
    stored.Messages = {Stored("1 old")};
    folder.Write(stored.ToJson());
    {
        ServerLogRun::Setup setup;
        setup.player = false;  // the player id comes too late for this run
        ServerLogRun run(folder, setup);
        ServerLog::LogInfo("Tag", "dropped");
        // Focus is lost before the first step and the pause comes after it. On neither side may
        // this run, whose own queue is empty, write over the file.
        run.engine->SetApplicationFocus(false);
        run.step->Step(0.25);
        run.engine->SetApplicationPaused(true);
    }
    {
        ServerLogRun run(folder, {});
        // This run has a message to store before it has read the file. Writing only its own queue
        // here would lose "1 old"; the expected result holds both, the old one first.
        ServerLog::LogInfo("Tag", "new");
        run.engine->SetApplicationFocus(false);  // before the sending loop has read the file
        run.step->Step(0.25);
        EXPECT_EQ(Texts(*run.log()), (std::vector<std::string>{"1 old", "1 new"}));
    }
}

TEST(ServerLog, TheBackendLogSinkFeedsTheClientOnceInstalled) {
    DataFolder folder;
    ServerLogRun run(folder, {});
    // From here on ServerLogSink passes its messages to ServerLog, which numbers them like direct
    // calls. The sink is static; the run's destructor takes it out again.
    ServerLog::InstallSink();
    ServerLogSink::LogError("SaveSystem", "broken");
    ServerLogSink::LogInfo("SaveSystem", "fine");
    ASSERT_NE(run.log(), nullptr);
    EXPECT_EQ(Texts(*run.log()), (std::vector<std::string>{"1 broken", "2 fine"}));
    EXPECT_EQ(run.log()->messages().Messages[0].Type, LogLevel::Error);
    // The level stays Error in the queue, but the console gets only a plain line, so a logged
    // error does not show up as an engine error.
    EXPECT_EQ(run.console->Lines(engine::LogType::Error).size(), 0u);
    EXPECT_TRUE(run.console->Contains(engine::LogType::Log, "ServerLog: SaveSystem broken"));
}

TEST(ServerLogUnityErrorsHandler, ComesWithTheLogWhenAskedAndCollectsErrorsAndExceptions) {
    {
        DataFolder folder;
        // The default setup does not ask for engine errors, so the log comes without the handler.
        ServerLogRun run(folder, {});
        ServerLog::LogInfo("Tag", "x");
        EXPECT_EQ(engine::Object::FindObjectOfType<ServerLogUnityErrorsHandler>(), nullptr);
    }
    DataFolder folder;
    ServerLogRun::Setup setup;
    setup.collectErrors = true;
    setup.enabled = false;  // the handler does not depend on it
    setup.editor = true;    // collected, never sent
    ServerLogRun run(folder, setup);
    // This first message brings the handler along with the log, even though logging itself is
    // disabled.
    ServerLog::LogInfo("Tag", "x");
    auto* handler = engine::Object::FindObjectOfType<ServerLogUnityErrorsHandler>();
    ASSERT_NE(handler, nullptr);
    // The handler has to be started before the errors below are raised, or it would miss them.
    run.step->Step(0.25);  // started
    engine::Debug::LogWarning("careful");
    engine::Debug::LogError("bad");
    // The same text twice must give two entries: repeated errors are not merged.
    engine::Debug::LogError("bad");
    engine::Debug::LogException(std::runtime_error("thrown"));
    engine::Debug::Log("plain");
    run.step->RunFor(3.0, 0.25);
    EXPECT_EQ(handler->pending().Game, "Foxglove");
    // Five lines were logged, but the warning and the plain one are left out. The three errors are
    // still pending after 3 seconds of steps.
    ASSERT_EQ(handler->pending().Errors.size(), 3u);
    EXPECT_EQ(handler->pending().Errors[0], "bad");
    EXPECT_EQ(handler->pending().Errors[1], "bad");
    // Only a part is searched for, as the entry may hold more than the exception's own text.
    EXPECT_NE(handler->pending().Errors[2].find("thrown"), std::string::npos);
}

}  // namespace
}  // namespace fox::backend
