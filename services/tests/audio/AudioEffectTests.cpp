/*
 * Plays single sound effects and groups of them on stepped engine time and checks which member is
 * picked, how loud it plays and when listeners hear that it has finished. Natural ends are noticed
 * only when the engine steps, so those tests advance time between playing and checking, while a
 * requested stop is reported to listeners at once. Further tests cover random pitch and effects
 * loaded from templates.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/math/Random.h"
#include "engine/resources/Resources.h"
#include "services/audio/AudioEffectTemplate.h"
#include "services/audio/AudioSourceGroup.h"
#include "services/audio/RandomizePitch.h"
#include "services/tests/audio/AudioTestSupport.h"

namespace fox::services::audio {
namespace {

using testing::AudioTest;

// Adds group building and a record of picks to the shared audio set-up.
class AudioEffectTest : public AudioTest {
protected:
    // A group with `count` members of 1 s clips under it.
    AudioSourceGroup* MakeGroup(int count, AudioGroupPlaybackType type) {
        // A count of 0 gives a valid group without members. Play on awake is off so that building
        // the group starts no sound, and Prepare runs once, after the last member is in.
        auto* go = engine::GameObject::Create("Group");
        go->AddComponent<engine::AudioSource>()->playOnAwake = false;
        auto* group = go->AddComponent<AudioSourceGroup>();
        group->_PlaybackType = type;
        for (int i = 0; i < count; ++i) {
            auto* member = MakeEffect("Member" + std::to_string(i), 1.0f, go->transform());
            // The 0.5 is the record's volume, which a ratio given to Play is multiplied with.
            group->AddAudioEffectData({"", member->_AudioSource->clip, member, 0.5f, 1.0f, 0.0f});
        }
        group->Prepare();
        return group;
    }
    std::vector<int> Picks(AudioSourceGroup& group, int plays) {
        std::vector<int> picks;
        // No time passes between plays, so the earlier members are still playing when the next
        // pick is made.
        for (int i = 0; i < plays; ++i) {
            group.Play();
            picks.push_back(group.CurrentIndex());
        }
        return picks;
    }
};

TEST_F(AudioEffectTest, ASourceThatRunsOutFinishesOnceAtTheNextPhysicsStep) {
    auto* effect = MakeEffect("Shot", 0.1f);
    step().Step();
    int finished = 0;
    effect->OnFinishedPlaying.Add([&](AudioEffect* e) {
        EXPECT_EQ(e, effect);
        ++finished;
    });
    effect->Play();
    EXPECT_EQ(effect->Name(), "Shot");
    // Nine steps of 0.01 leave 0.01 seconds of the 0.1 second clip, so the effect must still count
    // as playing. The step of 0.02 that follows goes past the end.
    step().RunFor(0.09, 0.01);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(finished, 0);
    // The clip ends between steps; the next step notices it, and only once.
    step().Step(0.02);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(finished, 1);
    step().RunFor(1.0);
    EXPECT_EQ(finished, 1);
    // A stop asked for reports once as well, and the source is stopped.
    effect->Play();
    effect->Stop();
    // Time runs on after the stop so that a second report, if one were made, would raise the count
    // to 3.
    step().RunFor(0.5);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(effect->_AudioSource->isPlaying());
}

TEST_F(AudioEffectTest, GroupsPickMembersOneByOneOrNeverTheSameTwiceAtRandom) {
    // Three members and four plays: the last pick wraps round to 0.
    EXPECT_EQ(Picks(*MakeGroup(3, AudioGroupPlaybackType::OneByOne), 4), (std::vector<int>{0, 1, 2, 0}));
    // With a single member there is no other to choose, so the rule against repeats has to give
    // way.
    EXPECT_EQ(Picks(*MakeGroup(1, AudioGroupPlaybackType::Random), 5), (std::vector<int>(5, 0)));
    for (int count : {2, 3}) {
        const std::vector<int> picks = Picks(*MakeGroup(count, AudioGroupPlaybackType::Random), 200);
        for (std::size_t i = 1; i < picks.size(); ++i)
            ASSERT_NE(picks[i], picks[i - 1]) << count << " members, play " << i;
        // Being different from the pick before is not enough: three members with only 0 and 1
        // taking turns would pass that check but fail this one.
        EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), static_cast<std::size_t>(count));
    }
}

TEST_F(AudioEffectTest, AGroupPlaysItsMemberWithTheRecordsSettingsAndStopsEveryPlayingMember) {
    auto* group = MakeGroup(2, AudioGroupPlaybackType::OneByOne);
    step().Step();
    int memberStops = 0;
    for (auto& data : group->AudioEffects)
        data.AudioEffect->OnFinishedPlaying.Add([&](AudioEffect*) { ++memberStops; });
    const AudioSourceData half{0.5f};
    group->Play(&half);
    // Playing the second member does not stop the first, so both are in PlayingTracks, and the
    // group's AudioSource is that of the latest member.
    group->Play();
    ASSERT_EQ(group->PlayingTracks().size(), 2u);
    EXPECT_FLOAT_EQ(group->AudioEffects[0].AudioEffect->AudioSource()->volume,
                    0.25f);  // record 0.5 x ratio 0.5
    EXPECT_EQ(group->AudioSource(), group->AudioEffects[1].AudioEffect->AudioSource());
    step().Step();
    EXPECT_TRUE(group->IsPlaying());
    group->Stop();
    // One report from each of the two members, already made when Stop returns.
    EXPECT_EQ(memberStops, 2);
    EXPECT_TRUE(group->PlayingTracks().empty());
    for (auto& data : group->AudioEffects) EXPECT_FALSE(data.AudioEffect->IsPlaying());
}

// A random pick among zero members must end in a warning and leave the group without a source.
TEST_F(AudioEffectTest, AnEmptyGroupPlaysNothingAndWarns) {
    auto* group = MakeGroup(0, AudioGroupPlaybackType::Random);
    group->Play();
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "has no members to play"));
    EXPECT_EQ(group->AudioSource(), nullptr);
}

TEST_F(AudioEffectTest, ACallbackThatUnsubscribesItselfStillHearsThisStopButOneAddedDuringItDoesNot) {
    auto* effect = MakeEffect("Reload", 1.0f);
    std::vector<std::string> heard;
    rt::Subscription self;
    // The callback captures the handle by reference because it is assigned only after Add has
    // returned; a copy would hold the empty handle.
    self = effect->OnFinishedPlaying.Add([&](AudioEffect*) {
        heard.push_back("self");
        effect->OnFinishedPlaying.Remove(self);
        effect->OnFinishedPlaying.Add([&](AudioEffect*) { heard.push_back("late"); });
    });
    effect->OnFinishedPlaying.Add([&](AudioEffect*) { heard.push_back("other"); });
    effect->Play();
    effect->Stop();
    // The listeners of a stop are settled when it begins: removing "self" midway does not make
    // "other" miss its turn, and "late" has to wait for the next stop.
    EXPECT_EQ(heard, (std::vector<std::string>{"self", "other"}));
    heard.clear();
    effect->Play();
    effect->Stop();
    EXPECT_EQ(heard, (std::vector<std::string>{"other", "late"}));
}

TEST_F(AudioEffectTest, AVolumeRatioScalesThatPlayOnlyAndRandomPitchStaysInItsRange) {
    auto* effect = MakeEffect("Step", 1.0f);
    engine::AudioSource* source = effect->AudioSource();
    source->volume = 0.8f;
    const AudioSourceData quiet{0.25f};
    effect->Play(&quiet);
    EXPECT_FLOAT_EQ(source->volume, 0.2f);
    // From the authored 0.8, a ratio of 0.25 gives 0.2 again; scaling the current 0.2 would give
    // 0.05. Stopping puts 0.8 back.
    effect->Play(&quiet);  // a restart scales the authored volume, not the scaled one
    EXPECT_FLOAT_EQ(source->volume, 0.2f);
    effect->Stop();
    EXPECT_FLOAT_EQ(source->volume, 0.8f);

    auto* pitch = effect->gameObject()->AddComponent<RandomizePitch>();
    pitch->PitchRange = {0.9f, 1.1f};
    std::set<float> seen;
    for (int i = 0; i < 50; ++i) {
        // Switching the component off and on draws a new pitch. The set has to end with more than
        // one value, which a pitch drawn only once would not give.
        pitch->set_enabled(false);
        pitch->set_enabled(true);
        EXPECT_GE(source->pitch(), 0.9f);
        EXPECT_LE(source->pitch(), 1.1f);
        seen.insert(source->pitch());
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(AudioEffectTest, TemplatesAreBuiltFromTheirDataAndATemplateWithBadFieldsBuildsNoEffect) {
    // Registration has to come before the loads, which find the templates by their paths.
    AudioEffectTemplate::RegisterAll(engine().resources());
    auto* group = engine::Resources::Load<AudioSourceGroup>("Audio/Bad/quiet");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->AudioEffects.size(), 2u);
    EXPECT_EQ(group->AudioEffects[1].Name, "b");
    EXPECT_FLOAT_EQ(group->AudioEffects[0].Volume, 0.5f);
    EXPECT_EQ(group->_PlaybackType, AudioGroupPlaybackType::Random);
    // The template with bad fields gives null and an error in the log that names its path, and the
    // other template still loads.
    EXPECT_EQ(engine::Resources::Load<AudioEffect>("Audio/Bad/loud"), nullptr);
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "Audio template Audio/Bad/loud has fields of the wrong type"));
}

}  // namespace
}  // namespace fox::services::audio
