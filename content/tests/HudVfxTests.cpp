/*
 * Fires battle signals at the effects service and its helper classes, steps the engine's clock by
 * hand, and checks which effect objects are active after a given frame or time. In VfxTest, Load
 * brings up the service and warms the static effect cache, Unit announces a shooter or target over
 * the bus, and a shot, grenade or melee signal then makes effects that are counted by name in that
 * cache. Load has to come before Unit, so that the service is there to hear the unit announced.
 * The other fixtures run the trail lifetime controller, the object pools and the timed effect
 * controllers without the service, so those tests build their inputs by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/animation/WeaponRig.h"
#include "battle/common/containers/UnitRootView.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/hud/vfx/GameObjectPoolContainer.h"
#include "battle/hud/vfx/VfxContextService.h"
#include "battle/hud/vfx/VfxControllers.h"
#include "content/prefabs/BattlePrefabs.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/di/GameContainer.h"
#include "core/effects/EffectComponents.h"
#include "core/effects/ParticleEffect.h"
#include "core/frame/CoroutineExecutor.h"
#include "core/frame/UnityEventProvider.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/tests/support/RecordingLogger.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/HitData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/ImmortalData.h"
#include "shared-logic/data/PersonData.h"
#include "shared-logic/data/UnitData.h"
#include "shared-logic/data/ViewData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "ui/markers/SceneMarkerViews.h"

// The battle's effects on the shipped effect templates: impacts, traces, muzzle flashes and shells
// of relayed shots, the trails' lifetimes, the shared object pools and the pooled timed effects.
namespace fox::content {
namespace {

using namespace battle::hud;
using battle::network::GunshotVfxSignal;
using battle::network::HitList;
using core::VisualEffect;

// Builds one hit record at a point, with a direction of straight up. An impact lifted off the
// surface therefore differs from the hit in y alone. A surface or unit that is not given stays
// empty, which is itself a case the tests use: a hit without a surface draws no impact.
std::shared_ptr<shared::protocol::HitData> Hit(engine::Vector3 at, std::optional<std::uint8_t> surface,
                                               std::optional<std::int32_t> unit = std::nullopt) {
    return std::make_shared<shared::protocol::HitData>(std::vector<float>{at.x, at.y, at.z},
                                                       std::vector<float>{0, 1, 0}, surface, unit);
}

// Counts what is showing, not what exists. Finished effects stay in the cache as inactive
// instances, so the length of the instance list would also include the warmed and the played out
// ones.
int ActiveOf(const std::string& name) {
    int n = 0;
    for (VisualEffect* e : VisualEffect::InstancesOf(name))
        if (e->gameObject()->activeSelf()) ++n;
    return n;
}

// Fixture for tests of the whole service: a game container with the services it is given here, a
// bus to fire signals on, and helpers that make units and shots.
class VfxTest : public core::testing::CoreEngineTest {
protected:
    VfxTest() {
        // The cache is static and outlives a test, so it is emptied both here and in the
        // destructor. Instances left from another test would otherwise upset the counts.
        VisualEffect::ResetCache();
        // Also static. One test turns it off, so it is set on both before and after each test,
        // whatever state a failed test leaves behind.
        VfxContextService::TEST_IsEnabled = true;
        // The templates have to be known before Load, which warms the effects from them.
        RegisterBattlePrefabs(engine().resources());
        engine().console().AddSink(log_);
        auto& c = *game_;
        c.IgnoreResolveErrors = true;
        c.RegisterInstance(bus_);
        c.RegisterInstance(context_);
        c.RegisterInstance<core::ILogger>(logger_);
        c.RegisterInstance<core::IResourceLoaderService>(loader_);
        auto match = std::make_shared<matchnet::match::MatchData>();
        // Three null entries: the list has the size of a three-client match but no client data in
        // it.
        match->ClientsData = std::vector<std::shared_ptr<matchnet::match::ClientData>>(3);
        c.RegisterInstance(match);
        // The executor and the event provider are components, so they need a scene object to live
        // on.
        auto* host = engine::GameObject::Create("Routines");
        c.RegisterInstance<core::ICoroutineExecutor>(
            core::ShareEngineObject<core::ICoroutineExecutor>(host->AddComponent<core::CoroutineExecutor>()));
        c.RegisterInstance(core::ShareEngineObject(host->AddComponent<core::UnityEventProvider>()));
        // The two containers are linked in both directions: the game container names the test's
        // container as its parent, and the parent gets the game container as a registered instance
        // below.
        game_->ParentContainer = container_;
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(game_);
    }
    ~VfxTest() override {
        // Runs while the bus, the containers and the loader still exist, since members are
        // destroyed only after this body has finished.
        context_->UnloadService();
        VisualEffect::ResetCache();
        VfxContextService::TEST_IsEnabled = true;
    }

    // Registers and loads the service, then lets time pass until the warmed effects have ended. At
    // 60 frames a second, 70 frames are about 1.17 s. Tests that expect a count of 0 or 1 rely on
    // starting with nothing active.
    std::shared_ptr<VfxContextService> Load() {
        service_ = std::make_shared<VfxContextService>();
        core::ServiceInitializationExtensions::RegisterAndLoadService<VfxContextService>(*game_, service_);
        step().StepFrames(70);  // the warmed effects are idle again after a second
        return service_;
    }

    // A unit whose third-person (or first-person) model holds a gun with a muzzle at (0, 1, 0) and
    // a shell port.
    void Unit(std::int32_t id, bool current, bool immortal = false, bool fpv = false, bool muzzle = true) {
        auto* root = engine::GameObject::Create("Unit" + std::to_string(id));
        auto* rootView = root->AddComponent<battle::UnitRootView>();
        // The person, the gun and the points below hang under the unit's root in one hierarchy,
        // and the root is what the unit's view data is made from.
        auto* person = engine::GameObject::Create("Person", root->transform());
        // The two branches have different pointer types, so one is cast to the common base and the
        // other then converts by itself.
        core::View* personView =
            fpv ? static_cast<core::View*>(person->AddComponent<battle::FirstPersonView>())
                : person->AddComponent<battle::ThirdPersonView>();
        rootView->AddView(personView);
        auto* rig = person->AddComponent<battle::WeaponRigSync>();
        auto* gun = engine::GameObject::Create("Gun", person->transform());
        auto* weapon = gun->AddComponent<core::ViewsContainer>();
        if (muzzle) {
            auto* point = engine::GameObject::Create("Muzzle", gun->transform());
            point->transform()->set_position({0, 1, 0});
            point->AddComponent<MuzzleSpawnView>();
        }
        engine::GameObject::Create("Shell", gun->transform())->AddComponent<ui::ShellParticelsHostView>();
        // Comes after the muzzle and the shell port have been added, so that the container is
        // validated with its final children.
        weapon->Validate();
        rig->Push(weapon,
                  engine::GameObject::Create("Rig", person->transform())->AddComponent<ui::RigSetupView>());
        // Kept so that a test can ask the service about the very gun it made; the newest is at the
        // back.
        weapons_.emplace_back(weapon);
        auto view = std::make_shared<shared::protocol::ViewData>();
        view->SetView(std::make_shared<battle::UnitViewData>(root));
        auto unit = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(id),
            std::make_shared<shared::protocol::CurrentClientData>(current), view,
            std::make_shared<shared::protocol::PersonData>(fpv),
            std::make_shared<shared::protocol::ImmortalData>(immortal)});
        // Fired last, when the model and the data are complete, because the bus calls its
        // listeners during this call and they may look at the unit at once.
        bus_->FireSignal(std::make_shared<battle::DataCreatedSignal>(unit));
    }
    // Relays a shot by the given unit. The signal is handled before this returns, so impacts and
    // traces can be counted with no frame stepped; the flash and the shell need further frames.
    void Shoot(std::int32_t shooter, HitList hits) {
        bus_->FireSignal(
            GunshotVfxSignal{std::make_shared<shared::protocol::IdIntData>(shooter), std::move(hits)});
    }
    std::vector<std::string> Lines(engine::LogType type) const { return log_->Lines(type); }

    std::shared_ptr<core::GameContainer> game_ = std::make_shared<core::GameContainer>();
    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    // The service is loaded into this context, and unloading the context in the destructor is what
    // ends the service.
    std::shared_ptr<core::GameContext> context_ = std::make_shared<core::GameContext>();
    std::shared_ptr<matchnet::testing::RecordingLogger> logger_ =
        std::make_shared<matchnet::testing::RecordingLogger>();
    std::shared_ptr<core::ResourceLoaderService> loader_ = std::make_shared<core::ResourceLoaderService>();
    std::shared_ptr<engine::CaptureLogSink> log_ = std::make_shared<engine::CaptureLogSink>();
    std::shared_ptr<VfxContextService> service_;
    std::vector<engine::Ref<core::ViewsContainer>> weapons_;
};

// Checks how names are put together from a surface number or a person type, and that loading
// alone, without a shot, has put the listed effects in the cache.
TEST_F(VfxTest, NamesFollowTheViewAndTheSurface) {
    auto vfx = Load();
    EXPECT_EQ(vfx->ImpactName(1), "StoneImpactVFX");
    EXPECT_EQ(vfx->ImpactName(0), "NoneImpactVFX");
    EXPECT_EQ(vfx->MuzzleName(shared::protocol::PersonType::First), "FirstPersonMuzzleVFX");
    EXPECT_EQ(vfx->TraceName(shared::protocol::PersonType::Third), "ThirdPersonBulletTraceVFX");
    EXPECT_EQ(vfx->ShellName(shared::protocol::PersonType::First), "First_ShellParticles");
    // The last name carries a weapon group after the plain shell name, so the group's own shell is
    // warmed as well as the general one.
    for (const char* name :
         {"StoneImpactVFX", "DeflectedGrenadeImpactVFX", "FirstPersonMuzzleVFX", "ThirdPersonBulletTraceVFX",
          "First_ShellParticles", "First_ShellParticles_Rifle"})
        EXPECT_TRUE(VisualEffect::IsInCache(name)) << name;
}

// The first current unit stays the local one. The second is reported with both ids and does not
// replace it.
TEST_F(VfxTest, ASecondCurrentUnitIsRefusedAndLogged) {
    auto vfx = Load();
    Unit(10, true);
    Unit(11, true);
    EXPECT_EQ(vfx->LocalUnitId(), 10);
    EXPECT_NE(std::find(logger_->errors.begin(), logger_->errors.end(),
                        "MORE THEN ONE UNIT IS CURRENT, WTF?! old: 10, new: 11"),
              logger_->errors.end());
}

// Follows one shot over three moments: impacts and traces within the signal, the muzzle flash one
// frame later, the shell one frame after that. The shooter, unit 30, is a third-person model,
// hence the third-person names.
TEST_F(VfxTest, AShotDrawsImpactsAndTracesThenTheFlashThenTheShell) {
    auto vfx = Load();
    Unit(10, true);
    Unit(20, false, /*immortal=*/true);
    Unit(30, false);
    Shoot(30, {Hit({0, 1, 10}, 1),             // a wall: stone impact
               Hit({0, 1, 11}, 2, 10),         // the local player's own body: no impact
               Hit({0, 1, 12}, std::nullopt),  // no surface: no impact
               Hit({0, 1, 13}, 2, 20)});       // an immune unit: deflected whatever the surface
    EXPECT_EQ(ActiveOf("StoneImpactVFX"), 1);
    // Surface 2 occurs twice, on the local player and on the immune unit, and neither may give the
    // flesh impact.
    EXPECT_EQ(ActiveOf("FleshImpactVFX"), 0);
    EXPECT_EQ(ActiveOf("DeflectedImpactVFX"), 1);
    // Traces do not depend on the impact: all four hits get them, also the two that draw no
    // impact, so 4 hits x 2 objects = 8.
    EXPECT_EQ(ActiveOf("ThirdPersonBulletTraceVFX"), 8);  // a bullet and a trail per hit
    EXPECT_EQ(ActiveOf("ThirdPersonMuzzleVFX"), 0);
    const auto stone = VisualEffect::InstancesOf("StoneImpactVFX");
    // The list also holds idle instances in no promised order, so the one that was played is found
    // by its active state.
    auto* played =
        *std::find_if(stone.begin(), stone.end(), [](auto* e) { return e->gameObject()->activeSelf(); });
    EXPECT_NEAR(played->transform()->position().y, 1.0001f, 1e-5f);  // just off the surface
    step().Step();
    EXPECT_EQ(ActiveOf("ThirdPersonMuzzleVFX"), 1);
    // The instance already exists from the warm-up, so it can be fetched before it has been
    // played, and its inactive state shows that the shell is still to come.
    auto* shell =
        static_cast<core::SingleParticleEffect*>(VisualEffect::InstancesOf("Third_ShellParticles")[0]);
    EXPECT_FALSE(shell->gameObject()->activeSelf());
    step().Step();
    EXPECT_TRUE(shell->gameObject()->activeSelf());
    EXPECT_EQ(shell->transform()->parent(), VisualEffect::EffectsHost()->transform());  // put back
    // The flag makes the search include inactive objects. One shot emits one particle.
    EXPECT_EQ(shell->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true)->particleCount(), 1);
}

