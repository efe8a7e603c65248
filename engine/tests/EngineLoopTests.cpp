#include "engine/tests/EngineTestSupport.h"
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

}  // namespace
}  // namespace fox::engine::testing
