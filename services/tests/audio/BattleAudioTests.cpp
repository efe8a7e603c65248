/*
 * Runs the battle's audio over the real content and reads the outcome from the play log, the
 * pools, the mixer and the console log. Units are built from records, a scene object and an
 * animator, then announced by a signal, upon which the loaded service gives them their
 * controllers. After that the tests cause sounds through bus signals, animator behaviours, changed
 * records or stepped frames. LoadService has to come before CreateUnit for this to work. Some
 * tests build a single controller by hand instead, and clearing the play log between phases keeps
 * each count to its own phase.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/animation/AnimatorEvents.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/InterpretedSignals.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/units/data/UnitComponents.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/common/weapons/AnimatorBehaviours.h"
#include "battle/tests/damage/DamageTestSupport.h"
#include "cmake/TestPaths.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/libraries/AudioLibraries.h"
#include "core/logging/UnityLogger.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/state/StartTimeDefinedSignal.h"
#include "services/audio/AudioEffectTemplate.h"
#include "services/audio/AudioSourcesHolder.h"
#include "services/audio/battle/AudioHealingController.h"
#include "services/audio/battle/AudioUnitEventController.h"
#include "services/audio/battle/AudioUnitInitController.h"
#include "services/audio/battle/ControlPointsAudioController.h"
#include "services/audio/battle/GameAudioContextService.h"
#include "services/audio/battle/GameAudioSnapshotsController.h"
#include "services/audio/battle/PrepareMatchTimerAudioController.h"
#include "services/audio/battle/UnitFootstepsAudioControllers.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "ui/animator-states/ActionMarkers.h"
#include "ui/markers/SurfaceViews.h"

namespace fox::services::audio {
namespace {

using engine::Vector3;
using matchnet::protocol::AnimatorType;
using shared::protocol::UnitData;

// A weapon item whose definition has the name and sound library.
std::shared_ptr<shared::protocol::Item> AudioTestWeapon(const std::string& name, const std::string& sounds) {
    auto nameDef = std::make_shared<shared::ItemNameDef>();
    nameDef->Name = name;
    nameDef->SoundsName = sounds;
    auto defs = std::make_shared<shared::protocol::ItemDefinitionData>(
        shared::protocol::ItemDefinitionData::DefList{nameDef});
    // The item is nothing but this list of records: its id, its definition id, which repeats the
    // name, and the wrapped definition that holds the name and sound library.
    return std::make_shared<shared::protocol::Item>(shared::protocol::Item::DataList{
        std::make_shared<shared::protocol::IdIntData>(1), std::make_shared<shared::protocol::DefIdData>(name),
        std::make_shared<shared::protocol::WrappedDefinitionsData>(defs)});
}

// A unit as the audio sees it: its records, its root in the scene and one animator of its person.
struct AudioTestUnit {
    AudioTestUnit(std::int32_t id, bool local, const std::string& weapon, const Vector3& at)
        : base(id, 100, 50, local) {
        // Made whole at once: the records' lookups are cached from the first one on.
        shared::protocol::CompositeData::DataList datas = *base.unit->Datas;
        // The object has to exist before the view record below, which is built around it.
        root = engine::GameObject::Create("unit" + std::to_string(id));
        root->transform()->set_position(at);
        datas.push_back(
            std::make_shared<shared::protocol::ViewData>(std::make_shared<battle::UnitViewData>(root)));
        auto* animated = engine::GameObject::Create("animator", root->transform());
        animator = animated->AddComponent<engine::Animator>();
        auto animators = std::make_shared<matchnet::protocol::AnimatorsData>();
        // The animator is filed under the person the unit is seen in, first for the local player
        // and third for others. It is the same animator that Behaviour adds to.
        animators->Animators.push_back(battle::MakeAnimatorData(
            local ? AnimatorType::FirstPerson : AnimatorType::ThirdPerson, animator));
        datas.push_back(animators);
        equipment = std::make_shared<battle::WeaponItemEquipmentData>();
        // An empty name leaves the equipment record in place without an active item, which is how
        // a test gets a unit that holds no weapon.
        if (!weapon.empty()) {
            auto set = std::make_shared<matchnet::protocol::EquipmentItemDataGroup>();
            set->IdData = std::make_shared<shared::protocol::IdIntData>(1);
            // Only RIFLE_AR gets a sound library of its own. Any other name gets "None".
            auto record = std::make_shared<matchnet::protocol::WeaponConstructData>(
                AudioTestWeapon(weapon, weapon == "RIFLE_AR" ? "RifleAr" : "None"),
                shared::protocol::Inventory::ItemList{});
            equipment->ListFor(set).push_back(record);
            equipment->SetActiveItem(record);
        }
        datas.push_back(equipment);
        // A new unit around the copied list, with the record objects of base still in it. That is
        // why a test can change base.move, base.health or base.death and have the controllers see
        // it.
        unit = std::make_shared<UnitData>(datas);
    }
    // Returns a plain pointer while the animator holds the behaviour, so the pointer must not
    // outlive the animator. The tests add their behaviours before they announce the unit, so that
    // they are there when the controllers bind to them.
    template <class T>
    T* Behaviour() {
        auto b = std::make_shared<T>();
        animator->AddBehaviour(b);
        return b.get();
    }

    battle::testing::TestUnit base;
    std::shared_ptr<UnitData> unit;
    engine::GameObject* root = nullptr;
    engine::Animator* animator = nullptr;
    std::shared_ptr<battle::WeaponItemEquipmentData> equipment;
};

// The battle's audio over the real content, in a match of eight clients with the room link up.
class BattleAudioTest : public battle::testing::BattleServicesTest {
protected:
    BattleAudioTest() : BattleServicesTest(8) {
        engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
        AudioEffectTemplate::RegisterAll(engine().resources());
        core::AudioLibraries::ResetInstance();
        // The tests and controllers read a unit through UnitAudioDataGroup, so the group is
        // registered before any unit is made.
        RegisterUnitAudioDataGroup();
        // With the room link down the units' controllers stop, and the footstep tests would hear
        // nothing.
        room_->fake.inRoom = true;
        settings->Load();
        mixer = std::make_shared<audio::AudioMixerService>(settings);
        mixer->Load();
        audio = std::make_shared<AudioService>(bus_, mixer);
        audio->LoadService();
        auto* host = engine::GameObject::Create("Events");
        events = host->AddComponent<core::UnityEventProvider>();
        auto* holderObject = engine::GameObject::Create("AudioSources");
        holder = holderObject->AddComponent<AudioSourcesHolder>();
        holder->_AudioListener = holderObject->AddComponent<engine::AudioListener>();
        // The service is made from this container in LoadService, so what it depends on is
        // registered here first. The events provider and the holder are components that belong to
        // the engine's scene, hence the wrapping by ShareEngineObject.
        container().RegisterInstance<core::ILogger>(std::make_shared<core::UnityLogger>());
        container().RegisterInstance(audio);
        container().RegisterInstance(mixer);
        container().RegisterInstance(settings);
        container().RegisterInstance<core::UnityEventProvider>(core::ShareEngineObject(events));
        container().RegisterInstance<core::IDataProvider<AudioSourcesHolder>>(
            core::ShareEngineObject(holder));
        step().Step(0.02);
    }
    ~BattleAudioTest() override { core::AudioLibraries::ResetInstance(); }

    void CreateUnit(const AudioTestUnit& u) {
        bus_->FireSignal(std::make_shared<matchnet::DataCreatedSignal<UnitData>>(u.unit));
    }
    void LoadService() {
        service = core::ServiceInitializationExtensions::RegisterAndLoadNewService<GameAudioContextService>(
            container());
    }
    // Counts instances by the name of their object within one id's pool, in one form. A track
    // pooled as 3D therefore counts as 0 when stereo is asked for.
    std::size_t Count(std::int32_t id, const std::string& track, bool stereo) const {
        const auto all = audio->AudioPool()->Instances(id, stereo);
        return static_cast<std::size_t>(std::count_if(
            all.begin(), all.end(), [&](AudioEffect* e) { return e->gameObject()->name() == track; }));
    }
    std::vector<engine::AudioPlayLog::Entry> Plays() { return engine::AudioPlayLog::Of(engine()).Entries(); }
    void ClearPlays() { engine::AudioPlayLog::Of(engine()).Clear(); }
    engine::AudioListener* Listener() const { return holder->AudioListener(); }

    std::shared_ptr<core::SettingsGameService> settings = std::make_shared<core::SettingsGameService>();
    std::shared_ptr<audio::AudioMixerService> mixer;
    std::shared_ptr<AudioService> audio;
    core::UnityEventProvider* events = nullptr;
    AudioSourcesHolder* holder = nullptr;
    std::shared_ptr<GameAudioContextService> service;
};

// Follows the service from load to unload: silence before the first unit, the controllers that the
// first unit brings, and pools that are empty again afterwards.
TEST_F(BattleAudioTest, LoadSilencesTheGlobalListenerAndUnloadEmptiesThePoolsAndRestoresIt) {
    // The listener is off before the load. That it is on after the unload shows that unloading
    // switches it on and doesn't put back an earlier state.
    Listener()->set_enabled(false);
    LoadService();
    EXPECT_FALSE(Listener()->enabled());
    // Nothing shared is in the pool before the first unit: a grenade before then is silent.
    bus_->FireSignal(battle::consumables::ConstructGrenadeDamageAtPointSignal{});
    EXPECT_TRUE(Plays().empty());
    AudioTestUnit local(0, true, "RIFLE_AR", {});
    CreateUnit(local);
    const auto* controllers = service->ControllersProcessor->ControllersOf(0);
    ASSERT_NE(controllers, nullptr);
    // The order matters as well as the number: the healing test takes its controller from index 4
    // of this list.
    ASSERT_EQ(controllers->size(), 5u);
    EXPECT_NE(dynamic_cast<AudioUnitInitController*>((*controllers)[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<AudioUnitEventController*>((*controllers)[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<FpsUnitFootstepsAudioController*>((*controllers)[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<TpsUnitFootstepsAudioController*>((*controllers)[3].get()), nullptr);
    EXPECT_NE(dynamic_cast<AudioHealingController*>((*controllers)[4].get()), nullptr);
    // These belong to the match and not to a unit. The control point test relies on its controller
    // being at index 0.
    ASSERT_EQ(service->AudioControllers().size(), 3u);
    EXPECT_NE(dynamic_cast<ControlPointsAudioController*>(service->AudioControllers()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<PrepareMatchTimerAudioController*>(service->AudioControllers()[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<GameAudioSnapshotsController*>(service->AudioControllers()[2].get()), nullptr);
    EXPECT_GT(Count(AudioPool::SharedId, "GrenadeExplosion", false), 0u);

    // A route to a unit that has no controllers is dropped without error.
    bus_->FireSignal(
        battle::network::GunshotVfxSignal{std::make_shared<shared::protocol::IdIntData>(30), {}});
    context_->UnloadService();
    EXPECT_TRUE(Listener()->enabled());
    EXPECT_TRUE(audio->AudioPool()->Instances(0, true).empty());
    EXPECT_TRUE(audio->AudioPool()->Instances(AudioPool::SharedId, false).empty());
}

TEST_F(BattleAudioTest, EveryUnitAddsTheSharedSetAndItsOwnTracksInItsPersonsForm) {
    LoadService();
    std::vector<std::unique_ptr<AudioTestUnit>> units;
    for (int i = 0; i < 8; ++i) {
        // The ids run 0, 10, 20 up to 70, and the first unit alone is local.
        units.push_back(std::make_unique<AudioTestUnit>(i * 10, i == 0, "RIFLE_AR", Vector3(float(i), 0, 0)));
        CreateUnit(*units.back());
    }
    // Each unit adds the shared set again, so the pool grows with the match: eight units with one
    // explosion each give 8, and with three of each control point track they give 8 * 3 = 24.
    EXPECT_EQ(Count(AudioPool::SharedId, "GrenadeExplosion", false), 8u);
    for (const char* point : {"CP_Process", "CP_Pause", "CP_Captured_Allies", "CP_Captured_Enemies"})
        EXPECT_EQ(Count(AudioPool::SharedId, point, false), 24u) << point;
    EXPECT_EQ(Count(AudioPool::SharedId, "TimerTick", true), 8u);
    // The weapon's tracks: 2D for the local player, 3D for the others.
    EXPECT_EQ(Count(0, "RIFLE_AR_Shoot", true), 1u);
    EXPECT_EQ(Count(0, "RIFLE_AR_Shoot", false), 0u);
    EXPECT_EQ(Count(10, "RIFLE_AR_Shoot", false), 1u);
    EXPECT_EQ(Count(10, "RIFLE_AR_Shoot", true), 0u);
    // The first-person set is the local player's only; the others have their steps and knife.
    EXPECT_EQ(Count(0, "Switch_Up", true), 1u);
    EXPECT_EQ(Count(0, "RIFLE_Aim_In", true), 1u);
    EXPECT_EQ(Count(10, "Switch_Up", false) + Count(10, "Switch_Up", true), 0u);
    EXPECT_EQ(Count(10, "Knife_Hit", false), 1u);
    EXPECT_EQ(Count(10, "Footstep_Stone", false), 1u);
}

TEST_F(BattleAudioTest, AnEmptyFootstepListStillPreloadsTheFixedNamesAndTheAimTracks) {
    AudioTestUnit local(0, true, "", {});
    auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<UnitAudioDataGroup>(*local.unit);
    auto empty = std::make_shared<core::AudioSettings>();
    // Built by hand with no service loaded, so whatever is in the pool afterwards was put there by
    // this controller.
    AudioUnitInitController init(group, nullptr, audio, empty);
    const auto list = init.GetFpsAudio();
    const auto* aim = core::AudioLibraries::Instance().LoadLibraryBySoundsName("Aim");
    ASSERT_NE(aim, nullptr);
    // The list is 14 fixed names, index 0 to 13, followed by the aim library's containers in their
    // own order. With no footstep entries in the settings and no weapon in hand, nothing else is
    // added.
    EXPECT_EQ(list.size(), 14u + aim->Containers.size());
    EXPECT_EQ(list.front().TrackName, "Switch_Up");
    EXPECT_EQ(list[13].TrackName, "Healing_Progress_4");
    EXPECT_EQ(list.back().TrackName, aim->Containers.back().Id);
    for (const auto& entry : list) EXPECT_TRUE(entry.IsStereo);
    EXPECT_EQ(Count(0, "Healing_Progress_4", true), 1u);
    // No weapon: no weapon entries.
    EXPECT_EQ(Count(0, "RIFLE_AR_Shoot", true), 0u);
}

// Needs no engine, as both name functions are static and work on the text alone.
TEST(BattleAudioNames, WeaponTrackNamesUseTheFirstTwoPartsOrTheFirst) {
    struct Case {
        const char* weapon;
        const char* full;
        const char* group;
    };
    // AR_M4_Gold splits at the underscores: the first two parts give AR_M4_Shoot, the first alone
    // gives AR_Shoot, and Gold is dropped. A name without an underscore, or with nothing before
    // it, gives two empty names.
    for (const Case& c :
         {Case{"AR_M4_Gold", "AR_M4_Shoot", "AR_Shoot"}, Case{"RIFLE_AR", "RIFLE_AR_Shoot", "RIFLE_Shoot"},
          Case{"KNIFE", "", ""}, Case{"", "", ""}, Case{"_X", "", ""}}) {
        EXPECT_EQ(AudioUnitEventController::GetWeaponTrackName(c.weapon, "Shoot"), c.full) << c.weapon;
        EXPECT_EQ(AudioUnitEventController::GetWeaponGroupTrackName(c.weapon, "Shoot"), c.group) << c.weapon;
    }
}

// Two units with the same rifle show the split: the local player is heard from its own animator,
// the other unit from network signals and its knife animation.
TEST_F(BattleAudioTest, TheLocalShotIsHeardIn2DAndAnotherUnitsIn3DFollowingIt) {
    LoadService();
    AudioTestUnit local(0, true, "RIFLE_AR", {});
    auto* shoot = local.Behaviour<ui::ShootActionBehaviour>();
    auto* aim = local.Behaviour<ui::AimActionBehaviour>();
    auto* reload = local.Behaviour<ui::ReloadStartActionBehaviour>();
    AudioTestUnit other(10, false, "RIFLE_AR", Vector3(4, 0, 2));
    auto* otherReload = other.Behaviour<ui::ReloadStartActionBehaviour>();
    auto* otherMelee = other.Behaviour<ui::MeleeActionBehaviour>();
    CreateUnit(local);
    CreateUnit(other);
    // Bound twice (weapon models, then a respawn): still one sound per event.
    for (int i = 0; i < 2; ++i) {
        bus_->FireSignal(
            battle::weapons::WeaponViewesIsCachedSignal{std::make_shared<shared::protocol::IdIntData>(0)});
        bus_->FireSignal(battle::LiveLocalSignal{std::make_shared<shared::protocol::IdIntData>(0)});
        bus_->FireSignal(
            battle::weapons::WeaponViewesIsCachedSignal{std::make_shared<shared::protocol::IdIntData>(10)});
    }
    ClearPlays();
    // One shot makes two sounds, the shot and then the recharge, and the log keeps that order. Had
    // the second binding been added to the first, there would be four.
    shoot->OnStateEnter();
    auto plays = Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].source, "RIFLE_AR_Shoot");
    EXPECT_FALSE(plays[0].is3D);
    EXPECT_EQ(plays[1].source, "RIFLE_AR_Recharge");
    EXPECT_FALSE(plays[1].is3D);

    ClearPlays();
    // Aiming uses the weapon's first name part, RIFLE, so rifles share these tracks. The reload
    // uses both parts, RIFLE_AR.
    aim->OnStateEnter();
    aim->OnStateExit();
    reload->OnStateEnter();
    plays = Plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].source, "RIFLE_Aim_In");
    EXPECT_EQ(plays[1].source, "RIFLE_Aim_Out");
    EXPECT_EQ(plays[2].source, "RIFLE_AR_Reload");

    // The other unit: its shot from the gunshot signal, 3D at the shooter and moving with it; its
    // reload silent; its knife where it stands.
    ClearPlays();
    bus_->FireSignal(
        battle::network::GunshotVfxSignal{std::make_shared<shared::protocol::IdIntData>(10), {}});
    otherReload->OnStateEnter();
    plays = Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].source, "RIFLE_AR_Shoot");
    EXPECT_TRUE(plays[0].is3D);
    EXPECT_EQ(plays[0].position, Vector3(4, 0, 2));
    const auto playing = audio->AllPlayingTracks();
    ASSERT_FALSE(playing.empty());
    // The position in the log would also fit a sound merely placed there. The parent shows that it
    // is attached and will move with the shooter.
    EXPECT_EQ(playing.back()->transform()->parent(), other.root->transform());

    ClearPlays();
    // Moved just before the knife is used, so a position remembered from the binding or the
    // earlier shot would show up as (4, 0, 2).
    other.root->transform()->set_position(Vector3(7, 0, 1));
    otherMelee->OnStateEnter();
    plays = Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].source, "Knife_Hit");
    EXPECT_EQ(plays[0].position, Vector3(7, 0, 1));

    // Death: the local player hears its own, another unit's is silent here.
    ClearPlays();
    bus_->FireSignal(
        battle::DeathLocalSignal{std::make_shared<shared::protocol::IdIntData>(10), nullptr, nullptr});
    EXPECT_TRUE(Plays().empty());
    bus_->FireSignal(
        battle::DeathLocalSignal{std::make_shared<shared::protocol::IdIntData>(0), nullptr, nullptr});
    plays = Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].source, "Death");
}

TEST_F(BattleAudioTest, AWeaponOutsideTheNameRulesIsSilentAndWarnedOncePerUnit) {
    LoadService();
    // KNIFE has no underscore, so neither the full nor the group track name can be made from it.
    AudioTestUnit local(0, true, "KNIFE", {});
    auto* shoot = local.Behaviour<ui::ShootActionBehaviour>();
    CreateUnit(local);
    bus_->FireSignal(battle::LiveLocalSignal{std::make_shared<shared::protocol::IdIntData>(0)});
    ClearPlays();
    // Entered twice, so that a warning given per shot would be counted as two.
    shoot->OnStateEnter();
    shoot->OnStateEnter();
    EXPECT_TRUE(Plays().empty());
    const auto warnings = log().Lines(engine::LogType::Warning);
    EXPECT_EQ(std::count_if(
                  warnings.begin(), warnings.end(),
                  [](const std::string& l) { return l.find("no weapon sound name") != std::string::npos; }),
              1);
}

// Adds a local player with a surface detector and one other unit, both announced, and picks out
// the footstep controller that matters for each: first person for id 0, third person for id 10.
class FootstepsTest : public BattleAudioTest {
protected:
    FootstepsTest() {
        LoadService();
        // The detector has to hang under the local player's root before the unit is announced,
        // since the controller made then is expected to have found it.
        auto* body = engine::GameObject::Create("body", local.root->transform());
        detector = body->AddComponent<ui::SurfaceDetector>();
        CreateUnit(local);
        CreateUnit(other);
        fps = Find<FpsUnitFootstepsAudioController>(0);
        tps = Find<TpsUnitFootstepsAudioController>(10);
    }
    // Looks a controller up by type, so these tests don't depend on its index. The id must belong
    // to an announced unit, because the list is used without a null check.
    template <class T>
    T* Find(std::int32_t id) {
        for (const auto& c : *service->ControllersProcessor->ControllersOf(id))
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }
    float MixerVolume() const {
        float value = 0;
        mixer->Mixer()->GetFloat(BaseUnitFootstepAudioController::VolumeParameter, value);
        return value;
    }
    // Steps frames of 0.02 s. The small margin keeps rounding in the summed time from adding a
    // frame, so 0.2 s is ten frames.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-6; t += 0.02) step().Step(0.02);
    }
    // Hands the contact straight to the detector. No physics is involved, so an object without a
    // collider will do.
    void Touch(engine::GameObject* what) {
        engine::Collision hit;
        hit.gameObject = what;
        detector->OnCollisionEnter(hit);
    }

    // Members are built after the base fixture and before this constructor's body: the engine is
    // there when the units create their objects, and the units are there when the body announces
    // them.
    AudioTestUnit local{0, true, "RIFLE_AR", {}};
    AudioTestUnit other{10, false, "RIFLE_AR", Vector3(3, 0, 0)};
    ui::SurfaceDetector* detector = nullptr;
    FpsUnitFootstepsAudioController* fps = nullptr;
    TpsUnitFootstepsAudioController* tps = nullptr;
};

TEST_F(FootstepsTest, TheLocalPlayerStepsByTheGroundAndItsPace) {
    ASSERT_NE(fps, nullptr);
    EXPECT_EQ(fps->Detector(), detector);
    const float before = MixerVolume();
    // The stick a little off centre is standing: no step, the volume untouched.
    local.base.move->Vector = {0.1f, 0.05f};
    ClearPlays();
    Run(1.0);
    EXPECT_TRUE(Plays().empty());
    // Compared exactly, because a standing player must not write the volume at all.
    EXPECT_EQ(MixerVolume(), before);

    auto* stone = engine::GameObject::Create("stone");
    stone->AddComponent<ui::StoneSurfaceMonoData>();
    auto* wall = engine::GameObject::Create("wall");
    wall->AddComponent<ui::WoodSurfaceMonoData>();
    Touch(stone);
    local.base.move->Vector = {0.0f, 1.0f};
    // The first step comes in the first moving frame, with no interval to wait for.
    step().Step(0.02);
    auto plays = Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].source, "Footstep_Stone");
    EXPECT_FALSE(plays[0].is3D);
    EXPECT_EQ(MixerVolume(), settings->GetSettings<core::AudioSettings>()->WalkVolume);

    // Not again before the walking interval; the wood wall changes the sound until the next contact.
    ClearPlays();
    Run(0.2);
    EXPECT_TRUE(Plays().empty());
    Touch(wall);
    // Nothing came in the first 0.2 s and exactly one step has come by 0.5 s. It uses the surface
    // known when the step falls, so the wood touched in between replaces the stone.
    Run(0.3);
    plays = Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].source, "Footstep_Wood");

    // A collider without a marker: the default; tackling and death are silent.
    ClearPlays();
    Touch(engine::GameObject::Create("bare"));
    // Three stretches of 0.5 s follow with the stick still forward: walking gives one step,
    // tackling none and being dead none. Hence the single entry below.
    Run(0.5);
    local.base.move->IsTackling = true;
    Run(0.5);
    local.base.move->IsTackling = false;
    local.base.death->IsDead = true;
    Run(0.5);
    plays = Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].source, "Footstep_Default");

    // The room link down: the units' controllers stop.
    local.base.death->IsDead = false;
    room_->fake.inRoom = false;
    ClearPlays();
    Run(1.0);
    EXPECT_TRUE(Plays().empty());
}

TEST_F(FootstepsTest, AnotherUnitStepsOnItsFeetEventsAlternatingAndAsLoudAsItsInput) {
    ASSERT_NE(tps, nullptr);
    // Added after the unit was announced, so the controller can't have found it while being made
    // and needs a tick to do so.
    auto* listener = other.root->AddComponent<battle::AnimatorEventSoundListener>();
    step().Step(0.02);  // the listener is found on the next tick
    ASSERT_TRUE(tps->Listening());
    // The length of (0.3, 0.4) is 0.5, and that ratio is the volume expected further down.
    other.base.move->Vector = {0.3f, 0.4f};
    ClearPlays();
    // The controller waits for a right foot first. From then on each foot is accepted only after
    // the other.
    listener->PlaySound(TpsUnitFootstepsAudioController::LeftEvent);  // a left first is dropped
    listener->PlaySound(TpsUnitFootstepsAudioController::RightEvent);
    auto plays = Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].source, "Footstep_Default");
    EXPECT_TRUE(plays[0].is3D);
    EXPECT_EQ(plays[0].position, Vector3(3, 0, 0));
    auto playing = audio->AllPlayingTracks();
    ASSERT_FALSE(playing.empty());
    EXPECT_FLOAT_EQ(playing.back()->AudioSource()->volume, 0.5f * 1.0f);

    // The same foot twice is one step; no input is a step at ratio 0.
    listener->PlaySound(TpsUnitFootstepsAudioController::RightEvent);
    EXPECT_EQ(Plays().size(), 1u);
    other.base.move->Vector = {0.0f, 0.0f};
    listener->PlaySound(TpsUnitFootstepsAudioController::LeftEvent);
    // The log was not cleared, so this is the earlier step plus one. A step at volume 0 is still
    // played and logged, and it moves the alternation on.
    ASSERT_EQ(Plays().size(), 2u);
    playing = audio->AllPlayingTracks();
    EXPECT_FLOAT_EQ(playing.back()->AudioSource()->volume, 0.0f);
    // The local player's third-person controller stays silent.
    EXPECT_FALSE(Find<TpsUnitFootstepsAudioController>(0)->Listening());
}

// Works on the behaviours directly, without the audio service: it checks the rules that the sound
// controllers rely on when they bind more than once.
TEST_F(BattleAudioTest, AnimatorStateBehavioursReplaceByNameSetTheExitBoolAndConstructOnce) {
    ui::TackleActionBehaviour tackle;
    int first = 0, second = 0;
    tackle.SetEnterEventAction("Tackle", [&] { ++first; });
    // The second action under the same name takes the place of the first, so binding again after a
    // respawn doesn't double a sound.
    tackle.SetEnterEventAction("Tackle", [&] { ++second; });
    tackle.OnStateEnter();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    auto* animated = engine::GameObject::Create("animated");
    auto* animator = animated->AddComponent<engine::Animator>();
    // The parameter has to exist on the animator before the behaviour can set it and the test can
    // read it.
    animator->AddParameter("Done", engine::AnimatorControllerParameterType::Bool);
    ui::HasExitTimeSimulateBehaviour exit("Done", true);
    exit.BindAnimator(animator, 0);
    engine::AnimatorStateInfo info;
    info.loop = true;
    // 0.9 is still inside the first loop, so the flag stays false. 1.0 is the end of that loop and
    // 1.5 the middle of the second.
    info.normalizedTime = 0.9f;
    exit.OnStateUpdate(info);
    EXPECT_FALSE(animator->GetBool("Done"));
    // A looping state: from the end of its first loop on, every step.
    for (float t : {1.0f, 1.5f}) {
        // Cleared in each round: a behaviour that set the flag just once, at 1.0, would fail at
        // 1.5.
        animator->SetBool("Done", false);
        info.normalizedTime = t;
        exit.OnStateUpdate(info);
        EXPECT_TRUE(animator->GetBool("Done")) << t;
    }
    animator->SetBool("Done", false);
    // Leaving the state sets the flag as well, so a state left early doesn't keep its followers
    // waiting.
    exit.OnStateExit();
    EXPECT_TRUE(animator->GetBool("Done"));
    engine::Object::Destroy(animated);

    class Built final : public ui::ConstructedBehaviour {
    public:
        int calls = 0;

    protected:
        void OnConstruct() override { ++calls; }
    };
    Built built;
    built.Construct();
    // The second Construct does nothing. Reconstruct is the way to run OnConstruct again, and the
    // object counts as constructed afterwards.
    built.Construct();
    EXPECT_EQ(built.calls, 1);
    built.Reconstruct();
    EXPECT_EQ(built.calls, 2);
    EXPECT_TRUE(built.Constructed());
}

// The plays whose source (the track) is named so, in order.
std::vector<engine::AudioPlayLog::Entry> PlaysOf(const std::vector<engine::AudioPlayLog::Entry>& plays,
                                                 const std::string& prefix) {
    // Matches the start of the name: "Healing_Progress" gathers all four steps and "CP_" every
    // control point sound.
    std::vector<engine::AudioPlayLog::Entry> out;
    for (const auto& e : plays)
        if (e.source.starts_with(prefix)) out.push_back(e);
    return out;
}

TEST_F(BattleAudioTest, TheLocalHealIsHeardInFourStepsAndTheArmourBreakOncePerLoss) {
    LoadService();
    AudioTestUnit local(0, true, "RIFLE_AR", {});
    AudioTestUnit other(10, false, "RIFLE_AR", Vector3(5, 0, 0));
    CreateUnit(local);
    CreateUnit(other);
    auto* heal =
        dynamic_cast<AudioHealingController*>((*service->ControllersProcessor->ControllersOf(0))[4].get());
    ASSERT_NE(heal, nullptr);
    // The same record the controllers read, so a value written here is seen on the next frame.
    auto& health = *local.base.health;
    // The service ticks its controllers in every engine frame.
    const auto frame = [&] { step().Step(0.02); };
    // No heal has begun: nothing, whatever the heal does.
    health.Heal = 40;
    health.ExpectedHeal = 40;
    frame();
    EXPECT_TRUE(PlaysOf(Plays(), "Healing_Progress").empty());

    // Routed by the unit's id; a heal completed in one frame plays its four steps on four frames.
    bus_->FireSignal(
        battle::weapons::HealingInputSignal{std::make_shared<shared::protocol::IdIntData>(0), {}});
    // The heal runs from 40, the value when the signal came, to 140, so the frame below stands at
    // 0 % and plays nothing.
    health.ExpectedHeal = 140;
    frame();
    EXPECT_TRUE(PlaysOf(Plays(), "Healing_Progress").empty());
    health.Heal = 140;
    // At 100 % all four steps are due, but one is played per frame. Two frames more than needed
    // show that nothing follows the fourth.
    for (int i = 0; i < 6; ++i) frame();
    auto steps = PlaysOf(Plays(), "Healing_Progress");
    ASSERT_EQ(steps.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(steps[i].source, "Healing_Progress_" + std::to_string(i + 1));
        EXPECT_FALSE(steps[i].is3D);
        if (i > 0) {
            EXPECT_NEAR(steps[i].time - steps[i - 1].time, 0.02, 1e-6);
        }
    }
    // A heal whose expected value is where it starts plays nothing.
    ClearPlays();
    // Heal and ExpectedHeal are both 140 now, a heal of zero length, which must not count as
    // complete and run through its steps.
    bus_->FireSignal(
        battle::weapons::HealingInputSignal{std::make_shared<shared::protocol::IdIntData>(0), {}});
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_TRUE(PlaysOf(Plays(), "Healing_Progress").empty());
    // A second heal during one restarts at the first step from the heal now.
    bus_->FireSignal(
        battle::weapons::HealingInputSignal{std::make_shared<shared::protocol::IdIntData>(0), {}});
    health.ExpectedHeal = 240;
    // The heal has already moved to 170 when the next frame comes, so the start of 140 must be
    // taken as the signal arrives. ExpectedHeal is set after the signal and must be read later. 30
    // of 100 is past the first quarter.
    health.Heal = 170;
    frame();
    bus_->FireSignal(
        battle::weapons::HealingInputSignal{std::make_shared<shared::protocol::IdIntData>(0), {}});
    health.ExpectedHeal = 270;
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_TRUE(PlaysOf(Plays(), "Healing_Progress").size() == 1u) << "25 % of the first, none of the second";
    // Measured from the second start: 195 - 170 is 25 of the 100 up to 270, exactly 25 %, and that
    // is enough for the first step. Measured from 140 it would have been 55 %, the second step.
    health.Heal = 195;
    frame();
    steps = PlaysOf(Plays(), "Healing_Progress");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].source, "Healing_Progress_1");

    // Armour: 50 at first; lost, once; back; lost again.
    ClearPlays();
    // 50 damage takes the whole armour. Three frames at zero make one sound, because the loss is
    // what counts and not the state.
    health.ArmorDamage = 50;
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(PlaysOf(Plays(), "Armor_Break").size(), 1u);
    health.ArmorHeal = 10;
    // This frame lets the controller see 10 armour left. Without it the armour would go from zero
    // to zero and the second break would be missed.
    frame();
    // 50 + 10 - 60 is zero again, the second loss. The log still holds the first, hence 2.
    health.ArmorDamage = 60;
    frame();
    EXPECT_EQ(PlaysOf(Plays(), "Armor_Break").size(), 2u);

    // Another unit's heals and armour make no sound here.
    ClearPlays();
    // The same changes that made sounds for the local player, now made on unit 10 and announced
    // under its id.
    other.base.health->ArmorDamage = 50;
    bus_->FireSignal(
        battle::weapons::HealingInputSignal{std::make_shared<shared::protocol::IdIntData>(10), {}});
    other.base.health->ExpectedHeal = 100;
    other.base.health->Heal = 100;
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_TRUE(Plays().empty());
}

TEST_F(BattleAudioTest, ALocalPlayerThatNeverHadArmourHearsNoBreak) {
    LoadService();
    AudioTestUnit local(0, true, "RIFLE_AR", {});
    auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<UnitAudioDataGroup>(*local.unit);
    ASSERT_TRUE(group->MaxHealthMapData);
    // Set before the controller is made, so it finds no armour from its first update on. Zero
    // armour at the start is not a loss.
    group->MaxHealthMapData->Data()->MaxArmor = 0;
    // The unit is not announced, so the service has no controllers for it and this one alone could
    // make the sound. It is updated by hand, without frames.
    AudioHealingController heal(group, nullptr, audio);
    for (int i = 0; i < 3; ++i) heal.UpdateController();
    EXPECT_TRUE(PlaysOf(Plays(), "Armor_Break").empty());
}

TEST_F(BattleAudioTest, ControlPointsTickWhileCapturedAndSoundTheirEndsAtThePoint) {
    LoadService();
    std::vector<std::unique_ptr<AudioTestUnit>> units;
    for (int i = 0; i < 2; ++i) {
        units.push_back(std::make_unique<AudioTestUnit>(i * 10, i == 0, "RIFLE_AR", Vector3(float(i), 0, 0)));
        CreateUnit(*units.back());
    }
    // In a match without points nothing is asked and nothing is heard.
    step().StepFrames(60, 0.05);
    EXPECT_TRUE(PlaysOf(Plays(), "CP_").empty());
    const auto request = [&](const char* id, std::int32_t point, const Vector3& at) {
        bus_->FireSignal(battle::modes::ControlPointSoundSignal{id, point, at});
    };
    const auto run = [&](double seconds) {
        // Frames of 0.05 s, with a margin so that rounding adds no extra frame.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) step().Step(0.05);
    };
    // Two points captured at once tick apart, each where it is; the origin is a place like any other.
    const Vector3 a(10, 0, 5);
    const Vector3 origin(0, 0, 0);
    request("ControlPoint_CaptureStart", 1, a);
    request("ControlPoint_CaptureStart", 2, origin);
    request("ControlPoint_CaptureStart", 1, a);  // a repeat changes nothing
    run(1.5);
    auto ticks = PlaysOf(Plays(), "CP_Process");
    // Three ticks for each point in 1.5 s. The repeated start of point 1 neither restarts its
    // ticking nor adds a second one, or the counts per position below would differ.
    ASSERT_EQ(ticks.size(), 6u);
    std::size_t atA = 0, atOrigin = 0;
    for (const auto& e : ticks) {
        EXPECT_TRUE(e.is3D);
        // The comparison adds 1 or 0, so each tick is counted for the point whose exact position
        // it carries.
        atA += e.position == a;
        atOrigin += e.position == origin;
    }
    EXPECT_EQ(atA, 3u);
    EXPECT_EQ(atOrigin, 3u);

    // A pause stops the ticking with its own sound; a start after it ticks with the next update.
    ClearPlays();
    request("ControlPoint_CapturePause", 1, a);
    // Pausing a point that is already paused makes no second sound.
    request("ControlPoint_CapturePause", 1, a);
    EXPECT_EQ(PlaysOf(Plays(), "CP_Pause").size(), 1u);
    request("ControlPoint_CaptureStart", 1, a);
    // One frame is enough: a fresh start doesn't wait out a tick interval first.
    step().Step(0.05);
    EXPECT_EQ(PlaysOf(Plays(), "CP_Process").size(), 1u);

    // A completion stops the ticking and sounds once, for allies or enemies; a point becoming neutral
    // is silent.
    ClearPlays();
    request("ControlPoint_CaptureFinish_Allies", 1, a);
    request("ControlPoint_CaptureFinish_Allies", 1, a);
    request("ControlPoint_CaptureFinish_Enemies", 2, origin);
    run(0.2);
    request("ControlPoint_BecomesNeutral_Allies", 1, a);
    request("ControlPoint_BecomesNeutral_Enemies", 2, origin);
    // Long enough for three ticks at the pace seen above, so finding none shows that the ticking
    // has ended.
    run(1.5);
    const auto plays = Plays();
    EXPECT_TRUE(PlaysOf(plays, "CP_Process").empty());
    ASSERT_EQ(PlaysOf(plays, "CP_Captured_Allies").size(), 1u);
    ASSERT_EQ(PlaysOf(plays, "CP_Captured_Enemies").size(), 1u);
    EXPECT_EQ(PlaysOf(plays, "CP_Captured_Enemies")[0].position, origin);
    EXPECT_TRUE(PlaysOf(plays, "CP_Captured_Enemies")[0].is3D);
    // The two captured sounds are all there is, so the neutral requests made nothing, under any
    // name.
    EXPECT_EQ(plays.size(), 2u);
    auto* points = dynamic_cast<ControlPointsAudioController*>(service->AudioControllers()[0].get());
    ASSERT_NE(points, nullptr);
    // A point that became neutral stays in the map with a processor that plays nothing.
    EXPECT_STREQ(points->Processors().at(1)->Id(), "EmptyControlPointProcessor");

    // Gone with the battle's audio.
    context_->UnloadService();
    // Point 3 is new, so its silence can't come from an earlier finish. The 1 below is the sound
    // from before the unload, still in the log.
    request("ControlPoint_CaptureFinish_Allies", 3, a);
    EXPECT_TRUE(PlaysOf(Plays(), "CP_Captured_Allies").size() == 1u);
}

TEST_F(BattleAudioTest, TheCountdownTicksToItsStopAndTheMixerFollowsTheMatch) {
    LoadService();
    AudioTestUnit local(0, true, "RIFLE_AR", {});
    CreateUnit(local);
    // A countdown from 5 crosses 4, 3, 2, 1 and 0; a tick below zero is an end too.
    for (int tick = 4; tick >= -1; --tick) bus_->FireSignal(battle::PrepareMatchTimeTickSignal{tick});
    std::vector<std::string> heard;
    for (const auto& e : Plays())
        if (e.source == "TimerTick" || e.source == "StopTimer") {
            heard.push_back(e.source);
            EXPECT_FALSE(e.is3D);
        }
    EXPECT_EQ(heard, (std::vector<std::string>{"TimerTick", "TimerTick", "TimerTick", "TimerTick",
                                               "StopTimer", "StopTimer"}));

    auto* mixerAsset = mixer->Mixer();
    ASSERT_NE(mixerAsset, nullptr);
    const auto audioSettings = settings->GetSettings<core::AudioSettings>();
    bus_->FireSignal(std::make_shared<matchnet::StartTimeDefinedSignal>(1000));
    // The start snapshot is taken at once and the fade to the default begins in the same frame.
    EXPECT_EQ(mixerAsset->currentSnapshot(), AudioSnapshots::Default);
    float music = 0;
    ASSERT_TRUE(mixerAsset->GetFloat("MusicVolume", music));
    // The default is already the current snapshot, yet the volume is still that of the start
    // snapshot, since the fade has only begun. The name alone doesn't tell what is heard.
    EXPECT_FLOAT_EQ(music, -10.0f);
    // A little longer than the fade, so that it is complete whatever the frames add up to. The
    // same margin is used for the end of the game.
    step().RunFor(audioSettings->StartGameToDefaultTime + 0.1, 0.05);
    ASSERT_TRUE(mixerAsset->GetFloat("MusicVolume", music));
    EXPECT_FLOAT_EQ(music, 0.0f);
    bus_->FireSignal(matchnet::protocol::EndGameSignal{});
    EXPECT_EQ(mixerAsset->currentSnapshot(), AudioSnapshots::EndGame);
    step().RunFor(audioSettings->DefaultToEndGameTime + 0.1, 0.05);
    EXPECT_FLOAT_EQ(mixerAsset->SnapshotWeight(), 1.0f);
}

}  // namespace
}  // namespace fox::services::audio