// Both signals use the surface and immunity rules of a shot, but no trace appears. A grenade puts
// its own word in the name, also in the deflected one, while a melee hit on surface 5 gives the
// plain wood impact.
TEST_F(VfxTest, MeleeAndGrenadeHitsDrawImpactsOnly) {
    auto vfx = Load();
    Unit(10, true);
    Unit(20, false, true);
    bus_->FireSignal(battle::network::GrenadeHitVfxSignal{std::make_shared<shared::protocol::IdIntData>(10),
                                                          {Hit({0, 0, 5}, 1), Hit({0, 0, 6}, 1, 20)}});
    EXPECT_EQ(ActiveOf("StoneGrenadeImpactVFX"), 1);
    EXPECT_EQ(ActiveOf("DeflectedGrenadeImpactVFX"), 1);
    bus_->FireSignal(battle::network::MeleeVfxSignal{std::make_shared<shared::protocol::IdIntData>(20),
                                                     {Hit({0, 0, 1}, 5)}});
    EXPECT_EQ(ActiveOf("WoodImpactVFX"), 1);
    EXPECT_EQ(ActiveOf("ThirdPersonBulletTraceVFX"), 0);
    // No unit 99 was announced. The author is looked up even though the hit list is empty, so the
    // warning appears with nothing to draw.
    bus_->FireSignal(battle::network::MeleeVfxSignal{std::make_shared<shared::protocol::IdIntData>(99), {}});
    EXPECT_EQ(logger_->warnings.back(), "There is no attack author data for: 99");
}

