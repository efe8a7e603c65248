/*
 * A music service is stepped through simulated frames to check when each part starts, fades and
 * gives way to the next. A request made while nothing plays starts at once; otherwise the new part
 * is scheduled on the other of two sources, at the end of the playing part's group of bars, and
 * the old one fades out just before. Requests made during such a switch wait in a queue. Start
 * times come from a play log and are compared on the unscaled clock. The last test puts the
 * service that turns scene changes and signals into requests in front of it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/di/Container.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/CoroutineExecutor.h"
#include "core/scenes/StartLoadSceneSignal.h"
#include "core/settings/SettingsGameService.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/state/StartTimeDefinedSignal.h"
#include "services/audio/AudioSourcesHolder.h"
#include "services/audio/music/MatchmakingMusicChangeTask.h"
#include "services/audio/music/MusicAudioService.h"
#include "services/audio/music/MusicPartsAudioService.h"
#include "services/tests/audio/AudioTestSupport.h"

namespace fox::services::audio {
namespace {

using core::MusicPartData;

// The name also forms the clip's path, so it must match a clip in the content's Audio/Music
// folder. The curve runs from full volume at 0 to silence at 1.
MusicPartData Part(const std::string& name, int bpm, int quads = 1, bool loop = true) {
    MusicPartData part;
    part.Name = name;
    part.Bpm = bpm;
    part.QuadWaitCount = quads;
    part.Loop = loop;
    part.Clip.Path = "Audio/Music/" + name;
    part.SmoothStopCurve = engine::AnimationCurve({{0, 1}, {1, 0}});
    return part;
}

// The music service on the content's clips, two music sources and a routine runner, stepped in
// frames of 50 ms.
class MusicTest : public testing::AudioTest {
protected:
    static constexpr double kFrame = 0.05;

    // The sources, settings and routine runner are all in place before the music service loads.
    // The play log's writer is set before a test asks for music, so the first start is recorded
    // too.
    MusicTest() {
        engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
        auto* holderObject = engine::GameObject::Create("AudioSources");
        auto* holder = holderObject->AddComponent<AudioSourcesHolder>();
        // Two sources are needed because the new part is scheduled while the old one still plays.
        // The order of adding sets the index, so Source(0) is the one the log calls Music_0.
        for (int i = 0; i < 2; ++i) {
            auto* go = engine::GameObject::Create("Music_" + std::to_string(i), holderObject->transform());
            auto* source = go->AddComponent<engine::AudioSource>();
            source->playOnAwake = false;
            holder->_MusicSource.emplace_back(source);
        }
        auto* runner = engine::GameObject::Create("Routines")->AddComponent<core::CoroutineExecutor>();
        settings->Load();
        music->_SettingsGameService = settings;
        music->_AudioSourceHolder = core::ShareEngineObject<core::IDataProvider<AudioSourcesHolder>>(holder);
        music->_CoroutineExecutor = core::ShareEngineObject<core::ICoroutineExecutor>(runner);
        music->Load();
        engine::AudioPlayLog::Of(engine()).SetWriter([this](const auto& e) { plays_.push_back(e); });
        step().Step(kFrame);
    }

    engine::AudioSource& Source(std::size_t i) { return *music->Source(i); }
    void Frames(int n) { step().StepFrames(n, kFrame); }
    // Read as each frame ends: an entry read later names the clip its source holds by then.
    const std::vector<engine::AudioPlayLog::Entry>& Plays() {
        // Flushing hands over entries not yet written, so a start scheduled in the current frame
        // can be checked without stepping.
        engine::AudioPlayLog::Of(engine()).Flush();
        return plays_;
    }
    // Plays a part on the first source, `position` seconds into it.
    void PlayAt(const MusicPartData& part, float position) {
        // Works only while nothing plays, when the part starts at once on source 0. The position
        // is set afterwards, on the clip that has just started.
        music->AddToQueueMusicPart(part);
        Source(0).set_time(position);
    }

    std::shared_ptr<core::SettingsGameService> settings = std::make_shared<core::SettingsGameService>();
    std::shared_ptr<MusicAudioService> music = std::make_shared<MusicAudioService>();

private:
    std::vector<engine::AudioPlayLog::Entry> plays_;
};

TEST(MusicDelay, RunsToTheEndOfTheCurrentGroupOfBars) {
    struct Case {
        int bpm;
        int quads;
        float position;
        float delay;
    };
    // A bar is four beats, so at 120 bpm it lasts 2 s. One bar at 3.1 s waits until 4 s, which is
    // 0.9 s; groups of two bars at 1.0 s also wait until 4 s, which is 3.0 s. At 60 bpm three bars
    // last 12 s, so 13 s waits until 24 s. A position exactly on a boundary waits a whole group,
    // not zero: 4.0 s gives 4.0 s.
    for (const Case& c : {Case{120, 1, 3.1f, 0.9f}, Case{120, 2, 3.1f, 0.9f}, Case{120, 2, 1.0f, 3.0f},
                          Case{120, 1, 0.0f, 2.0f}, Case{60, 3, 13.0f, 11.0f}, Case{120, 2, 4.0f, 4.0f}}) {
        EXPECT_NEAR(MusicAudioService::DelayToGroupBoundary(Part("MainTheme", c.bpm, c.quads), c.position),
                    c.delay, 1e-4f)
            << c.bpm << " bpm, " << c.quads << " bars, at " << c.position;
    }
    // Half a beat: 60 / 120 / 2 = 0.25 s.
    EXPECT_FLOAT_EQ(MusicAudioService::FadeTime(Part("MainTheme", 120)), 0.25f);
}

TEST_F(MusicTest, ARequestWhileNothingPlaysStartsAtOnceWithoutFade) {
    const double now = engine::Time::unscaledTimeAsDouble();
    music->AddToQueueMusicPart(Part("MainTheme", 120));
    EXPECT_TRUE(Source(0).isPlaying());
    EXPECT_EQ(Source(0).clip->name(), "MainTheme");
    EXPECT_TRUE(Source(0).loop);
    EXPECT_FALSE(music->TransitionInProgress());
    EXPECT_EQ(music->CurrentMusicPart()->Name, "MainTheme");
    // The volume is read after some frames have run, so a fade-in would show as a value below one.
    Frames(2);
    EXPECT_FLOAT_EQ(Source(0).volume, 1.0f);
    const auto plays = Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_NEAR(plays[0].time, now, 1e-6);
    EXPECT_EQ(plays[0].source, "Music_0");
}

TEST_F(MusicTest, ASwitchStartsTheNewPartOnTheBarAndFadesTheOldOneOverHalfABeat) {
    PlayAt(Part("MainTheme", 120), 3.1f);
    const double now = engine::Time::unscaledTimeAsDouble();
    // The wait follows the bars of the playing part: 120 bpm at 3.1 s gives 0.9 s. Counting with
    // the new part's 100 bpm, a bar of 2.4 s, would give 1.7 s. The new part is reported as
    // current straight away, although its source is still waiting.
    music->AddToQueueMusicPart(Part("Matchmaking", 100));
    EXPECT_TRUE(music->TransitionInProgress());
    EXPECT_EQ(music->CurrentMusicPart()->Name, "Matchmaking");
    const auto plays = Plays();
    // The log already holds the second start with its future time, before a frame has been
    // stepped.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].source, "Music_1");
    EXPECT_EQ(plays[1].clip, "Matchmaking");
    EXPECT_NEAR(plays[1].time, now + 0.9, 1e-4);

    Frames(12);  // 0.6 s: still at full volume, the new part not begun
    EXPECT_FLOAT_EQ(Source(0).volume, 1.0f);
    EXPECT_FLOAT_EQ(Source(1).time(), 0.0f);
    // The fade takes 0.25 s and ends at 0.9 s, so it begins at 0.65 s; at 0.75 s it is 40 percent
    // through.
    Frames(3);  // 0.75 s: fading
    EXPECT_LT(Source(0).volume, 1.0f);
    EXPECT_GT(Source(0).volume, 0.0f);
    EXPECT_TRUE(Source(0).isPlaying());
    Frames(4);  // the frame after 0.9 s: the old part has stopped, the new one plays
    EXPECT_FALSE(Source(0).isPlaying());
    EXPECT_GT(Source(1).time(), 0.0f);
    EXPECT_FLOAT_EQ(Source(0).volume, 1.0f) << "the source's own volume comes back";
    EXPECT_TRUE(Source(1).isPlaying());
    EXPECT_FALSE(music->TransitionInProgress());
    EXPECT_EQ(music->CurrentMusicSourceIndex(), 1u);
}

TEST_F(MusicTest, ASlowedGameStillFadesTheOldPartOnTheMusicsClock) {
    PlayAt(Part("MainTheme", 120), 3.1f);
    engine::Time::set_timeScale(0.01f);
    music->AddToQueueMusicPart(Part("Matchmaking", 100));
    // These 19 frames are 0.95 s of real time but under 0.01 s of scaled time, so a fade driven by
    // the scaled clock would not be over yet.
    Frames(19);
    engine::Time::set_timeScale(1.0f);
    EXPECT_FALSE(Source(0).isPlaying());
    EXPECT_TRUE(Source(1).isPlaying());
    EXPECT_FALSE(music->TransitionInProgress());
}

TEST_F(MusicTest, RequestsDuringASwitchAreServedInTurnEachOnTheBarsOfTheOneBefore) {
    PlayAt(Part("MainTheme", 120), 3.1f);
    const double start = engine::Time::unscaledTimeAsDouble();
    music->AddToQueueMusicPart(Part("Matchmaking", 120));
    music->AddToQueueMusicPart(Part("MatchmakingEnd", 120));
    music->AddToQueueMusicPart(Part("EndGame", 60));
    // The first request is already being switched to and is not counted; the other two wait.
    EXPECT_EQ(music->QueuedParts(), 2u);
    step().RunFor(8.0, kFrame);
    const auto plays = Plays();
    ASSERT_EQ(plays.size(), 4u);
    EXPECT_EQ(plays[1].clip, "Matchmaking");
    EXPECT_EQ(plays[2].clip, "MatchmakingEnd");
    EXPECT_EQ(plays[3].clip, "EndGame");
    EXPECT_EQ(plays[1].source, "Music_1");
    EXPECT_EQ(plays[2].source, "Music_0");
    EXPECT_EQ(plays[3].source, "Music_1");
    EXPECT_NEAR(plays[1].time, start + 0.9, 1e-4);
    // The second switch starts once the first fade ends, aligned to the first requested part: a bar
    // of 2 s from its start, less the frame it began late.
    EXPECT_NEAR(plays[2].time, start + 0.9 + 2.0, kFrame + 1e-4);
    // Measured on the bars of MatchmakingEnd, 2 s at 120 bpm, and not on EndGame's own 4 s at 60
    // bpm.
    EXPECT_NEAR(plays[3].time, plays[2].time + 2.0, kFrame + 1e-4);
    EXPECT_EQ(music->QueuedParts(), 0u);
    EXPECT_EQ(music->CurrentMusicPart()->Name, "EndGame");
}

TEST_F(MusicTest, AnEndedPartThatDoesNotLoopLetsTheNextStartAtOnceOnTheSameSource) {
    music->AddToQueueMusicPart(Part("EndGame", 120, 1, false));  // 8 s
    step().RunFor(8.5, kFrame);
    ASSERT_FALSE(Source(0).isPlaying());
    const double now = engine::Time::unscaledTimeAsDouble();
    // The source has fallen silent, so there is no bar to wait for and nothing to fade; the part
    // starts on source 0 again instead of moving to the other one.
    music->AddToQueueMusicPart(Part("EndGame", 100, 1, false));
    EXPECT_FALSE(music->TransitionInProgress());
    EXPECT_TRUE(Source(0).isPlaying());
    EXPECT_EQ(Source(0).clip->name(), "EndGame");
    EXPECT_EQ(music->CurrentMusicSourceIndex(), 0u);
    EXPECT_NEAR(Plays().back().time, now, 1e-6);
}

TEST_F(MusicTest, ThePartsServiceAsksForThePartOfEachSceneAndSignal) {
    auto bus = std::make_shared<core::SignalBus>();
    auto parts = std::make_shared<MusicPartsAudioService>();
    parts->_MusicAudioService = music;
    parts->_SignalBus = bus;
    parts->_SettingsGameService = settings;
    parts->Load();
    ASSERT_EQ(parts->MusicParts().size(), 1u);
    EXPECT_FALSE(parts->MusicParts()[0]->Condition(core::SceneType::Matchmaking));

    bus->FireSignal(core::StartLoadSceneSignal{core::SceneType::Matchmaking});
    // The one scene rule does not hold for Matchmaking, so loading that scene asks for nothing;
    // the part is requested by the task further down.
    EXPECT_FALSE(music->CurrentMusicPart());
    bus->FireSignal(core::StartLoadSceneSignal{core::SceneType::Menu});
    ASSERT_TRUE(music->CurrentMusicPart());
    EXPECT_EQ(music->CurrentMusicPart()->Name, "MainTheme");

    // What the matchmaking step asks for; a name the settings lack asks for nothing.
    MatchmakingMusicChangeTask task;
    core::Container container;
    // The task gets the same bus the parts service listens on, which is how its request arrives
    // there.
    container.RegisterInstance(bus);
    container.BuildUp(task);
    bool completed = false;
    auto done = task.OnComplete.Subscribe([&](core::Task&) { completed = true; });
    task.Run();
    EXPECT_TRUE(completed);
    EXPECT_EQ(music->CurrentMusicPart()->Name, "Matchmaking");
    // The switch to Matchmaking is still under way, so a known name would have raised the queue to
    // one; staying at zero shows that the request was dropped.
    bus->FireSignal(PlayMusicPartSignal{"NoSuchPart"});
    EXPECT_EQ(music->QueuedParts(), 0u);
    // No frame has run since that switch began, so both of these requests are queued. The clip
    // list below shows what they ask for: MatchmakingEnd, then EndGame.
    bus->FireSignal(std::make_shared<matchnet::StartTimeDefinedSignal>(1000));
    bus->FireSignal(matchnet::protocol::EndGameSignal{});
    EXPECT_EQ(music->QueuedParts(), 2u);
    // Long enough for the running switch and both queued ones. Each clip may appear once only, so
    // a looping part must not be logged again when it repeats.
    step().RunFor(60.0, kFrame);
    std::vector<std::string> clips;
    for (const auto& play : Plays()) clips.push_back(play.clip);
    EXPECT_EQ(clips, (std::vector<std::string>{"MainTheme", "Matchmaking", "MatchmakingEnd", "EndGame"}));
    parts->UnloadService();
}

}  // namespace
}  // namespace fox::services::audio
