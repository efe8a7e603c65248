/*
 * Plays sounds through AudioService over the real content and checks which effect instance
 * answers, what is still playing and what was logged. Tests first put tracks into the pool, shared
 * or under a unit id, since a play call finds only what is pooled there. The returned effect
 * pointer is then compared with pool instances, contexts and the mixer's groups. Clip ends and
 * snapshot fades need the clock stepped, and the last test also listens on the signal bus.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/signals/SignalBus.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/scene/GameObject.h"
#include "services/audio/AudioService.h"
#include "services/audio/AudioSnapshots.h"
#include "services/tests/audio/AudioTestSupport.h"

namespace fox::services::audio {
namespace {

using engine::LogType;
using engine::Vector3;

using AudioServiceTest = testing::ContentAudioTest;

TEST_F(AudioServiceTest, LoadingMakesBothPoolsWithTheErrorTrackInTheGlobalOne) {
    ASSERT_NE(service->GlobalAudioPool(), nullptr);
    EXPECT_EQ(service->AudioPool()->gameObject()->name(), "AudioPool");
    EXPECT_EQ(service->GlobalAudioPool()->gameObject()->name(), "AudioPool_Global");
    AudioEffect* error = service->GlobalAudioPool()->GetTrack("AudioError", true);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->transform()->parent(), service->GlobalAudioPool()->transform());
    // The error track sits in the global pool alone, so a lookup in the ordinary pool gives null.
    EXPECT_EQ(service->AudioPool()->GetTrack("AudioError", true), nullptr);
    EXPECT_EQ(mixer->Mixer()->currentSnapshot(), AudioSnapshots::Default);
}

TEST_F(AudioServiceTest, MissingTracksAndPoolsAreReportedAndPlayNothing) {
    // A name the libraries lack is reported once tracks are added, and no instance is made for it,
    // not even an empty one.
    Pool().AddTracks(AudioPoolData("x", 2, true));
    EXPECT_TRUE(log().Contains(LogType::Error, "there is no x track"));
    EXPECT_TRUE(Pool().Instances(AudioPool::SharedId, true).empty());
    Pool().AddTracks(7, AudioPoolData("ui_click", 1, true));
    // Id 7 was given a stereo track only. A position away from the origin asks for the mono form,
    // and the id has no mono pool, hence the warning that names the id.
    EXPECT_EQ(service->PlaySound3D(7, "ui_click", Vector3(1, 0, 0)), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Warning, "Can't find mono pool for id: 7"));
    log().Clear();
    EXPECT_EQ(service->PlaySound2D(7, "match_found"), nullptr);  // a known id without that track: silent
    EXPECT_EQ(service->PlaySound2D("ui_click"), nullptr);        // no shared instance: silent
    EXPECT_EQ(log().Count(LogType::Warning) + log().Count(LogType::Error), 0u);
}

TEST_F(AudioServiceTest, ThePositionPicksStereoAtTheOriginAndMonoElsewhere) {
    Pool().AddTracks(3, AudioPoolData("rifle_ar_shot", 1, true));
    Pool().AddTracks(3, AudioPoolData("rifle_ar_shot", 1, false));
    AudioEffect* stereo = Pool().GetTrack(3, "rifle_ar_shot", true);
    AudioEffect* mono = Pool().GetTrack(3, "rifle_ar_shot", false);
    ASSERT_NE(stereo, mono);
    struct Case {
        Vector3 at;
        AudioEffect* expected;
    };
    // The change from stereo to mono lies between 9e-6 and 1.1e-5 from the origin. The third case
    // has two parts of 6e-6, a length of about 8.5e-6, so it still counts as the origin.
    for (const Case& c : {Case{Vector3(0, 0, 0), stereo}, Case{Vector3(9e-6f, 0, 0), stereo},
                          Case{Vector3(0, -6e-6f, 6e-6f), stereo}, Case{Vector3(1.1e-5f, 0, 0), mono},
                          Case{Vector3(0, 0, -2), mono}}) {
        EXPECT_EQ(service->PlaySound3D(3, "rifle_ar_shot", c.at), c.expected) << c.at.ToString();
    }
}

TEST_F(AudioServiceTest, ASecondSoundInAContextStopsTheFirstUnlessItIsUninterrupted) {
    Pool().AddTracks(AudioPoolData("ui_click", 1, true));
    Pool().AddTracks(AudioPoolData("match_found", 1, true));
    AudioEffect* click = service->PlaySound2D("ui_click");
    ASSERT_NE(click, nullptr);
    ASSERT_EQ(click->Context(), "UI");
    EXPECT_EQ(service->PlaySound2D("ui_click"), click);  // its own context's last track: not stopped first
    EXPECT_TRUE(click->IsPlaying());
    // Both tracks belong to the context "UI", so starting this one stops the click and takes its
    // place as the context's last track.
    AudioEffect* found = service->PlaySound2D("match_found");
    EXPECT_FALSE(click->IsPlaying());
    EXPECT_EQ(service->LastPlayingTrack("UI"), found);
    ASSERT_TRUE(found->Uninterrupted());
    // The uninterrupted track goes on sounding, yet the click still replaces it as the last track.
    // StopLastTrack below therefore reaches the click and leaves the context with no last track.
    service->PlaySound2D("ui_click");
    EXPECT_TRUE(found->IsPlaying());
    EXPECT_EQ(service->LastPlayingTrack("UI"), click);
    service->StopLastTrack("UI");
    EXPECT_FALSE(click->IsPlaying());
    EXPECT_EQ(service->LastPlayingTrack("UI"), nullptr);
}

TEST_F(AudioServiceTest, TheSharedListPlaysTheNewestLiveInstanceAndStopAllEmptiesTheList) {
    Pool().AddTracks(AudioPoolData("grenade_throw", 3, true));
    const std::vector<AudioEffect*> instances = Pool().Instances(AudioPool::SharedId, true);
    ASSERT_EQ(instances.size(), 3u);
    EXPECT_EQ(service->PlaySound2D("grenade_throw"), instances[2]);
    // Destroyed at once, so the next call already has to pass over index 2 and fall back to index
    // 1.
    engine::Object::DestroyImmediate(instances[2]->gameObject());
    EXPECT_EQ(service->PlaySound2D("grenade_throw"), instances[1]);

    Pool().AddTracks(AudioPoolData("aim_in", 1, true));
    Pool().AddTracks(AudioPoolData("heal_start", 1, true));
    service->PlaySound2D("aim_in");
    service->PlaySound2D("heal_start");
    // The three are the grenade instance at index 1, aim_in and heal_start. The destroyed instance
    // is no longer among them.
    ASSERT_EQ(service->AllPlayingTracks().size(), 3u);
    int stops = 0;
    for (const auto& track : service->AllPlayingTracks())
        track->OnFinishedPlaying.Add([&](AudioEffect*) { ++stops; });
    service->StopAllTracks();
    // Stopping raises OnFinishedPlaying just as a natural end would, once for each track.
    EXPECT_EQ(stops, 3);
    EXPECT_TRUE(service->AllPlayingTracks().empty());
}

TEST_F(AudioServiceTest, AnAttachedSoundFollowsItsUnitAndComesBackToThePoolWhenItEnds) {
    Pool().AddTracks(5, AudioPoolData("rifle_ar_shot", 1, false));
    auto* unit = engine::GameObject::Create("Unit");
    unit->transform()->set_position(Vector3(10, 0, 0));
    AudioEffect* shot = service->PlaySound3D(5, "rifle_ar_shot", unit->transform());
    ASSERT_NE(shot, nullptr);
    step().Step();
    unit->transform()->set_position(Vector3(12, 0, 3));
    // No frame is stepped between the move and this check: the sound hangs under the unit's
    // transform and moves with it.
    EXPECT_EQ(shot->transform()->position(), Vector3(12, 0, 3));
    step().RunFor(1.0);  // the clip is 0.45 s long
    EXPECT_EQ(shot->transform()->parent(), Pool().transform());
    // Going back under the pool keeps the world position, so the effect stays where the unit last
    // carried it.
    EXPECT_EQ(shot->transform()->position(), Vector3(12, 0, 3));
    EXPECT_TRUE(service->AllPlayingTracks().empty());
}

TEST_F(AudioServiceTest, AfterClearAFormerUnitHasNoPool) {
    Pool().AddTracks(4, AudioPoolData("aim_out", 1, true));
    ASSERT_NE(service->PlaySound2D(4, "aim_out"), nullptr);
    Pool().Clear();
    step().Step();
    // The same call worked before Clear. A known id that lacks the track would be silent, so the
    // warning below shows that the id itself is gone.
    EXPECT_EQ(service->PlaySound2D(4, "aim_out"), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Warning, "Can't find stereo pool for id: 4"));
}

TEST_F(AudioServiceTest, SoundsRouteToTheirNamedGroupAndThePlayLogShowsIt) {
    Pool().AddTracks(AudioPoolData("ui_click", 1, true));
    Pool().AddTracks(AudioPoolData("grenade_explosion", 1, false));
    AudioEffect* click = service->PlaySound2D("ui_click");
    ASSERT_NE(click->AudioSource()->outputAudioMixerGroup, nullptr);
    EXPECT_EQ(click->AudioSource()->outputAudioMixerGroup->name(), "SFX");
    service->PlaySound3D("grenade_explosion", Vector3(1, 2, 3));
    // A group name the mixer lacks keeps the authored output, with one warning for the name.
    auto* own = testing::AudioTest::MakeEffect("Own", 1.0f);
    own->_AudioGroupName = "Nowhere";
    mixer->SetGroup(own->AudioSource(), "Nowhere");
    mixer->SetGroup(own->AudioSource(), "Nowhere");
    EXPECT_EQ(own->AudioSource()->outputAudioMixerGroup, nullptr);
    // Other settings loaded with the mixer's may warn of their own: count the mixer's.
    const auto warnings = log().Lines(LogType::Warning);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& line) { return line.starts_with("AudioMixerService: "); }),
              1)
        << ::testing::PrintToString(warnings);

    const auto entries = engine::AudioPlayLog::Of(engine()).Entries();
    // Setting the group of the extra effect played nothing, so the log holds just the click and
    // the explosion.
    ASSERT_EQ(entries.size(), 2u);
    const std::string line = engine::AudioPlayLog::FormatLine(entries[0]);
    EXPECT_TRUE(line.ends_with(" ui_click ui_click SFX 2D")) << line;
    EXPECT_EQ(entries[1].clip, "grenade_explosion");
    EXPECT_TRUE(entries[1].is3D);
    EXPECT_EQ(entries[1].position, Vector3(1, 2, 3));
}

TEST_F(AudioServiceTest, SnapshotsMoveOverTheirTimeAndTheMusicMultiplierResetIsSignalled) {
    engine::AudioMixer& m = *mixer->Mixer();
    mixer->SetSnapshot(AudioSnapshots::EndGame, 2.0f);
    EXPECT_EQ(m.currentSnapshot(), "EndGame");
    // One second of a two second move gives a weight of 0.5, and SFXVolume stands halfway between
    // 0 and the -20 it reaches at the end.
    step().RunFor(1.0, 0.25);
    EXPECT_NEAR(m.SnapshotWeight(), 0.5f, 1e-4f);
    float sfx = 0;
    ASSERT_TRUE(m.GetFloat("SFXVolume", sfx));
    EXPECT_NEAR(sfx, -10.0f, 1e-3f);
    step().RunFor(1.0, 0.25);
    EXPECT_FLOAT_EQ(m.SnapshotWeight(), 1.0f);
    ASSERT_TRUE(m.GetFloat("SFXVolume", sfx));
    EXPECT_FLOAT_EQ(sfx, -20.0f);
    // An unknown snapshot is warned about and the current one stays, so a wrong name can't undo
    // the mix.
    mixer->SetSnapshot("Nope", 1.0f);
    EXPECT_EQ(m.currentSnapshot(), "EndGame");
    EXPECT_TRUE(log().Contains(LogType::Warning, "no snapshot Nope"));
    mixer->SetExposedParameter("FPS_Footsteps_Volume", -5.0f);
    float steps = 0;
    ASSERT_TRUE(m.GetFloat("FPS_Footsteps_Volume", steps));
    EXPECT_FLOAT_EQ(steps, -5.0f);

    std::vector<VolumeChangedSignal> heard;
    // Subscribed this late so that the list holds nothing but the signal sent by the reset.
    bus->Subscribe<VolumeChangedSignal>([&](const VolumeChangedSignal& s) { heard.push_back(s); }, this);
    service->ResetMusicVolumeMultiplier();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Group, AudioGroup::Music);
    EXPECT_FLOAT_EQ(heard[0].Volume, 1.0f);
    EXPECT_FLOAT_EQ(service->MusicVolumeMultiplier(), 1.0f);
}

}  // namespace
}  // namespace fox::services::audio