// Two separate ways of going quiet: the static switch, and the end of the game, which holds even
// with the switch back on.
TEST_F(VfxTest, NothingWhileTheSwitchIsOffOrAfterTheEnd) {
    auto vfx = Load();
    Unit(10, true);
    Unit(30, false);
    VfxContextService::TEST_IsEnabled = false;
    Shoot(30, {Hit({0, 1, 10}, 1)});
    // The flash comes one frame after a shot and the shell two frames after, so three frames are
    // enough for any delayed effect to show up.
    step().StepFrames(3);
    EXPECT_EQ(
        ActiveOf("StoneImpactVFX") + ActiveOf("ThirdPersonBulletTraceVFX") + ActiveOf("ThirdPersonMuzzleVFX"),
        0);
    VfxContextService::TEST_IsEnabled = true;
    bus_->FireSignal(matchnet::protocol::EndGameSignal{});
    Shoot(30, {Hit({0, 1, 10}, 1)});
    // No step is needed here, since an impact would already be active when the signal returns.
    EXPECT_EQ(ActiveOf("StoneImpactVFX"), 0);
}

// Without a muzzle the whole shot is dropped, the impact on the wall included. The failed search
// is remembered as well, so a gun without a muzzle is not searched again on each shot.
TEST_F(VfxTest, AModelWithoutMuzzleShowsNothingAndTheAnswerIsCached) {
    auto vfx = Load();
    Unit(10, true);
    Unit(30, false, false, false, /*muzzle=*/false);
    Shoot(30, {Hit({0, 1, 10}, 1)});
    step().StepFrames(2);
    EXPECT_EQ(ActiveOf("StoneImpactVFX"), 0);
    // The one entry holds a null answer for this gun, which the next line reads back.
    EXPECT_EQ(vfx->MuzzleCacheSize(), 1u);
    EXPECT_EQ(vfx->GetMuzzleSpawn(weapons_.back().get()), nullptr);

    // Of several points the highest layer wins, the first of equals.
    auto* gun = engine::GameObject::Create("Gun2");
    auto* container = gun->AddComponent<core::ViewsContainer>();
    MuzzleSpawnView* made[3];
    for (int i = 0; i < 3; ++i) {
        made[i] = engine::GameObject::Create("P", gun->transform())->AddComponent<MuzzleSpawnView>();
        // The layers are 0, 2 and 2. The second point must beat the first by its layer and the
        // third by coming earlier.
        made[i]->Layer = i == 0 ? 0 : 2;
    }
    container->Validate();
    EXPECT_EQ(vfx->GetMuzzleSpawn(container), made[1]);
}

