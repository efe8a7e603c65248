/*
 * Sound controllers are handed battle signals here, and the sound requests they send in answer are
 * compared with what is expected. The fixture listens on one bus for two kinds of request and
 * keeps copies in two vectors. The controllers get that bus as their second argument and null as
 * their first, so the tests call OnSignal or the play methods directly. What is checked is the
 * request, a sound id with a position or an audio source, and not playback. Requests pile up in
 * the vectors, so a test either clears them or counts on from the earlier size. The last test
 * instead loads the weapon sound maps from the content folder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/common/signals/ConsumableSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/GrenadeSignals.h"
#include "battle/common/signals/InterpretedSignals.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/common/units/data/UnitComponents.h"
#include "cmake/TestPaths.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/logging/UnityLogger.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/ui/Panel.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "services/audio/AudioSourceViews.h"
#include "services/audio/battle/UnitAudioDataGroup.h"
#include "services/audio/gameplay/AnimatorEventSoundController.h"
#include "services/audio/gameplay/AnimatorEventSoundListenerView.h"
#include "services/audio/gameplay/EnvironmentSoundController.h"
#include "services/audio/gameplay/GameplaySoundSignals.h"
#include "services/audio/gameplay/SoundGameContextService.h"
#include "services/audio/gameplay/UnitAudioController.h"
#include "services/tests/audio/AudioTestSupport.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/data/ViewData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "shared-logic/definitions/records/ItemSoundDef.h"

namespace fox::services::audio {
namespace {

using engine::Vector3;

// What the listeners sent on the outer bus.
class GameplaySoundTest : public testing::AudioTest {
protected:
    // Both handlers copy the signal, so a test can inspect it after the controller's call has
    // returned. The bus already exists at this point because member initializers run before the
    // constructor body.
    GameplaySoundTest() {
        links_ += bus->SubscribeScoped<PlayEnvSoundSignal>(
            [this](const PlayEnvSoundSignal& s) { env.push_back(s); }, this);
        links_ += bus->SubscribeScoped<PlaySoundSignal>(
            [this](const PlaySoundSignal& s) { sounds.push_back(s); }, this);
    }

    std::shared_ptr<shared::protocol::ViewData> UnitView(engine::GameObject* root) {
        return std::make_shared<shared::protocol::ViewData>(std::make_shared<battle::UnitViewData>(root));
    }

    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::vector<PlayEnvSoundSignal> env;
    std::vector<PlaySoundSignal> sounds;

private:
    // Keep this declared after the bus and the vectors. Members are destroyed in reverse order, so
    // the subscriptions go first, while the vectors their handlers write to through `this` still
    // exist.
    rt::ScopedSubscriptions links_;
};

TEST_F(GameplaySoundTest, EverySignalAndSurfaceGivesItsEnvironmentSound) {
    EnvironmentSoundController controller(nullptr, bus);
    // The surface kinds, no surface first, then one past the last kind.
    const std::vector<std::optional<std::uint8_t>> surfaces = {std::nullopt, 0,  1,  2, 3, 4, 5, 6, 7, 8, 9,
                                                               10,           11, 200};
    // The sound ids expected for one surface, one column per kind of hit. Surfaces may share ids:
    // Stone and Sand both give the concrete sounds, Flesh and HeadShot both give the body sounds.
    struct Row {
        const char* bullet;
        const char* knife;
        const char* grenade;
    };
    const Row rows[] = {
        {"", "Knife_Hit_Miss", ""},                                             // no surface
        {"", "Knife_Hit_Miss", ""},                                             // None
        {"Bullet_Hit_Concrete", "Knife_Hit_Concrete", "Grenade_Hit_Concrete"},  // Stone
        {"Bullet_Hit_Body", "Knife_Hit_Body", ""},                              // Flesh
        {"Bullet_Hit_Metal", "Knife_Hit_Metal", "Grenade_Hit_Metal"},           // Metal
        {"Bullet_Hit_Concrete", "Knife_Hit_Concrete", "Grenade_Hit_Concrete"},  // Sand
        {"Bullet_Hit_Wood", "Knife_Hit_Wood", "Grenade_Hit_Wood"},              // Wood
        {"Bullet_Hit_Body", "Knife_Hit_Body", ""},                              // HeadShot
        {"", "", ""},                                                           // Glass
        {"", "", ""},                                                           // Misc
        {"", "", ""},                                                           // Grass
        {"", "", ""},                                                           // Snow
        {"", "", ""},                                                           // Deflected
        {"", "", ""},                                                           // beyond the kinds
    };
    // One index walks both tables, so a surface added above needs its row at the same place below.
    // For example i = 4 carries surface value 3 and meets the Metal row, which expects
    // Bullet_Hit_Metal at (4, 1, 2).
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        const auto surface = surfaces[i];
        SCOPED_TRACE(surface ? std::to_string(*surface) : std::string("no surface"));
        // The index is part of the position, so a request left over from an earlier surface would
        // not match this one.
        const Vector3 at(float(i), 1, 2);
        const auto hit = std::make_shared<shared::protocol::HitData>(std::vector<float>{at.x, at.y, at.z},
                                                                     std::vector<float>{0, 1, 0}, surface, 3);
        // Checks the outcome of the single call just before it, then empties the vector for the
        // next. Text that ends at its first character stands for silence.
        const auto expect = [&](const char* sound) {
            if (*sound == '\0') {
                // The id is streamed only when the expectation fails, which means the vector has
                // an element, so front() is not reached on an empty one.
                EXPECT_TRUE(env.empty()) << env.front().Id;
            } else {
                // A failed ASSERT returns from this lambda only: the surface loop goes on, and the
                // clear() below is skipped, so the next check may fail as well.
                ASSERT_EQ(env.size(), 1u);
                EXPECT_EQ(env[0].Id, sound);
                EXPECT_EQ(env[0].Pos, at);
            }
            env.clear();
        };
        // The first field is null and the sound is still expected, so its id and position have to
        // come from the hit.
        controller.OnSignal(battle::network::GunshotVfxSignal{nullptr, {hit}});
        expect(rows[i].bullet);
        controller.OnSignal(battle::network::MeleeVfxSignal{nullptr, {hit}});
        expect(rows[i].knife);
        // A grenade hit carries the surface and the point itself instead of a HitData. The same
        // point is used, so the one lambda serves all three signals.
        controller.OnSignal(battle::consumables::GrenadeHitSignal{surface, at});
        expect(rows[i].grenade);
    }
    // A hit without a whole position, or none at all, is silent; each hit of a shot sounds.
    auto flat = std::make_shared<shared::protocol::HitData>(std::vector<float>{1, 2}, std::vector<float>{},
                                                            std::uint8_t{3}, std::nullopt);
    auto metal = std::make_shared<shared::protocol::HitData>(
        std::vector<float>{1, 2, 3}, std::vector<float>{}, std::uint8_t{3}, std::nullopt);
    // Four entries give two sounds. The first has two coordinates and the second is null, and
    // skipping them must not stop the walk over the rest. The same metal hit listed twice sounds
    // twice, so hits are not merged.
    controller.OnSignal(battle::network::GunshotVfxSignal{nullptr, {flat, nullptr, metal, metal}});
    EXPECT_EQ(env.size(), 2u);
    env.clear();

    battle::consumables::ConstructGrenadeDamageAtPointSignal blast;
    blast.Position = Vector3(4, 5, 6);
    controller.OnSignal(blast);
    ASSERT_EQ(env.size(), 1u);
    EXPECT_EQ(env[0].Id, "Grenade_Explosion");
    EXPECT_EQ(env[0].Pos, Vector3(4, 5, 6));
    env.clear();

    // The unit's signals sound where its view is; a unit without one is silent.
    auto* root = engine::GameObject::Create("unit");
    // Away from the origin, so that a request sent at (0, 0, 0) instead of the view's place would
    // fail the comparison below.
    root->transform()->set_position(Vector3(7, 0, 8));
    const auto view = UnitView(root);
    // The vector is not cleared between these calls, so the list of ids compared below also fixes
    // their order.
    controller.OnSignal(battle::consumables::GrenadeGetSignal{view});
    controller.OnSignal(battle::consumables::GrenadeThrowSignal{view});
    controller.OnSignal(battle::consumables::AidKitUseSignal{view});
    controller.OnSignal(battle::consumables::AidKitTickSignal{view});
    controller.OnSignal(std::make_shared<battle::UnitArmorDestroyedSignal>(view));
    // A request sent for this null view would show up as a sixth id in the comparison below.
    controller.OnSignal(battle::consumables::AidKitTickSignal{nullptr});
    std::vector<std::string> ids;
    for (const auto& s : env) {
        ids.push_back(s.Id);
        EXPECT_EQ(s.Pos, Vector3(7, 0, 8)) << s.Id;
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"Grenade_Get", "Grenade_Throw", "AidKit_Use", "AidKit_Tick",
                                             "Unit_ArmorDestroyed"}));
    // Only the inner bus is heard; after disposal not even that.
    env.clear();
    // This goes out on the bus that carries the requests, which the controller must not listen to.
    // It shares one emptiness check with the call after disposal, so a failure there can come from
    // either.
    bus->FireSignal(battle::consumables::GrenadeGetSignal{view});
    controller.Dispose();
    controller.OnSignal(battle::consumables::GrenadeGetSignal{view});
    EXPECT_TRUE(env.empty());
}

// A unit with the rifle, whose events map is "Settings/Audio/Weapons/<events>", and a source host per
// event kind on its model.
std::shared_ptr<shared::protocol::UnitData> GameplaySoundUnit(std::int32_t id, engine::GameObject* root,
                                                              const std::string& events) {
    auto nameDef = std::make_shared<shared::ItemNameDef>();
    // The name stays the same whatever events map the unit gets, so a log message with another id
    // must have taken it from the map's path.
    nameDef->Name = "RIFLE_AR";
    auto soundDef = std::make_shared<shared::ItemSoundDef>();
    // The last segment of the path is the key into the table of maps: "RIFLE_AR" finds the entry
    // the test adds, while "NOPE" finds none and is the id named in the log.
    soundDef->WeaponEventsMapPath = "Settings/Audio/Weapons/" + events;
    auto defs = std::make_shared<shared::protocol::ItemDefinitionData>(
        shared::protocol::ItemDefinitionData::DefList{nameDef, soundDef});
    auto weapon = std::make_shared<shared::protocol::Item>(
        shared::protocol::Item::DataList{std::make_shared<shared::protocol::IdIntData>(1),
                                         std::make_shared<shared::protocol::DefIdData>("RIFLE_AR"),
                                         std::make_shared<shared::protocol::WrappedDefinitionsData>(defs)});
    auto equipment = std::make_shared<battle::WeaponItemEquipmentData>();
    auto set = std::make_shared<matchnet::protocol::EquipmentItemDataGroup>();
    set->IdData = std::make_shared<shared::protocol::IdIntData>(1);
    auto record = std::make_shared<matchnet::protocol::WeaponConstructData>(
        weapon, shared::protocol::Inventory::ItemList{});
    // The same record is listed under its set and then made the active item, so the list and the
    // active weapon agree.
    equipment->ListFor(set).push_back(record);
    equipment->SetActiveItem(record);
    // The test depends on this choice of kinds. GunShoot has a source and a sound, GunReload has a
    // source but no sound, Footsteps carries the death sound, and GunUp is left out so that asking
    // for its source gives null.
    for (auto event : {GameplayAudioEventType::Footsteps, GameplayAudioEventType::GunShoot,
                       GameplayAudioEventType::GunReload}) {
        auto* host =
            engine::GameObject::Create("host", root->transform())->AddComponent<AudioSourceHostView>();
        host->_GameplayAudioEventType = event;
    }
    return std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::IdIntData>(id),
        std::make_shared<shared::protocol::ViewData>(std::make_shared<battle::UnitViewData>(root)),
        equipment});
}

// A weapon event needs two things: a source, found by unit id and event kind, and a sound id,
// found in the weapon's events map. The second is made to fail in two ways, with a map that lacks
// the event and with a map that does not exist, and both must be logged without a request.
TEST_F(GameplaySoundTest, WeaponEventsSoundOnTheUnitsSourceOfTheirKindAndMissingOnesAreSaid) {
    RegisterUnitAudioDataGroup();
    auto* map = engine::ScriptableObject::CreateInstance<WeaponSoundsMapData>();
    // GunShoot is listed twice on purpose: the first entry wins, so "Second" must not be
    // requested.
    map->EventsWithSound = {{GameplayAudioEventType::GunShoot, "RIFLE_AR_Shoot"},
                            {GameplayAudioEventType::GunShoot, "Second"}};
    WeaponSoundsById byId;
    // The map is an engine object made by CreateInstance, so the shared pointer gets a deleter
    // that destroys it through the engine instead of a plain delete.
    byId["RIFLE_AR"] = std::shared_ptr<WeaponSoundsMapData>(
        map, [](WeaponSoundsMapData* m) { engine::Object::DestroyImmediate(m); });
    UnitAudioController controller(nullptr, bus, std::make_shared<core::UnityLogger>(), byId);
    auto* rifleman = engine::GameObject::Create("rifleman");
    auto* stranger = engine::GameObject::Create("stranger");
    controller.OnSignal(
        std::make_shared<battle::DataCreatedSignal>(GameplaySoundUnit(3, rifleman, "RIFLE_AR")));
    controller.OnSignal(std::make_shared<battle::DataCreatedSignal>(GameplaySoundUnit(4, stranger, "NOPE")));
    // The unit's sources are known once its creation signal has been handled, and finding them
    // does not start them.
    ASSERT_NE(controller.Source(3, GameplayAudioEventType::GunShoot), nullptr);
    EXPECT_FALSE(controller.Source(3, GameplayAudioEventType::GunShoot)->isPlaying());
    EXPECT_EQ(controller.Source(3, GameplayAudioEventType::GunUp), nullptr);

    controller.PlayWeaponEvent(3, GameplayAudioEventType::GunShoot);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].Id, "RIFLE_AR_Shoot");
    EXPECT_EQ(sounds[0].AudioSource.get(), controller.Source(3, GameplayAudioEventType::GunShoot));

    // Unit 3 has a reload source but its map has no reload entry; unit 4 has a shooting source but
    // no map. Each logs a warning with the cause and an error with the event and the map id, and
    // the request count stays at one.
    controller.PlayWeaponEvent(3, GameplayAudioEventType::GunReload);
    controller.PlayWeaponEvent(4, GameplayAudioEventType::GunShoot);
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_TRUE(
        log().Contains(engine::LogType::Warning, "Missed weapon 'RIFLE_AR' sound for event: GunReload."));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Don't have sound -=GunReload=- for -=RIFLE_AR=-"));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Missed weapon settings for id: NOPE."));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Don't have sound -=GunShoot=- for -=NOPE=-"));

    // The death sound is not in the weapon's map, which holds GunShoot entries only, and it is
    // sent on the Footsteps source.
    controller.PlayDeath(3);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[1].Id, "Death");
    EXPECT_EQ(sounds[1].AudioSource.get(), controller.Source(3, GameplayAudioEventType::Footsteps));
    controller.Dispose();
}

TEST_F(GameplaySoundTest, InterfaceAnimationSoundsAreAskedForWithTheirViewsSource) {
    auto* panelObject = engine::GameObject::Create("panel");
    auto* panel = panelObject->AddComponent<core::Panel>();
    auto* listenerObject = engine::GameObject::Create("listener", panelObject->transform());
    auto* view = listenerObject->AddComponent<AnimatorEventSoundListenerView>();
    view->_AudioSource = listenerObject->AddComponent<engine::AudioSource>();
    // Done once the listener and its source are in place under the panel, and before the panel is
    // added to the service.
    panel->Validate();
    // Nobody listens yet: nothing happens.
    view->PlaySound("ui_whoosh");
    auto ui = std::make_shared<battle::GameUiService>();
    ui->AddPanel(panel);
    // The panel is already in the service at this point, and the view is being listened to by the
    // time the constructor returns.
    AnimatorEventSoundController controller(nullptr, bus, ui.get());
    EXPECT_EQ(controller.ListenedViews(), 1u);
    view->PlaySound("ui_whoosh");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].Id, "ui_whoosh");
    EXPECT_EQ(sounds[0].AudioSource.get(), view->_AudioSource.get());
    controller.Dispose();
    // The view can still be told to play after disposal, but the request count must not move.
    view->PlaySound("ui_whoosh");
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(GameplaySoundTest, TheLayerLoadsTheWeaponMapsByNameAndListensToNothing) {
    // The maps are read from the source tree's own content folder, so renaming or removing one of
    // the three weapons' maps there fails this test.
    engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
    auto service = std::make_shared<SoundGameContextService>();
    service->_ResourceLoaderService = std::make_shared<core::ResourceLoaderService>();
    service->Load();
    const auto& maps = service->WeaponSounds();
    for (const char* weapon : {"RIFLE_AR", "PISTOL_HORNET", "PISTOL_WARDEN"}) {
        // This has to stop the test on failure, since at() on the next line would throw for a
        // missing key.
        ASSERT_EQ(maps.count(weapon), 1u) << weapon;
        const EventWithSound* shot = maps.at(weapon)->Find(GameplayAudioEventType::GunShoot);
        ASSERT_NE(shot, nullptr);
        // The expected id is built from the map's key, so PISTOL_HORNET must give
        // PISTOL_HORNET_Shoot.
        EXPECT_EQ(shot->SoundId, std::string(weapon) + "_Shoot");
    }
    EXPECT_TRUE(service->SignalListeners().empty());
    EXPECT_EQ(log().Count(engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace fox::services::audio
