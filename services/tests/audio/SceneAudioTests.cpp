/*
 * Runs scene audio on simulated time and compares the engine's play log with what should have
 * sounded. The tests put tracks in the pool, act on a manager, a scene component, a trigger or a
 * controller, and step time where the sound depends on it. The log belongs to the engine, so a
 * test with two phases clears it in between and each check sees the plays of its own phase.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/frame/UnityEventProvider.h"
#include "engine/audio/AudioPlayLog.h"
#include "services/audio/AudioEventController.h"
#include "services/audio/AudioTrigger.h"
#include "services/audio/SceneAudioManager.h"
#include "services/tests/audio/AudioTestSupport.h"
#include "shared-logic/data/CurrentClientData.h"

namespace fox::services::audio {
namespace {

using engine::Vector3;

class SceneAudioTest : public testing::ContentAudioTest {
protected:
    SceneAudioTest() {
        provider = engine::GameObject::Create("UnityEventProvider")->AddComponent<core::UnityEventProvider>();
        engine::AudioPlayLog::Of(engine()).Clear();
    }
    // Returns a copy, so a result that a test holds stays as it was when time moves on or the log
    // is cleared.
    std::vector<engine::AudioPlayLog::Entry> Plays() { return engine::AudioPlayLog::Of(engine()).Entries(); }
    std::vector<std::string> PlayedClips() {
        std::vector<std::string> clips;
        for (const auto& entry : Plays()) clips.push_back(entry.clip);
        return clips;
    }
    static std::shared_ptr<shared::protocol::IdIntData> Id(int id) {
        auto data = std::make_shared<shared::protocol::IdIntData>();
        data->Id = id;
        return data;
    }

    core::UnityEventProvider* provider = nullptr;
};

TEST_F(SceneAudioTest, AnAmbientChainReplaysItsOnlyTrackAndNeverRepeatsOneOfTwo) {
    Pool().AddTracks(AudioPoolData("aim_in", 1, true));
    Pool().AddTracks(AudioPoolData("aim_out", 1, true));
    AudioManager one(service.get(), provider);
    one.Register({"aim_in", 0});
    one.Register({"", 0});  // an empty name is not registered
    one.PlayNextTrack();
    // One second holds about four plays; asking for three leaves room for frames lost between
    // them.
    step().RunFor(1.0);  // 0.25 s a play
    EXPECT_GE(Plays().size(), 3u);
    for (const auto& clip : PlayedClips()) EXPECT_EQ(clip, "aim_in");
    one.StopCurrentTrack();
    EXPECT_EQ(one.CurrentEffect(), nullptr);
    const std::size_t stopped = Plays().size();
    step().RunFor(1.0);
    EXPECT_EQ(Plays().size(), stopped);  // a stop does not chain to a next track

    // Without the clear, the last aim_in of the first manager could stand next to a first aim_in
    // of the second and fail the comparison of neighbours.
    engine::AudioPlayLog::Of(engine()).Clear();
    AudioManager two(service.get(), provider);
    two.Register({"aim_in", 0});
    two.Register({"aim_out", 1});
    two.PlayNextTrack();
    step().RunFor(6.0);
    const std::vector<std::string> clips = PlayedClips();
    // Fifteen clips give fourteen neighbouring pairs. A free choice between two tracks would pass
    // them all about once in 16384 runs, so a repeat can hardly slip through.
    ASSERT_GE(clips.size(), 15u);
    for (std::size_t i = 1; i < clips.size(); ++i) ASSERT_NE(clips[i], clips[i - 1]) << "play " << i;
}

TEST_F(SceneAudioTest, SceneAudioDataStartsTheAmbientChainOfItsScene) {
    Pool().AddTracks(AudioPoolData("heal_start", 1, true));
    auto manager = std::make_shared<SceneAudioManager>(service.get(), provider);
    auto* data = engine::GameObject::Create("SceneAudio")->AddComponent<SceneAudioData>();
    data->AmbientTracks = {{"heal_start", 0}};
    data->_SceneAudioManager = manager;
    step().StepFrames(3);
    ASSERT_NE(manager->Ambient().CurrentEffect(), nullptr);
    EXPECT_EQ(manager->Ambient().CurrentEffect()->Name(), "heal_start");
    engine::Object::Destroy(data->gameObject());
    // The destruction shows after a step; the manager is still held here, so its chain can be
    // asked afterwards.
    step().Step();
    EXPECT_TRUE(manager->Ambient().Empty());
}

TEST_F(SceneAudioTest, ATriggerPlaysEachEntryAfterItsOwnDelayAtItsPositionUntilItIsGone) {
    for (const char* track : {"grenade_throw", "grenade_explosion", "rifle_ar_shot"})
        Pool().AddTracks(AudioPoolData(track, 1, false));
    auto* object = engine::GameObject::Create("Trigger");
    object->transform()->set_position(Vector3(5, 0, 1));
    auto* trigger = object->AddComponent<AudioTrigger>();
    trigger->_AudioService = service.get();
    // Each delay counts from PlaySequence, not from the entry before: added up, the third would
    // come at 3 s, after the 2.5 s run. The list is not in time order, so the entries sound as
    // first, third, second.
    trigger->AudioSequence = {{"grenade_throw", 0.0f}, {"grenade_explosion", 2.0f}, {"rifle_ar_shot", 1.0f}};
    const double start = engine().time().unscaledTime();
    trigger->PlaySequence();
    step().RunFor(2.5, 0.05);
    const auto plays = Plays();
    ASSERT_EQ(plays.size(), 3u);
    // The mono variant of the shot has a clip of its own.
    EXPECT_EQ(PlayedClips(),
              (std::vector<std::string>{"grenade_throw", "rifle_ar_shot_mono", "grenade_explosion"}));
    // The tolerance is just over one 0.05 s frame, because a delay ends on a frame.
    EXPECT_NEAR(plays[1].time - start, 1.0, 0.06);
    EXPECT_NEAR(plays[2].time - start, 2.0, 0.06);
    EXPECT_EQ(plays[0].position, Vector3(5, 0, 1));

    engine::AudioPlayLog::Of(engine()).Clear();
    trigger->PlaySequence();
    // After 0.5 s the entry without a delay has played and the waits of 1 s and 2 s are still
    // open; the 3 s after the destruction would cover both.
    step().RunFor(0.5, 0.05);
    engine::Object::Destroy(object);
    step().RunFor(3.0, 0.05);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"grenade_throw"}));
}

TEST_F(SceneAudioTest, OnlyTheLocalPlayersKillsPlayTheKillSoundAndGrenadesExplodeWhereTheyBlow) {
    Pool().AddTracks(11, AudioPoolData("Kill", 1, true));
    Pool().AddTracks(AudioPoolData("GrenadeExplosion", 1, false));
    AudioEventController controller(service);
    controller.OnDeath({Id(3), Id(11), nullptr});  // before the local unit is known
    // The other player's unit comes first, so a controller that took the first created unit as its
    // own would play for 12 and stay silent for 11.
    for (auto [id, current] : {std::pair{12, false}, std::pair{11, true}}) {
        shared::protocol::UnitData::DataList datas;
        datas.push_back(Id(id));
        datas.push_back(std::make_shared<shared::protocol::CurrentClientData>(current));
        controller.OnDataCreated(std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(
            std::make_shared<shared::protocol::UnitData>(datas)));
    }
    controller.OnDeath({Id(3), Id(12), nullptr});
    controller.OnDeath({Id(3), nullptr, nullptr});
    EXPECT_TRUE(Plays().empty());
    // The same death as the first one, audible now because unit 11 has since been created as the
    // current client's.
    controller.OnDeath({Id(3), Id(11), nullptr});
    battle::consumables::ConstructGrenadeDamageAtPointSignal blast;
    blast.Position = Vector3(4, 0, -2);
    controller.OnGrenade(blast);
    const auto plays = Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "kill");
    EXPECT_FALSE(plays[0].is3D);
    EXPECT_EQ(plays[1].clip, "grenade_explosion");
    EXPECT_EQ(plays[1].position, Vector3(4, 0, -2));
}

}  // namespace
}  // namespace fox::services::audio