// The last part of the group path picks the shell's template. A group without a template of its
// own, and a missing item group, both fall back to the general shell.
TEST_F(VfxTest, AShellOfTheWeaponsGroupWhenItsTemplateExists) {
    auto vfx = Load();
    auto* host = engine::GameObject::Create("Port")->transform();
    shared::ItemGroupDef rifle, knife;
    rifle.Group = std::string("Weapon/Ranged/Primary/Rifle");
    // There is no shell template for this group, so it stands for the fallback case.
    knife.Group = std::string("Weapon/Ranged/Primary/Sniper");
    const shared::protocol::PersonData first(true);
    vfx->PlayShell(host, first, &rifle);
    vfx->PlayShell(host, first, &knife);
    vfx->PlayShell(host, first, nullptr);
    // Reads the first instance's particle count, searching inactive children too, because the
    // emitter need not be active at that moment.
    auto particles = [](const char* name) {
        return VisualEffect::InstancesOf(name)[0]
            ->gameObject()
            ->GetComponentInChildren<engine::ParticleSystem>(true)
            ->particleCount();
    };
    EXPECT_EQ(particles("First_ShellParticles_Rifle"), 1);
    // The group without a template and the null group each added one particle: 1 + 1 = 2.
    EXPECT_EQ(particles("First_ShellParticles"), 2);  // one shared emitter serves every shot
    EXPECT_EQ(VisualEffect::InstancesOf("First_ShellParticles").size(), 1u);
}

