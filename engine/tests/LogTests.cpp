/*
 * Checks how log calls travel through the engine's console to the recorded entries and to
 * listeners, and how debug lines age. The console filters a message before it is recorded or
 * announced, and it has to outlast listeners that throw or log themselves. Debug lines are
 * measured against game time, so those tests step the engine and compare what is visible with what
 * is stored. One test runs with no engine at all.
 */
#include <stdexcept>

#include "engine/log/Debug.h"
#include "engine/log/DebugLines.h"
#include "engine/tests/EngineTestSupport.h"

namespace fox::engine::testing {
namespace {

class LogTest : public EngineTest {};

TEST_F(LogTest, EntriesReachSinksAndTheMessageEvent) {
    struct Seen {
        std::string text, stack;
        LogType type;
    };
    std::vector<Seen> seen;
    engine().console().logMessageReceived +=
        [&](const std::string& text, const std::string& stack, LogType type) {
            seen.push_back({text, stack, type});
        };
    GameObject* go = GameObject::Create("Ctx");
    // Three frames pass first so that the recorded frame number, checked below as 3, cannot be
    // mistaken for a default of zero.
    step().StepFrames(3);
    Debug::Log("plain");
    Debug::LogWarning("careful", go);
    Debug::LogError("broken");
    Debug::LogAssertion("assert");
    Debug::Assert(true, "not logged");
    Debug::LogException(std::runtime_error("thrown"));
    engine().console().Log(LogType::Log, "Tag", "tagged", nullptr);

    // Seven calls give six messages, because an assertion that holds logs nothing.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].type, LogType::Log);
    EXPECT_EQ(seen[1].type, LogType::Warning);
    EXPECT_EQ(seen[2].type, LogType::Error);
    EXPECT_EQ(seen[3].type, LogType::Assert);
    EXPECT_EQ(seen[4].text, "std::runtime_error: thrown");
    EXPECT_EQ(seen[4].type, LogType::Exception);
    EXPECT_EQ(seen[5].text, "Tag: tagged");
    EXPECT_EQ(log().entries()[1].contextInstanceId, go->GetInstanceID());
    EXPECT_EQ(log().entries()[1].frame, 3);
    // The query matches the exact type: the assertion and the exception are not counted as errors.
    EXPECT_EQ(log().Lines(LogType::Error), (std::vector<std::string>{"broken"}));
}

TEST_F(LogTest, FilterAndListenersThatFail) {
    LogConsole& console = engine().console();
    console.set_filterLogType(LogType::Warning);
    Debug::Log("dropped");
    Debug::LogWarning("kept");
    // Exceptions pass a filter set to Warning, while plain logs are dropped.
    Debug::LogException(std::logic_error("always"));
    EXPECT_FALSE(Debug::IsLogTypeAllowed(LogType::Log));
    EXPECT_TRUE(Debug::IsLogTypeAllowed(LogType::Error));
    EXPECT_EQ(log().Lines(), (std::vector<std::string>{"kept", "std::logic_error: always"}));
    console.set_logEnabled(false);
    Debug::LogError("off");
    // Still the two entries from before: with logging off, even an error leaves no trace.
    EXPECT_EQ(log().entries().size(), 2u);
    console.set_logEnabled(true);

    // A listener that throws or logs again does not break the console.
    int calls = 0;
    // This listener logs from inside the event, which would recurse without end if the console
    // announced every nested message. How often it is called is left open, so only a lower bound
    // is checked.
    console.logMessageReceived += [&](const std::string&, const std::string&, LogType) {
        ++calls;
        Debug::LogError("from listener");
    };
    console.logMessageReceived +=
        [](const std::string&, const std::string&, LogType) { throw std::runtime_error("x"); };
    Debug::LogError("first");
    EXPECT_GE(calls, 1);
    EXPECT_TRUE(log().Contains(LogType::Error, "Exception in a log message listener"));
}

TEST(LogWithoutEngineTest, FallsBackToSpdlog) {
    // A plain TEST has no fixture to create an engine. If one were current, the calls below would
    // not exercise the fallback.
    ASSERT_EQ(Engine::Current(), nullptr);
    EXPECT_EQ(Debug::console(), nullptr);
    EXPECT_NO_THROW(Debug::LogWarning("no engine"));
    EXPECT_EQ(Time::frameCount(), 0);
}

// A line shows for its duration of game time, a line of no duration for its own frame only; the
// engine keeps no more than its capacity, dropping the oldest.
TEST_F(LogTest, DebugLinesShowForTheirDurationOfGameTime) {
    DebugLines& lines = DebugLines::Of(engine());
    step().Step(0.05);
    Debug::DrawLine({0, 0, 0}, {0, 1, 0}, Color::green, 0.1f);
    Debug::DrawRay({1, 0, 0}, {0, 0, 2});
    auto visible = lines.Visible();
    ASSERT_EQ(visible.size(), 2u);
    EXPECT_EQ(visible[0].color, Color::green);
    // A ray takes a direction, not an end point: (1,0,0) plus (0,0,2) ends at (1,0,2).
    EXPECT_EQ(visible[1].end, Vector3(1, 0, 2));
    EXPECT_EQ(visible[1].color, Color::white);

    step().Step(0.05);
    ASSERT_EQ(lines.Visible().size(), 1u);
    EXPECT_EQ(lines.Visible()[0].color, Color::green);
    // The green line was drawn at 0.05 and lasts until 0.15. It is seen at 0.10 and gone at 0.16.
    step().Step(0.06);
    EXPECT_TRUE(lines.Visible().empty());
    // Expired lines stay stored; only Visible leaves them out.
    EXPECT_EQ(lines.Count(), 2u);

    // Slowed game time keeps a line longer.
    Time::set_timeScale(0.5f);
    Debug::DrawLine({}, {1, 0, 0}, Color::red, 0.1f);
    // At half speed three frames of 0.05 are 0.075 of game time, under the 0.1 duration. The next
    // 0.06 adds 0.03 and passes it.
    step().StepFrames(3, 0.05);
    EXPECT_EQ(lines.Visible().size(), 1u);
    step().Step(0.06);
    EXPECT_TRUE(lines.Visible().empty());

    // The loop draws one line more than fits, so the line starting at x = 0 is pushed out and x =
    // 1 becomes the oldest.
    for (std::size_t i = 0; i <= DebugLines::kCapacity; ++i)
        Debug::DrawLine({static_cast<float>(i), 0, 0}, {}, Color::white, 10);
    visible = lines.Visible();
    ASSERT_EQ(visible.size(), DebugLines::kCapacity);
    EXPECT_EQ(visible.front().start.x, 1.0f);
}

}  // namespace
}  // namespace fox::engine::testing
