/*
 * Drives the loggers, the spdlog appender and the dump files directly and reads the results back
 * from a captured console or from disk. The fixture swaps the console's environment for one with a
 * fixed time, frame number and data path, which makes lines and file names predictable. That
 * environment is global to ConsoleLog, so the fixture's destructor takes it away again. The buffer
 * and format tests at the end work without the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <spdlog/logger.h>

#include "core/logging/CompositeFormat.h"
#include "core/logging/ConfigureLogBehaviour.h"
#include "core/logging/ILoggerExtensions.h"
#include "core/logging/Log.h"
#include "core/logging/LogManager.h"
#include "core/logging/LogUtils.h"
#include "core/logging/PhotonDebugLog.h"
#include "core/logging/ScopedCaptureLog.h"
#include "core/logging/TypedLogger.h"
#include "core/logging/UnityAppender.h"
#include "core/logging/UnityLogger.h"

namespace fox::core {
namespace {

struct Foo : rt::Object {
    FOX_INLINE_CLASS(Foo, "A.B.Foo", rt::Object)
};

class FixedEnvironment final : public ILogEnvironment {
public:
    std::int64_t FrameCount() const override { return frame; }
    std::string PersistentDataPath() const override { return path; }
    std::tm LocalNow() const override {
        std::tm t{};
        // std::tm counts years from 1900 and months from 0, so these fields mean 5 March 2024,
        // 07:08:09. The dump test meets them again as 240305_070809.
        t.tm_year = 2024 - 1900;
        t.tm_mon = 2;
        t.tm_mday = 5;
        t.tm_hour = 7;
        t.tm_min = 8;
        t.tm_sec = 9;
        return t;
    }
    std::int64_t frame = 0;
    std::string path;
};

class LoggingTest : public ::testing::Test {
protected:
    LoggingTest() { ConsoleLog::SetEnvironment(environment); }
    ~LoggingTest() override { ConsoleLog::SetEnvironment(nullptr); }

    ScopedCaptureLog capture;
    // Shared with ConsoleLog, so a test can change frame or path after the environment has been
    // installed.
    std::shared_ptr<FixedEnvironment> environment = std::make_shared<FixedEnvironment>();
};

TEST_F(LoggingTest, TypedLoggerTagsWithTheFullNameOrTheGivenTag) {
    TypedLogger<Foo> typed;
    typed.LogWarning("careful");
    // The tag given here replaces the type's full name for this temporary logger alone.
    TypedLogger<Foo>("net").LogFormat(LogType::Log, "{0} of {1}", 3, "four");
    typed.LogException(std::runtime_error("broken"));
    auto entries = capture->entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].tag, "A.B.Foo");
    EXPECT_EQ(entries[0].type, LogType::Warning);
    EXPECT_EQ(entries[1].tag, "net");
    EXPECT_EQ(entries[1].message, "3 of four");
    EXPECT_EQ(entries[2].type, LogType::Exception);
    EXPECT_EQ(entries[2].tag, "");
    EXPECT_EQ(entries[2].message, "broken");
}

TEST_F(LoggingTest, UnityLoggerDropsPlainMessagesAndWritesWarningsAndErrors) {
    UnityLogger logger;
    logger.Log("quiet");
    logger.LogWarning("x");
    logger.LogError("y");
    auto entries = capture->entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].type, LogType::Warning);
    EXPECT_EQ(entries[0].message, "x");
    EXPECT_EQ(entries[1].type, LogType::Error);
    EXPECT_EQ(entries[1].message, "y");

    std::shared_ptr<ILogger> none;
    // The Conditional helpers accept a null logger.
    ILoggerExtensions::ConditionalLogError(none, "nobody listens");
    ILoggerExtensions::ConditionalLogWarning(std::make_shared<UnityLogger>(), "z");
    // The capture collects over the whole test, so the earlier "x" is still there beside "z".
    EXPECT_EQ(capture->Lines(LogType::Warning), (std::vector<std::string>{"x", "z"}));
}

TEST_F(LoggingTest, TheAppenderMapsFrameworkLevelsToConsoleKinds) {
    auto appender = std::make_shared<UnityAppender>();
    // %n is the logger's name and %v the message, so no time stamp gets into the compared lines.
    appender->set_pattern("%n|%v");
    spdlog::logger logger("Test.Matchmaker", appender);
    // An spdlog logger starts at level info; without this line the debug message would be dropped
    // before it reached the appender.
    logger.set_level(spdlog::level::trace);
    logger.debug("d");
    logger.info("i");
    logger.warn("w");
    logger.error("e");
    logger.critical("f");
    // Five levels fold into three kinds: debug and info become Log, warn becomes Warning, error
    // and critical both become Error.
    EXPECT_EQ(capture->Lines(LogType::Log),
              (std::vector<std::string>{"Test.Matchmaker|d", "Test.Matchmaker|i"}));
    EXPECT_EQ(capture->Lines(LogType::Warning), std::vector<std::string>{"Test.Matchmaker|w"});
    EXPECT_EQ(capture->Lines(LogType::Error),
              (std::vector<std::string>{"Test.Matchmaker|e", "Test.Matchmaker|f"}));
}

TEST_F(LoggingTest, LoggersMadeBeforeConfigurationReachTheConsoleOnceConfigured) {
    auto logger = LogManager::GetLogger<Foo>();
    // Lookup by type uses the type's full name, so both calls give the same logger.
    EXPECT_EQ(logger, LogManager::GetLogger("A.B.Foo"));
    EXPECT_TRUE(ConfigureLogBehaviour::Configure());
    // The return value tells whether this call did the configuring.
    EXPECT_FALSE(ConfigureLogBehaviour::Configure());
    logger->warn("StreamClosed for {}!", 4);
    auto warnings = capture->Lines(LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    // The layout puts more text around the message, so the test searches for parts and does not
    // compare the whole line.
    EXPECT_NE(warnings[0].find("StreamClosed for 4!"), std::string::npos);
    EXPECT_NE(warnings[0].find("A.B.Foo"), std::string::npos);  // the default layout names the logger
}

TEST_F(LoggingTest, FrameAndConnectionLines) {
    environment->frame = 120;
    LogUtils::FrameLog("go");
    PhotonDebugLog::Log(PhotonDebugLog::CONNECTION, "connected");
    EXPECT_EQ(capture->Lines(LogType::Log),
              (std::vector<std::string>{"120 >> go", "PhotonConnection: connected"}));
}

TEST_F(LoggingTest, DumpWritesTheBufferUnderAHeaderOrNothingWhenEmpty) {
    std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "fox_log_dump";
    // Leftovers of an earlier run would defeat the check below that an empty dump does not even
    // create the folder.
    std::filesystem::remove_all(root);
    environment->path = root.string();
    Log log("Battle");
    EXPECT_EQ(log.GetPathToLogFolder(), root.string() + "/Logs/Battle/");

    log.Dump();
    EXPECT_FALSE(std::filesystem::exists(root));

    log.Data().WriteLine("1 | 0.5 | hit");
    log.Dump();
    // The file is named after the log, followed by two-digit year, month and day, then hour,
    // minute and second.
    std::ifstream in(root / "Logs" / "Battle" / "Battle_240305_070809.txt");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "Frame      | Time       | Message\n-----------|------------|------------\n1 | 0.5 | hit\n");
    // A successful dump empties the buffer, so the next dump does not write the same lines again.
    EXPECT_TRUE(log.Data().IsEmpty());
    EXPECT_TRUE(capture->entries().empty());
    std::filesystem::remove_all(root);
}

TEST_F(LoggingTest, DumpReportsAFolderItCannotCreateAndKeepsTheBuffer) {
    std::filesystem::path blocker = std::filesystem::path(::testing::TempDir()) / "fox_log_blocker";
    std::filesystem::remove_all(blocker);
    // The temporary stream closes at the end of this statement, so a regular file occupies the
    // path before Dump tries to create folders beneath it.
    std::ofstream(blocker) << "a file where the folder should be";
    environment->path = blocker.string();
    Log log("Net");
    log.Data().Write("pending");
    log.Dump();
    auto errors = capture->Lines(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 tests for a prefix; the reason that follows it is not compared.
    EXPECT_EQ(errors[0].rfind("Can't dump log: ", 0), 0u);
    EXPECT_EQ(log.Data().GetData(), "pending");
    std::filesystem::remove_all(blocker);
}

TEST(LogDataTest, HeaderGoesInFront) {
    LogData data;
    data.Write("a");
    data.WriteLine("b");
    data.AddHeader("H");
    // Write adds no line break and WriteLine adds one after its text, giving "ab" and a newline;
    // the header goes in front with its own line break.
    EXPECT_EQ(data.GetData(), "H\nab\n");
    data.Clear();
    EXPECT_TRUE(data.IsEmpty());
}

TEST(CompositeFormatTest, PlaceholdersAlignmentAndEscapes) {
    struct Case {
        const char* format;
        std::string expected;
    };
    // Argument 0 is "Frame" and argument 1 is 2. A negative width pads on the right, so -10 adds
    // five spaces; a positive one pads on the left, so 7 adds two. Doubled braces become single
    // ones. A placeholder with no matching argument, no number or no closing brace is copied as it
    // stands, and the D2 suffix has no effect on text.
    for (const Case& c : std::vector<Case>{
             {"{0, -10}|", "Frame     |"},
             {"{0,7}|", "  Frame|"},
             {"{1} {0}", "2 Frame"},
             {"{{0}} {0}", "{0} Frame"},
             {"{5} {x} {0", "{5} {x} {0"},
             {"<b>{0:D2}</b>", "<b>Frame</b>"},
         }) {
        EXPECT_EQ(CompositeFormat::Apply(c.format, "Frame", 2), c.expected) << c.format;
    }
}

}  // namespace
}  // namespace fox::core