// Follows one trail through its stages: flying, frozen at the hit, and put away after its trail
// time. The checks fall at 0.15 s, 0.65 s and 1.25 s after the shot.
TEST_F(VfxTest, ATrailPausesAtItsBulletsHitAndStopsAfterTheTrailTime) {
    auto vfx = Load();
    Unit(10, true);
    Unit(30, false);
    Shoot(30, {Hit({0, 1, 30}, 1)});  // 30 m at 300 m/s: 0.1 s
    auto& lifetime = vfx->LifetimeController();
    ASSERT_EQ(lifetime.Tracked(), 1u);
    core::ParticleEffect* trail = lifetime.TrailParticles()[0].get();
    engine::ParticleSystem* system = trail->mainParticleSystem();
    // The trail's particle is not drawn itself; only the trail behind it is visible. Its position
    // still tells how far the bullet has come.
    EXPECT_EQ(system->renderMode(), engine::ParticleSystemRenderMode::None);
    EXPECT_TRUE(system->trailsEnabled());
    // Past the pause, which is due at 0.1 s, by about three frames.
    step().RunFor(0.15);
    engine::Particle p{};
    ASSERT_EQ(system->GetParticles(&p, 1), 1);
    // Frozen at the hit point, or within the frame that passed it.
    EXPECT_GE(p.position.z, 29.9f);
    // At 60 frames a second a bullet moves 300 / 60 = 5 m in one frame, so the pause may land up
    // to 5 m beyond the hit. With the margin the limit is 35.1 m.
    EXPECT_LE(p.position.z, 30.0f + 300.0f / 60.0f + 0.1f);
    step().RunFor(0.5);
    engine::Particle later{};
    system->GetParticles(&later, 1);
    // Half a second later the particle has not moved, so it is paused and not merely slow.
    EXPECT_FLOAT_EQ(later.position.z, p.position.z);
    EXPECT_TRUE(trail->gameObject()->activeSelf());
    step().RunFor(0.6);
    EXPECT_FALSE(trail->gameObject()->activeSelf());
    // Once the trail is put away the controller lets go of it too, so its list does not grow with
    // the shots fired.
    EXPECT_EQ(lifetime.Tracked(), 0u);
}

// The flight would take 0.5 / 300, about 0.0017 s, which is less than a frame. The lifetime is
// held at a floor of 0.035 s instead.
TEST_F(VfxTest, AVeryCloseHitGivesTheShortestBulletLife) {
    auto vfx = Load();
    Unit(10, true);
    Unit(30, false);
    Shoot(30, {Hit({0, 1, 0.5f}, 1)});
    core::ParticleEffect* trail = vfx->LifetimeController().TrailParticles()[0].get();
    // The bullet is the other active trace instance: its lifetime is the least one.
    for (VisualEffect* e : VisualEffect::InstancesOf("ThirdPersonBulletTraceVFX")) {
        // Skips idle instances and the trail itself, since both kinds share one template name and
        // only the bullet's lifetime is of interest.
        if (!e->gameObject()->activeSelf() || e == trail) continue;
        EXPECT_FLOAT_EQ(static_cast<core::ParticleEffect*>(e)->mainParticleSystem()->startLifetime(), 0.035f);
    }
}

