#include "engine/tests/EngineTestSupport.h"
#include "engine/time/PacedClock.h"
#include "engine/time/PacedRunner.h"
#include "engine/time/RealTimeRunner.h"
#include "engine/time/SystemClock.h"

namespace fox::engine::testing {
namespace {

class EngineLoopTest : public EngineTest {};

TEST_F(EngineLoopTest, ServiceHooksRunAtTheirPointsOfTheFrame) {
    auto* r = GameObject::Create("A")->AddComponent<Recorder>();
    (void)r;
    for (auto [point, label] : {std::pair{PlayerLoopPoint::EarlyUpdate, "early"},
                                {PlayerLoopPoint::FixedUpdate, "physics"},
                                {PlayerLoopPoint::PreUpdate, "pre"},
                                {PlayerLoopPoint::Update, "animation"},
                                {PlayerLoopPoint::PostLateUpdate, "render"}}) {
        engine().AddLoopHook(point, [label = std::string(label)] { Trace().push_back(label); });
    }
    rt::Subscription failing =
        engine().AddLoopHook(PlayerLoopPoint::PreUpdate, [] { throw std::runtime_error("hook"); });
    Take();
    step().Step(0.02);
    EXPECT_EQ(Take(), (Lines{"early", "A.Start", "A.FixedUpdate", "physics", "pre", "A.Update", "animation",
                             "A.LateUpdate", "render"}));
    EXPECT_EQ(log().Count(LogType::Exception), 1u);
    EXPECT_TRUE(engine().RemoveLoopHook(failing));
    EXPECT_FALSE(engine().RemoveLoopHook(failing));
}

class Quitter : public MonoBehaviour {
    FOX_INLINE_CLASS(Quitter, "Tests.Quitter", MonoBehaviour)
public:
    int frames = 0;
    bool quitHeard = false;
    void Update() override {
        if (++frames == 3) engine()->RequestQuit();
    }
    void OnApplicationQuit() override { quitHeard = true; }
};

// An engine on the system clock with a quitter, run back to back: no sleeping in tests.
class RealTimeRunnerTest : public ::testing::Test {
protected:
    static Engine::Options RealTime() {
        Engine::Options options;
        options.consoleToSpdlog = false;
        options.clock = std::make_shared<SystemClock>();
        return options;
    }
    void SetUp() override { runner.set_targetFrameRate(0); }

    Engine engine{RealTime()};
    Ref<Quitter> handle = GameObject::Create("Q")->AddComponent<Quitter>();
    RealTimeRunner runner{engine};
};

TEST_F(RealTimeRunnerTest, RunsFramesUntilAskedToQuitThenShutsDown) {
    bool quitting = false;
    engine.quitting += [&] { quitting = handle && handle->quitHeard; };
    runner.Run();
    EXPECT_EQ(engine.time().frameCount(), 3);
    EXPECT_TRUE(quitting);  // OnApplicationQuit came first, with the objects still alive
    EXPECT_TRUE(engine.isShutDown());
    EXPECT_FALSE(handle);
}

// The app runs its start-up, then its last frames for the pending commands, on one engine.
TEST_F(RealTimeRunnerTest, RunWhileStopsWithTheEngineStillRunning) {
    runner.RunWhile([&] { return engine.time().frameCount() < 2; });
    EXPECT_EQ(engine.time().frameCount(), 2);
    runner.RunWhile([] { return true; });  // until the quitter asks, at its third frame
    EXPECT_EQ(engine.time().frameCount(), 3);
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_FALSE(engine.isShutDown());
    ASSERT_TRUE(handle);
    EXPECT_FALSE(handle->quitHeard);
}

// A run faster than real time keeps the frame step of a real-time one: every frame moves the clock by
// exactly that step, however long the frame took; the date stays the machine's. (So fast a run has no
// frame that waits.)
TEST(PacedRunnerTest, EveryFrameMovesTheClockByTheStepAndTheDateStaysTheMachines) {
    auto clock = std::make_shared<PacedClock>();
    Engine::Options options;
    options.consoleToSpdlog = false;
    options.clock = clock;
    Engine engine(options);
    PacedRunner runner(engine, *clock, 1e9, 0.025);
    std::vector<float> deltas;
    runner.RunWhile([&] {
        if (engine.time().frameCount() > 0) deltas.push_back(engine.time().deltaTime());
        return engine.time().frameCount() < 8;
    });
    EXPECT_EQ(engine.time().frameCount(), 8);
    EXPECT_DOUBLE_EQ(clock->MonotonicSeconds(), 0.2);
    EXPECT_EQ(clock->Milliseconds(), 200);
    for (float delta : deltas) EXPECT_FLOAT_EQ(delta, 0.025f);
    const std::int64_t before = SystemClock().UtcNowTicks();
    const std::int64_t date = clock->UtcNowTicks();
    EXPECT_GE(date, before);
    EXPECT_LE(date, SystemClock().UtcNowTicks());
    clock->Advance(-1);
    EXPECT_EQ(clock->Milliseconds(), 200);
}

}  // namespace
}  // namespace fox::engine::testing
