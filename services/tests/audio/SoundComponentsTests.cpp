/*
 * Checks the smaller sound parts one by one: stored sound settings, track name constants, the
 * switch of the global listener, filters driven by distance, and random clips. The fixture gives
 * each test a preferences file in a folder of its own. The component tests build game objects by
 * hand and then step frames or toggle the component, because that is when these components do
 * their work. The listener test also sets the global container and has to clear it again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/di/EngineObjectPtr.h"
#include "engine/audio/AudioReverbFilter.h"
#include "engine/settings/PlayerPrefs.h"
#include "services/audio/AudioListenerDisabler.h"
#include "services/audio/BaseCustomDistanceFunction.h"
#include "services/audio/PlayerSoundSettings.h"
#include "services/audio/RandomizeClip.h"
#include "services/audio/ReverbFilterFunction.h"
#include "services/audio/SoundId.h"
#include "services/tests/audio/AudioTestSupport.h"

namespace fox::services::audio {
namespace {

class SoundComponentsTest : public testing::AudioTest {
protected:
    // The seed and the test's name make up the folder name, so tests of one run don't share
    // preferences. A folder left by an earlier run with the same name is removed first, or its
    // stored values would spoil the checks for defaults.
    SoundComponentsTest() {
        folder = std::filesystem::temp_directory_path() /
                 ("fox-sound-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        prefs = std::make_unique<engine::PlayerPrefs>(folder.string());
    }
    ~SoundComponentsTest() override {
        // The preferences go before their folder, so nothing they do at their end can touch a
        // folder that is already removed.
        prefs.reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::unique_ptr<engine::PlayerPrefs> prefs;
};

TEST_F(SoundComponentsTest, SoundPreferencesStoreClampedVolumesAndReadBadValuesAsDefaults) {
    EXPECT_EQ(PlayerSoundSettings::Load(*prefs).IsMusicEnabled, true);
    const PlayerSoundSettings fresh = PlayerSoundSettings::Load(*prefs);
    EXPECT_TRUE(fresh.IsSoundEnabled);
    EXPECT_FLOAT_EQ(fresh.MusicVolume, 1.0f);
    EXPECT_FLOAT_EQ(fresh.SoundVolume, 1.0f);

    // The values are music off, sound on, music volume 1.7 and sound volume -0.2. Save brings the
    // volumes into 0 to 1, so 1.0 and 0.0 are stored.
    PlayerSoundSettings settings{false, true, 1.7f, -0.2f};
    settings.Save(*prefs);
    // The fallback of 9 tells a stored 0 from a missing key.
    EXPECT_EQ(prefs->GetInt("IsMusicEnabled", 9), 0);
    EXPECT_FLOAT_EQ(prefs->GetFloat("MusicVolume"), 1.0f);
    EXPECT_FLOAT_EQ(prefs->GetFloat("SoundVolume"), 0.0f);
    {
        engine::PlayerPrefs reread(folder.string());  // saved to the file
        const PlayerSoundSettings loaded = PlayerSoundSettings::Load(reread);
        EXPECT_FALSE(loaded.IsMusicEnabled);
        EXPECT_TRUE(loaded.IsSoundEnabled);
    }
    // A flag of 2 reads as off although the default is on, so a stored integer does not count as
    // true just for being nonzero.
    prefs->SetInt("IsMusicEnabled", 2);
    prefs->SetString("IsSoundEnabled", "1");
    // Text is no float either: the volume falls back to 1.0, neither parsed as 0.3 nor left at the
    // 0.0 saved before.
    prefs->SetString("SoundVolume", "0.3");
    const PlayerSoundSettings odd = PlayerSoundSettings::Load(*prefs);
    EXPECT_FALSE(odd.IsMusicEnabled);
    EXPECT_TRUE(odd.IsSoundEnabled);  // a string is no integer: the default
    EXPECT_FLOAT_EQ(odd.SoundVolume, 1.0f);
}

// Tracks are looked up by these strings, and a constant's identifier can differ from its text:
// BulletHit_Body has one underscore fewer than Bullet_Hit_Body.
TEST_F(SoundComponentsTest, TheSoundIdCatalogueSpellsTheTrackNames) {
    EXPECT_STREQ(SoundId::BulletHit_Body, "Bullet_Hit_Body");
    EXPECT_STREQ(SoundId::BulletHit_Wood, "Bullet_Hit_Wood");
    EXPECT_STREQ(SoundId::None, "");
    EXPECT_EQ(SoundId::Footsteps_Metal(),
              (std::vector<std::string>{"Footsteps_Metal_0", "Footsteps_Metal_1", "Footsteps_Metal_2"}));
}

TEST_F(SoundComponentsTest, DestroyingAnyListenerDisablerTurnsTheGlobalListenerBackOn) {
    auto* holderObject = engine::GameObject::Create("AudioSources");
    auto* holder = holderObject->AddComponent<AudioSourcesHolder>();
    holder->_AudioListener = holderObject->AddComponent<engine::AudioListener>();
    auto container = std::make_shared<core::Container>();
    // The disablers are handed no listener, so the container that leads to the holder has to be in
    // place before they are added.
    core::ContainerHolder::SetContainer(container);
    container->RegisterInstance<core::IDataProvider<AudioSourcesHolder>>(core::ShareEngineObject(holder));
    auto* first = engine::GameObject::Create("SceneA");
    first->AddComponent<AudioListenerDisabler>();
    auto* second = engine::GameObject::Create("SceneB");
    second->AddComponent<AudioListenerDisabler>();
    EXPECT_FALSE(holder->AudioListener()->enabled());
    // The second disabler is still alive, yet one destruction is enough: the listener comes back
    // without waiting for the last of them.
    engine::Object::Destroy(first);
    step().Step();
    EXPECT_TRUE(holder->AudioListener()->enabled());
    // The holder is global and would otherwise carry this test's container into the next test.
    core::ContainerHolder::SetContainer(nullptr);
}

// Records what the base hands its subclass.
class RecordingDistanceFunction final : public BaseCustomDistanceFunction<engine::AudioReverbFilter> {
    FOX_INLINE_CLASS(RecordingDistanceFunction, "Tests.RecordingDistanceFunction",
                     BaseCustomDistanceFunction<engine::AudioReverbFilter>)
public:
    // Gets one entry per OnUpdate call, so an empty list proves that the base made no call.
    std::vector<float> ratios;

protected:
    void OnUpdate(float ratio, engine::AudioReverbFilter& filter) override {
        ratios.push_back(ratio);
        // Leaves a visible trace in the filter: a ratio lies far from the -1000 that the test
        // expects of an untouched one.
        filter.room = ratio;
    }
};

TEST_F(SoundComponentsTest, ADistanceFunctionFollowsThePlayingEffectOnlyAndTheReverbKeepsItsDefaults) {
    auto* listenerObject = engine::GameObject::Create("Listener");
    listenerObject->AddComponent<engine::AudioListener>();
    listenerObject->AddComponent<AudioListenerWrapper>();
    auto* effect = MakeEffect("Hum", 10.0f);
    effect->AudioSource()->minDistance = 2.0f;
    effect->AudioSource()->maxDistance = 12.0f;
    // The listener stands at the origin, 7 away. Between the distances 2 and 12 that gives (7 - 2)
    // / (12 - 2) = 0.5, and the linear curve below passes it on unchanged.
    effect->transform()->set_position(engine::Vector3(7, 0, 0));  // halfway
    auto* function = effect->gameObject()->AddComponent<RecordingDistanceFunction>();
    function->_Curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    step().StepFrames(2);
    EXPECT_TRUE(function->ratios.empty());
    EXPECT_FLOAT_EQ(function->CurrentFilter()->room, -1000.0f);  // a stopped effect leaves the filter alone
    effect->Play();
    step().Step();
    // Has to stop the test when it fails, since back() on an empty vector is undefined.
    ASSERT_FALSE(function->ratios.empty());
    EXPECT_NEAR(function->ratios.back(), 0.5f, 1e-5f);

    auto* reverbObject = engine::GameObject::Create("Reverb");
    auto* reverbEffect = MakeEffect("Cave", 5.0f, reverbObject->transform());
    auto* reverb = reverbEffect->gameObject()->AddComponent<ReverbFilterFunction>();
    reverbEffect->Play();
    // The effect is playing, so the function has frames in which it could change the filter; the
    // values below must come through them.
    step().StepFrames(3);
    const engine::AudioReverbFilter* filter = reverb->CurrentFilter();
    ASSERT_NE(filter, nullptr);
    EXPECT_FLOAT_EQ(filter->room, -1000.0f);
    EXPECT_FLOAT_EQ(filter->decayTime, 1.49f);
    EXPECT_FLOAT_EQ(filter->reflectionsLevel, -2602.0f);
    EXPECT_FLOAT_EQ(filter->hfReference, 5000.0f);
    EXPECT_FLOAT_EQ(filter->diffusion, 100.0f);
}

TEST_F(SoundComponentsTest, ARandomClipComesFromTheListOnEachEnableAndAnEmptyListKeepsTheClip) {
    auto* effect = MakeEffect("Steps", 1.0f);
    engine::AudioSource* source = effect->AudioSource();
    engine::AudioClip* authored = source->clip.get();
    auto* randomize = effect->gameObject()->AddComponent<RandomizeClip>();
    // The component is already enabled when it is added, so it takes a switch off and on to make
    // it choose again.
    randomize->set_enabled(false);
    randomize->set_enabled(true);
    EXPECT_EQ(source->clip.get(), authored);
    std::vector<engine::AudioClip*> clips{engine::AudioClip::Create("a", 1),
                                          engine::AudioClip::Create("b", 1)};
    for (auto* clip : clips) randomize->Clips.emplace_back(clip);
    std::set<engine::AudioClip*> seen;
    // With an even choice between two clips, 40 draws miss one of them about once in 2^39 runs.
    // The comparison of whole sets also fails if the authored clip ever comes back.
    for (int i = 0; i < 40; ++i) {
        randomize->set_enabled(false);
        randomize->set_enabled(true);
        seen.insert(source->clip.get());
    }
    EXPECT_EQ(seen, (std::set<engine::AudioClip*>(clips.begin(), clips.end())));
    EXPECT_FALSE(source->isPlaying());  // choosing a clip starts nothing
}

}  // namespace
}  // namespace fox::services::audio