// Plays effects that are built from components and not from a single particle system. Each is
// fetched from the cache, started, and expected to go inactive by itself after its time.
TEST_F(VfxTest, TheComponentTemplatesWarmAndPlayFromTheCache) {
    Load();
    // Warmed at load and idle again.
    for (const char* name : {"ShotgunShotVFX", "LaserBeamVFX", "HitLineVFX", "BulletTrailVFX",
                             "SmokeTrailVFX", "FlowImpactVFX", "SmokePuffVFX"}) {
        ASSERT_TRUE(VisualEffect::IsInCache(name)) << name;
        EXPECT_EQ(ActiveOf(name), 0) << name;
    }
    ASSERT_NE(VisualEffect::GetEffect<core::ShotgunShotEffect>("ShotgunShotVFX"), nullptr);
    ASSERT_NE(VisualEffect::GetEffect<core::LaserBeamEffect>("LaserBeamVFX"), nullptr);

    auto* bullet = engine::GameObject::Create("Bullet");
    auto* trail = VisualEffect::GetEffect<core::TrailEffect>("BulletTrailVFX");
    ASSERT_NE(trail, nullptr);
    auto* renderer = trail->gameObject()->GetComponentInChildren<engine::TrailRenderer>(true);
    const int order = renderer->sortingOrder();
    EXPECT_TRUE(order >= 0 && order <= 3);
    // The trail is attached to the object it follows before it is played.
    trail->Attach(bullet);
    trail->Play();
    step().Step();
    EXPECT_TRUE(renderer->emitting());
    // Detaching does not hide the trail at once. It is inactive after a further 0.4 s.
    trail->Detach();
    step().RunFor(0.4);
    EXPECT_FALSE(trail->gameObject()->activeSelf());

    auto* muzzle = engine::GameObject::Create("Muzzle");
    auto* line = VisualEffect::GetEffect<core::LineRendererEffect>("HitLineVFX");
    ASSERT_NE(line, nullptr);
    // Moves the line out of the shared effects host and under the muzzle. The check at the end of
    // this block expects it back under the host, since an effect left on a muzzle would be
    // destroyed along with it.
    line->transform()->SetParent(muzzle->transform(), false);
    line->Attach(muzzle);
    line->SetTarget({0, 0, 20});
    line->Play();
    auto* lineRenderer = line->gameObject()->GetComponent<engine::LineRenderer>();
    // Point 1 is the far end of the line, and it is already set when Play returns.
    EXPECT_EQ(lineRenderer->GetPosition(1), engine::Vector3(0, 0, 20));
    const auto lines = VisualEffect::InstancesOf("HitLineVFX");
    ASSERT_EQ(lines.size(), 2u);  // each instance draws with its own material
    EXPECT_NE(lines[0]->gameObject()->GetComponent<engine::LineRenderer>()->sharedMaterial(),
              lines[1]->gameObject()->GetComponent<engine::LineRenderer>()->sharedMaterial());
    step().RunFor(0.3);
    EXPECT_FALSE(line->gameObject()->activeSelf());
    EXPECT_EQ(line->transform()->parent(), VisualEffect::EffectsHost()->transform());

    auto* flow = VisualEffect::GetEffect<core::VFXAnimationEffect>("FlowImpactVFX");
    ASSERT_NE(flow, nullptr);
    flow->Play();
    step().RunFor(0.6);
    EXPECT_FALSE(flow->gameObject()->activeSelf());
}

// The lifetime controller alone, on bare effects.
class LifetimeTest : public core::testing::CoreEngineTest {
protected:
    // Plays the part of the frame loop for a controller that nothing else updates: the engine
    // moves the particles first, then the controller decides about pauses.
    void Run(VfxLifetimeController& controller, double seconds) {
        // The small margin stops rounding from adding a frame. For 0.2 s there must be 12 steps of
        // 1/60, yet their sum can end up a hair under 0.2.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
            step().Step(1.0 / 60);
            controller.Update();
        }
    }
    // Makes an effect without a template. Its particle moves at speed 1, so a changing z means it
    // is running and a constant z means it is paused.
    core::ParticleEffect* Effect() {
        auto* object = engine::GameObject::Create("Trace");
        engine::GameObject::Create("P", object->transform())
            ->AddComponent<engine::ParticleSystem>()
            ->set_startSpeed(1);
        // Switched off before the effect component is added, so the effect starts out idle, like
        // one taken from the cache.
        object->SetActive(false);
        return object->AddComponent<core::ParticleEffect>();
    }
};

// Pauses are taken from the front in the order of firing, so a shot with a short flight waits
// behind an earlier one with a long flight.
TEST_F(LifetimeTest, PausesFollowFiringOrderAndPassedEntriesAreDropped) {
    VfxLifetimeController controller;
    core::ParticleEffect* longTrail = Effect();
    core::ParticleEffect* shortTrail = Effect();
    // The last two numbers are the time until the pause and the life of the trail, in seconds. The
    // first shot pauses at 0.5 s; the second is due at 0.05 s but stands behind it.
    controller.AddNewBullet(Effect(), longTrail, {}, engine::Quaternion::identity, 0.5f, 1.2f);
    controller.AddNewBullet(Effect(), shortTrail, {}, engine::Quaternion::identity, 0.05f, 1.2f);
    Run(controller, 0.2);
    engine::Particle a{}, b{};
    shortTrail->mainParticleSystem()->GetParticles(&a, 1);
    Run(controller, 0.1);
    shortTrail->mainParticleSystem()->GetParticles(&b, 1);
    EXPECT_GT(b.position.z, a.position.z);  // due, but waits for the long shot's pause
    // The clock goes from 0.3 s to 0.6 s and so passes the long shot's pause at 0.5 s, after which
    // the short one can be paused too.
    Run(controller, 0.3);
    shortTrail->mainParticleSystem()->GetParticles(&a, 1);
    Run(controller, 0.1);
    shortTrail->mainParticleSystem()->GetParticles(&b, 1);
    EXPECT_FLOAT_EQ(b.position.z, a.position.z);

    // Sustained fire keeps only the trails still alive.
    for (int i = 0; i < 100; ++i) {
        // A hundred shots 0.1 s apart last 10 s. With trails of 1.2 s about a dozen are alive at a
        // time, whereas a list that never dropped entries would pass 100.
        controller.AddNewBullet(Effect(), Effect(), {}, engine::Quaternion::identity, 0.05f, 1.2f);
        Run(controller, 0.1);
        EXPECT_LE(controller.Tracked(), 20u);  // never more than the last 2 s of shots
    }
}

