/*
 * Checks audio by its bookkeeping of time and not by its sound: a source's position and playing
 * state, the log of starts, and a mixer's blend between snapshots. Each test sets up objects,
 * moves the clock with step() and compares the result with a position or level worked out from the
 * seconds passed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/time/Time.h"

namespace fox::engine {
namespace {

using testing::EngineTest;

class AudioSourceTest : public EngineTest {
protected:
    AudioSource* MakeSource(float length) {
        auto* go = GameObject::Create("Speaker");
        auto* source = go->AddComponent<AudioSource>();
        // The clip comes after the component, so a source from here is silent until a test starts
        // it.
        source->clip = AudioClip::Create("tone", length);
        return source;
    }
};

TEST_F(AudioSourceTest, PlaybackRunsOnTheUnscaledClockAtItsPitchAndEndsWithTheClipUnlessItLoops) {
    AudioSource* source = MakeSource(2.0f);
    EXPECT_FALSE(source->isPlaying());  // added after its object woke: no play on awake without a clip then
    source->set_pitch(2.0f);
    source->Play();
    Time::set_timeScale(0.0f);
    // At pitch 2, half a second plays 1.0 s of the clip, and a time scale of 0 does not hold it
    // back.
    step().RunFor(0.5, 0.05);
    EXPECT_NEAR(source->time(), 1.0f, 1e-3f);
    EXPECT_TRUE(source->isPlaying());
    // 1.05 s in all at double speed is 2.1 s, past the clip's 2 s.
    step().RunFor(0.55, 0.05);
    EXPECT_FALSE(source->isPlaying());
    Time::set_timeScale(1.0f);

    source->loop = true;
    source->set_pitch(1.0f);
    source->Play();
    step().RunFor(2.5, 0.05);
    EXPECT_TRUE(source->isPlaying());
    // 2.5 s into a looping clip of 2 s is 0.5 s into its second round.
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    // A position set before a start is where it starts; a delayed start plays nothing until its time.
    source->loop = false;
    source->set_time(1.5f);
    source->PlayDelayed(1.0f);
    step().RunFor(0.5, 0.05);
    EXPECT_FLOAT_EQ(source->time(), 1.5f);
    step().RunFor(0.8, 0.05);
    // 1.3 s have passed and the delay took 1.0 of them: 1.5 + 0.3 = 1.8.
    EXPECT_NEAR(source->time(), 1.8f, 1e-3f);
}

TEST_F(AudioSourceTest, EveryStartIsLoggedWithItsGroupAndPlaceAndASourceWithoutAClipPlaysNothing) {
    auto* mixer = ScriptableObject::CreateInstance<AudioMixer>();
    mixer->AddGroup("Master");
    mixer->AddGroup("Master/SFX");
    AudioSource* source = MakeSource(1.0f);
    source->gameObject()->transform()->set_position(Vector3(1, 2, 3));
    source->spatialBlend = 1.0f;
    source->Play();
    source->outputAudioMixerGroup = mixer->FindMatchingGroups("SFX").front();  // routed in the same frame
    auto* silent = GameObject::Create("Silent")->AddComponent<AudioSource>();
    silent->Play();
    EXPECT_FALSE(silent->isPlaying());
    step().Step();
    const auto entries = AudioPlayLog::Of(engine()).Entries();
    // The source without a clip leaves no entry.
    ASSERT_EQ(entries.size(), 1u);
    const std::string line = AudioPlayLog::FormatLine(entries[0]);
    // The group was set after Play and is still in the line, so it is not fixed at the moment of
    // the call. The start of the line is left out of the comparison.
    EXPECT_TRUE(line.ends_with(" Speaker tone SFX 3D 1.000 2.000 3.000")) << line;
    EXPECT_EQ(mixer->FindMatchingGroups("").size(), 2u);
}

TEST_F(AudioSourceTest, AMixerStartsAtItsFirstSnapshotAndBlendsTowardsTheNextOverTheTransition) {
    auto* mixer = ScriptableObject::CreateInstance<AudioMixer>();
    mixer->AddExposedParameter("Music", 0.0f);
    mixer->AddSnapshot({"Default", {{"Music", 0.0f}}});
    mixer->AddSnapshot({"Quiet", {{"Music", -40.0f}}});
    EXPECT_EQ(mixer->currentSnapshot(), "Default");
    EXPECT_FLOAT_EQ(mixer->SnapshotWeight(), 1.0f);
    mixer->TransitionToSnapshot(*mixer->FindSnapshot("Quiet"), 2.0f);
    step().RunFor(0.5, 0.05);
    float music = 0;
    ASSERT_TRUE(mixer->GetFloat("Music", music));
    // 0.5 s of a 2 s transition is a quarter of the way from 0 to -40.
    EXPECT_NEAR(music, -10.0f, 0.01f);
    step().RunFor(2.0, 0.05);
    ASSERT_TRUE(mixer->GetFloat("Music", music));
    // The blend stops at its target once the 2 s are over.
    EXPECT_FLOAT_EQ(music, -40.0f);
    EXPECT_TRUE(mixer->SetFloat("Music", -3.0f));
    ASSERT_TRUE(mixer->GetFloat("Music", music));
    EXPECT_FLOAT_EQ(music, -3.0f);
    // A parameter that was never exposed is refused by the return value.
    EXPECT_FALSE(mixer->SetFloat("Nothing", 1.0f));
    EXPECT_EQ(mixer->FindSnapshot("Nothing"), nullptr);
}

}  // namespace
}  // namespace fox::engine