// The pools alone, with the engine's log captured, because refused calls are reported there and
// not by an exception.
class PoolContainerTest : public core::testing::CoreEngineTest {
protected:
    PoolContainerTest() { engine().console().AddSink(log_); }
    std::shared_ptr<engine::CaptureLogSink> log_ = std::make_shared<engine::CaptureLogSink>();
    GameObjectPoolContainer pools_;
};

// A pool is found by the pair of view type and template id, the id being the template object's
// instance id as text. Copies are made up front, handed out by Pop, made anew when none is idle,
// and switched off by Push.
TEST_F(PoolContainerTest, RegistersPopsAndPushesByTypeAndTemplate) {
    auto* prefab = engine::GameObject::Create("Template")->AddComponent<ExplosionVfxView>();
    const std::string id = pools_.RegisterType(prefab, 2);
    EXPECT_EQ(id, std::to_string(prefab->gameObject()->GetInstanceID()));
    EXPECT_EQ(pools_.Idle(id, rt::TypeOf<ExplosionVfxView>()), 2u);
    // The count of 5 is ignored: the same id comes back with a warning, and the pool still holds
    // 2.
    EXPECT_EQ(pools_.RegisterType(prefab, 5), id);  // again: nothing more made
    EXPECT_EQ(pools_.Idle(id, rt::TypeOf<ExplosionVfxView>()), 2u);
    EXPECT_EQ(log_->Lines(engine::LogType::Warning).back(),
              "type " + rt::TypeOf<ExplosionVfxView>().FullName() + " with id " + id + " already registered");

    // These two take both copies made at registration, so the pops after them find the pool empty.
    auto* a = pools_.Pop<ExplosionVfxView>(id);
    auto* b = pools_.Pop<ExplosionVfxView>(id);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    auto* c = pools_.Pop<ExplosionVfxView>(id, false);  // empty: a new copy each time
    auto* d = pools_.Pop<ExplosionVfxView>(id, false);
    EXPECT_TRUE(c && d && c != d);

    pools_.Push(a, id);
    // Kept twice, the same object would be handed to two users. The two pops at the end check
    // this: the first gives it back, the second must give another.
    pools_.Push(a, id);  // already there: kept once
    EXPECT_EQ(pools_.Idle(id, rt::TypeOf<ExplosionVfxView>()), 1u);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(pools_.Pop<ExplosionVfxView>(id), a);
    EXPECT_NE(pools_.Pop<ExplosionVfxView>(id), a);
}

// The id is known but belongs to another view type, so neither call finds a pool. Pop answers null
// and Push leaves the object as it was.
TEST_F(PoolContainerTest, UnknownPairsAreLoggedAndChangeNothing) {
    auto* prefab = engine::GameObject::Create("Template")->AddComponent<ExplosionVfxView>();
    const std::string id = pools_.RegisterType(prefab, 1);
    EXPECT_EQ(pools_.Pop<HealVfxView>(id), nullptr);
    EXPECT_EQ(log_->Lines(engine::LogType::Error).back(),
              "pool not exists for type " + rt::TypeOf<HealVfxView>().FullName() + " and id " + id);
    auto* stray = engine::GameObject::Create("Stray")->AddComponent<HealVfxView>();
    pools_.Push(stray, id);
    // A successful Push would have switched the object off; a refused one must not touch it.
    EXPECT_TRUE(stray->gameObject()->activeSelf());
    EXPECT_EQ(log_->Lines(engine::LogType::Error).back(),
              "pool not exists for type " + rt::TypeOf<HealVfxView>().FullName());
}

// Two explosion templates and one heal, registered as functions that build the object, each
// showing for 1 s. The controllers are made in the tests and called directly, without a bus.
class TimedEffectsTest : public core::testing::CoreEngineTest {
protected:
    TimedEffectsTest() {
        for (const char* name : {"Boom", "Bang"})
            engine().resources().RegisterPrefab(
                std::string("Prefabs/Vfx/Explosions/") + name,
                [](engine::GameObject& root) { root.AddComponent<ExplosionVfxView>()->Duration = 1; });
        engine().resources().RegisterPrefab("Prefabs/Vfx/Heals/Heal", [](engine::GameObject& root) {
            root.AddComponent<HealVfxView>()->Duration = 1;
        });
    }
    // Places the effect at (1, 2, 3) with the rotation (0, 0, 0, 1), which is no rotation. The
    // type is passed on by address, so it has to outlive the signal. The unit is left out for
    // explosions.
    PlayVfxSignal Signal(const char* name, const rt::Type& type,
                         std::optional<std::int32_t> unit = std::nullopt) {
        return PlayVfxSignal(name, std::make_shared<shared::protocol::VectorN>(std::vector<float>{1, 2, 3}),
                             std::make_shared<shared::protocol::VectorN>(std::vector<float>{0, 0, 0, 1}),
                             &type, parent_->transform(), unit);
    }
    std::shared_ptr<core::ResourceLoaderService> loader_ = std::make_shared<core::ResourceLoaderService>();
    // Created while the members are initialised, which is after the base fixture has been
    // constructed.
    engine::GameObject* parent_ = engine::GameObject::Create("Parent");
};

// Checks the filter by view type, the end after the duration, and that an idle object is used
// again only for the template it was made from.
TEST_F(TimedEffectsTest, AnExplosionShowsForItsDurationFromItsOwnTemplate) {
    ExplosionsVfxController explosions(loader_.get(), VfxContextService::kExplosionsFolder);
    explosions.OnSignal(Signal("Boom", rt::TypeOf<HealVfxView>()));  // the other controller's kind
    EXPECT_TRUE(explosions.Pool.Objects().empty());
    explosions.OnSignal(Signal("Boom", rt::TypeOf<ExplosionVfxView>()));
    ASSERT_EQ(explosions.Pool.Objects().size(), 1u);
    auto* boom = explosions.Pool.Objects()[0];
    EXPECT_TRUE(boom->gameObject()->activeSelf());
    EXPECT_EQ(boom->transform()->position(), engine::Vector3(1, 2, 3));
    // Longer than the duration of 1 s, so the explosion has ended and waits in the pool.
    step().RunFor(1.2);
    EXPECT_FALSE(boom->gameObject()->activeSelf());
    explosions.OnSignal(Signal("Bang", rt::TypeOf<ExplosionVfxView>()));  // not the idle Boom
    EXPECT_EQ(explosions.Pool.Objects().size(), 2u);
    explosions.OnSignal(Signal("Boom", rt::TypeOf<ExplosionVfxView>()));
    // The idle Boom was taken again, so the pool stays at two objects.
    EXPECT_EQ(explosions.Pool.Objects().size(), 2u);
    EXPECT_TRUE(boom->gameObject()->activeSelf());
}

// A unit's entry belongs to the first heal played on it. A second heal is shown as well but does
// not take over the entry.
TEST_F(TimedEffectsTest, HealsKeepTheFirstPerUnitAndEndWithTheirUnit) {
    HealVfxController heals(loader_.get(), VfxContextService::kHealsFolder);
    heals.OnSignal(Signal("Heal", rt::TypeOf<HealVfxView>(), 7));
    step().RunFor(0.5);
    heals.OnSignal(Signal("Heal", rt::TypeOf<HealVfxView>(), 7));
    ASSERT_EQ(heals.Pool.Objects().size(), 2u);
    auto* first = heals.Pool.Objects()[0];
    auto* second = heals.Pool.Objects()[1];
    EXPECT_EQ(heals._VfxPool.at(7).get(), first);
    // The clock is now at 1.1 s. The first heal ended at 1.0 s, while the second began at 0.5 s
    // and runs until 1.5 s.
    step().RunFor(0.6);  // the first's timer clears the entry; the second still shows
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_EQ(heals._VfxPool.count(7), 0u);

    heals.OnSignal(Signal("Heal", rt::TypeOf<HealVfxView>(), 8));
    auto* shown = heals._VfxPool.at(8).get();
    // The unit dies right after its heal started, so the effect ends because of the signal and not
    // because its time ran out.
    heals.OnSignal(
        battle::DeathLocalSignal{std::make_shared<shared::protocol::IdIntData>(8), nullptr, nullptr});
    EXPECT_FALSE(shown->gameObject()->activeSelf());
    EXPECT_EQ(heals._VfxPool.count(8), 0u);
}

}  // namespace
}  // namespace fox::content
