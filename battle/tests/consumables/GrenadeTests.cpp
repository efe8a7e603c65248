/*
 * Follows a grenade from the predicted flight path through use, hold, throw and explosion to the
 * damage it deals. The controller tests play the host by hand: the request goes out, its own
 * activation data comes back as a broadcast, and a launch arrives as a second message. Fuse times
 * are read from a server clock kept by the fixture, so the clock and the frames have to advance
 * together. Blast, area and explode-strategy tests start at their own stage with hand-made signals
 * and definitions. Those with walls step the engine once after placing them, before any ray is
 * cast.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/common/cameras/CameraShakeService.h"
#include "battle/common/containers/UnitRootView.h"
#include "battle/common/signals/CameraSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/GrenadeSignals.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/common/utils/FloatExtensions.h"
#include "battle/common/weapons/ActiveWeapon.h"
#include "battle/common/weapons/DamageDistributionCurve.h"
#include "battle/consumables/grenades/DamageConstructorContextService.h"
#include "battle/consumables/grenades/GrenadeConsumableController.h"
#include "battle/consumables/grenades/PeriodicDamageArea.h"
#include "battle/tests/consumables/ConsumableTestSupport.h"
#include "battle/tests/weapons/WeaponTestSupport.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "core/settings/SettingsGameService.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/LayerMask.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/GrenadeActivationData.h"
#include "match-network/protocol/signals/GrenadeExplodeNetworkSignal.h"
#include "match-network/protocol/signals/GrenadeHitNetworkSignal.h"
#include "match-network/protocol/signals/PostActivationConsumableNetworkSignal.h"
#include "match-network/protocol/weapons/ReloadWeaponRequestSignal.h"
#include "platform/room/RoomStream.h"
#include "shared-logic/data/DetonationTimeData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemGrenadeDef.h"
#include "shared-logic/definitions/records/ItemVfxDef.h"

namespace fox::battle::consumables::testing {
namespace {

using engine::Vector3;

engine::GameObject* Wall(Vector3 at, Vector3 size) {
    auto* wall = engine::GameObject::Create("Wall");
    wall->transform()->set_position(at);
    // The fixtures that build walls apply the project's layers in their constructors, which gives
    // the name "Base" its layer before this lookup.
    wall->set_layer(engine::LayerMask::NameToLayer("Base"));
    wall->AddComponent<engine::BoxCollider>()->set_size(size);
    return wall;
}

// ---- trajectory prediction ----

class TrajectoryTest : public core::testing::CoreEngineTest {
protected:
    TrajectoryTest() { core::gameplay::LayerUtils::ApplyProjectLayers(engine().layers()); }
    // At most 30 points per prediction; the number of hits is the limit that the tests vary.
    TrajectorySettings Settings(std::int32_t hits) const {
        TrajectorySettings s;
        s.MaxHitsCount = hits;
        s.NumOfTrajectoryPoints = 30;
        s.PhysicMaterial.bounciness = 0.5f;
        return s;
    }
};

TEST_F(TrajectoryTest, AWallEndsItsStepAtTheHitAndTheFlightGoesOnReflected) {
    engine::Physics::set_gravity({0, -10, 0});
    Wall({0, 0, 3}, {10, 10, 0.2f});
    // One step lets the physics take in the new wall before the prediction casts against it.
    step().Step();
    TrajectoryPointsController controller(Settings(3));
    // The call points this at a list it fills itself; the test does not own the list and reads it
    // while the controller is alive.
    const std::vector<std::optional<TrajectoryHit>>* hits = nullptr;
    const auto points = controller.CalculateTrajectory({0, 1, 0}, {0, 0, 10}, hits);
    ASSERT_TRUE(hits);
    ASSERT_GE(hits->size(), 1u);
    const auto& hit = *hits->front();
    // The normal looks back at the thrower, who stands on the wall's negative z side, so the
    // reflected flight heads for smaller z.
    EXPECT_NEAR(hit.HitPointNormal.z, -1.0f, 1e-3f);
    EXPECT_LT(hit.Reflection.z, 0.0f);
    // The step that crossed the wall ended on it, and what follows comes back from it.
    // (The bounce's own points start at the hit too.)
    const auto last = std::find_if(points.rbegin(), points.rend(), [&](const Vector3& p) {
        // Searched from the end to get the last point on the hit, as the bounce adds another at
        // the same place.
        return Vector3::Distance(p, hit.HitPointPosition) < 1e-4f;
    });
    ASSERT_NE(last, points.rend());
    EXPECT_LT(last->z, 3.0f);
    // A point has to follow the hit for the next line: on a reverse iterator, last - 1 is the next
    // point of the flight.
    ASSERT_NE(last, points.rbegin());
    EXPECT_LT((last - 1)->z, last->z);
    // The face is at 2.9; the 0.05 above it is slack, still well short of the wall's far side at
    // 3.1.
    for (const auto& p : points) EXPECT_LT(p.z, 2.95f);
    // At most N + bounces points.
    EXPECT_LE(points.size(), 30u + hits->size());
}

TEST_F(TrajectoryTest, TheLastAllowedHitEndsThePredictionAndNoHitHidesTheMarker) {
    engine::Physics::set_gravity({0, -10, 0});
    Wall({0, -0.5f, 0}, {50, 1, 50});  // the floor, top at 0
    // The throw covers the 3.9 m to this wall in about 0.33 s and is then about 1.1 m high, so the
    // wall is the first hit and the floor the second.
    Wall({0, 0, 4}, {50, 10, 0.2f});
    step().Step();
    // With two hits allowed, the flight has to stop on the floor although points may be left over.
    TrajectoryPointsController controller(Settings(2));
    const std::vector<std::optional<TrajectoryHit>>* hits = nullptr;
    const auto points = controller.CalculateTrajectory({0, 1, 0}, {0, 2, 12}, hits);
    ASSERT_EQ(hits->size(), 2u);
    EXPECT_LT(Vector3::Distance(points.back(), (*hits)[1]->HitPointPosition), 1e-4f);

    auto* drawing = engine::GameObject::Create("Drawing")->AddComponent<TrajectoryPredictionDrawing>();
    drawing->HitPoint = engine::Ref<TrajectoryHitPointVfx>(
        engine::GameObject::Create("Marker")->AddComponent<TrajectoryHitPointVfx>());
    TrajectoryPredictionViewController view(drawing, Settings(2));
    view.DrawTrajectory(points);
    view.DrawVfx(*hits);
    EXPECT_TRUE(drawing->LineEnabled);
    EXPECT_TRUE(drawing->HitPoint->Shown());
    // The marker goes to the first hit, not to the end of the predicted line.
    EXPECT_LT(Vector3::Distance(drawing->HitPoint->transform()->position(), (*hits)[0]->HitPointPosition),
              1e-4f);
    // An empty list hides only the marker; the line stays until HideTrajectory.
    view.DrawVfx({});
    EXPECT_FALSE(drawing->HitPoint->Shown());
    view.HideTrajectory();
    EXPECT_FALSE(drawing->LineEnabled);
}

// ---- the controller ----

// A unit (id 10, the local player's unless told) with a frag grenade (item 5: Delay 1.5, AimingTime 1.5,
// MinDelay 0.65, removal 5 s after the explosion) on a bus with the grenade services.
class GrenadeControllerTest : public ConsumablesTest {
protected:
    GrenadeControllerTest() {
        core::gameplay::LayerUtils::ApplyProjectLayers(engine().layers());
        // This service carries out the removals that the controller asks for; without it a spent
        // grenade would stay in the scene.
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<DeconstructionContextService>(
            container());
        grenade_ = engine::ScriptableObject::CreateInstance<GrenadeGamePlayDataActivator>();
        // Left at its defaults, which supply the minimum delay and the removal time named above.
        tech_ = engine::ScriptableObject::CreateInstance<GrenadeTechData>();
        bus_->Subscribe<DeconstructionSignal>(
            [this](const DeconstructionSignal& s) { removals_.push_back(s); }, this);
        bus_->Subscribe<StartCoolDawnSignal>([this](const StartCoolDawnSignal&) { ++cooldowns_; }, this);
        bus_->Subscribe<UpdateConsumableTimerSignal>(
            [this](const UpdateConsumableTimerSignal& s) { timer_ = s.value; }, this);
        bus_->Subscribe<ConstructGrenadeDamageAtPointSignal>(
            [this](const ConstructGrenadeDamageAtPointSignal&) { ++blasts_; }, this);
        // Fired after the subscriptions, so the recorders are in place when the match begins.
        Start();
    }
    // Builds the unit from the definitions, announces it and looks up the controller. Set extra_
    // before calling it, as the records are taken over here.
    void Make(bool local = true) {
        auto def = std::make_shared<shared::ItemGrenadeDef>();
        def->Delay = 1.5f;
        def->AimingTime = 1.5f;
        def->Speed = 18.0f;
        def->_TechData = std::make_shared<matchnet::LoadedResource>(tech_);
        auto damage = std::make_shared<shared::ItemDamageDef>();
        damage->Damage = std::make_shared<shared::ComplexValue>(100.0f, 0.0f, 0.0f);
        damage->Distance = std::make_shared<shared::ComplexValue>(5.0f, 0.0f, 0.0f);
        damage->ArmorDamageMod = std::make_shared<shared::ComplexValue>(1.0f, 0.0f, 0.0f);
        // A flat curve of 1 leaves the 100 damage unchanged at any distance within the range.
        damage->_Distribution =
            std::make_shared<weapons::DamageDistributionCurve>(engine::AnimationCurve::Constant(0, 1, 1));
        unit_ = std::make_unique<ConsumableUnit>(
            10, local,
            shared::protocol::Inventory::ItemList{ConsumableItem(
                5, "GRENADE_FRAG_1", 3, {def, damage, std::make_shared<shared::ItemVfxDef>()}, grenade_)});
        if (!extra_.empty()) {
            // A unit's records are fixed when it is made.
            auto records = *unit_->unit->Datas;
            records.insert(records.end(), extra_.begin(), extra_.end());
            // The new unit holds the same record objects as the old one, so health, heal and the
            // others in ConsumableUnit still refer to what the service sees.
            unit_->unit = std::make_shared<shared::protocol::UnitData>(std::move(records));
        }
        bus_->FireSignal(
            std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(unit_->unit));
        controller_ = std::dynamic_pointer_cast<GrenadeConsumableController>(service_->ControllerOf(10, 5));
        // Ends only this helper when it fails; the test itself goes on with a null controller.
        ASSERT_TRUE(controller_);
        // Replaces the clock of the room with now_, in milliseconds, so that fuse times depend on
        // Advance alone.
        controller_->ServerTime = [this] { return now_; };
        strategy_ = std::make_shared<GrenadeStrategy>(Descriptor(10, 5), bus_);
    }
    // The request, then the host's broadcast of it.
    void Activate() {
        // The broadcast returns the activation data that the controller put into its own request,
        // so both name the same grenade and time. The sender is not cleared and the count must be
        // 1, so use this once per test.
        Request(10, 5, strategy_);
        auto sent = sender_->Of<matchnet::protocol::ActivateConsumableNetworkSignal>();
        ASSERT_EQ(sent.size(), 1u);
        bus_->FireSignal(std::make_shared<matchnet::protocol::ActivateConsumableNetworkSignal>(
            Descriptor(10, 5), sent.front()->ActivationData, 3));
    }
    // Collects the launches sent by this client; Launch goes over the bus and does not show up
    // here.
    std::vector<std::shared_ptr<matchnet::protocol::PostActivationConsumableNetworkSignal>> Throws() const {
        return sender_->Of<matchnet::protocol::PostActivationConsumableNetworkSignal>();
    }
    // The host's relay of a launch from (0, 1, 0) at 5 m/s ahead.
    void Launch() {
        // Stamped with the current now_, so the fuse after the launch runs from this moment.
        bus_->FireSignal(std::make_shared<matchnet::protocol::PostActivationConsumableNetworkSignal>(
            Descriptor(10, 5),
            std::make_shared<matchnet::protocol::GrenadePostActivationData>(
                now_, FloatExtensions::ToVectorN(Vector3(0, 1, 0)),
                FloatExtensions::ToVectorN(Vector3(0, 0, 5)), nullptr),
            3));
    }
    // The unit holds a gun with that many rounds in its clip, throws, and counts its reload requests.
    int ReloadsAfterAThrowWith(std::int32_t inClip) {
        auto gun = weapons::testing::MakeGun(7);
        auto record = weapons::ActiveWeapon::GunRecordOf(gun.get());
        // -1 means that the gun came without a record, which neither expected result (0 or 1) can
        // be mistaken for.
        if (!record || !record->GamePlayData) return -1;
        record->GamePlayData->Ammunition->ClipSize = 30;
        record->GamePlayData->Ammunition->InClip = inClip;
        auto equipment = std::make_shared<WeaponItemEquipmentData>();
        auto& list = equipment->ListFor(weapons::testing::MakeSet(1));
        list.push_back(
            std::make_shared<matchnet::protocol::WeaponConstructData>(gun, matchnet::protocol::ItemList{}));
        // The gun has to be the active item, as the reload is asked for the weapon the unit goes
        // back to.
        equipment->SetActiveItem(list.front());
        // Has to come before Make, which copies these records into the unit.
        extra_ = {equipment};
        int reloads = 0;
        // Keyed by the local counter and removed again below, since the handler holds a reference
        // to a variable that ends with this function.
        bus_->Subscribe<matchnet::protocol::ReloadWeaponRequestSignal>(
            [&reloads](const std::shared_ptr<matchnet::protocol::ReloadWeaponRequestSignal>& s) {
                if (s->Data && s->Data->Id == 10) ++reloads;
            },
            &reloads);
        Make();
        Activate();
        Launch();
        bus_->UnSubscribeFromAll(&reloads);
        return reloads;
    }
    void Advance(float seconds) {
        // The clock jumps to the end of the period before the first frame runs, so all frames of
        // the step read the same server time. Rounding keeps a float product just under a whole
        // number from losing a millisecond.
        now_ += static_cast<std::int32_t>(std::lround(seconds * 1000.0f));
        Step(seconds);
    }

    GrenadeGamePlayDataActivator* grenade_ = nullptr;
    GrenadeTechData* tech_ = nullptr;
    std::unique_ptr<ConsumableUnit> unit_;
    std::shared_ptr<GrenadeConsumableController> controller_;
    std::shared_ptr<GrenadeStrategy> strategy_;
    // In milliseconds, starting above zero so that the use does not fall on time 0.
    std::int32_t now_ = 1000;
    // Records the next unit carries besides the fixture's.
    std::vector<std::shared_ptr<shared::protocol::IData>> extra_;
    std::vector<DeconstructionSignal> removals_;
    int cooldowns_ = 0;
    int blasts_ = 0;
    // The negative start value stands for no timer signal yet.
    float timer_ = -1.0f;
};

TEST_F(GrenadeControllerTest, AnEarlyReleaseWaitsForTheMinimumDelayAfterTheUse) {
    Make();
    Activate();
    ASSERT_TRUE(controller_->CurrentGrenade());
    Advance(0.2f);
    strategy_->PerformThrow();
    // The cooldown starts with the release itself, although the throw still has to wait.
    EXPECT_EQ(cooldowns_, 1);
    // 0.6 s after the use, just short of the minimum of 0.65; the next 0.1 s passes it and the
    // throw goes out.
    Advance(0.4f);
    EXPECT_TRUE(Throws().empty());
    Advance(0.1f);
    ASSERT_EQ(Throws().size(), 1u);
    auto post = std::dynamic_pointer_cast<matchnet::protocol::GrenadePostActivationData>(
        Throws().front()->ActivationData);
    ASSERT_TRUE(post);
    // A second release of the same grenade does nothing.
    strategy_->PerformThrow();
    // Longer than the minimum delay, so a second throw that was merely queued would have been sent
    // by now.
    Advance(1.0f);
    EXPECT_EQ(Throws().size(), 1u);
}

TEST_F(GrenadeControllerTest, HeldThroughItsFuseItExplodesInHandAndIsRemovedLater) {
    Make();
    Activate();
    // Fetched while the grenade is held, so that its removal can be watched after the explosion.
    auto* object = controller_->Presenter()->CurrentObject();
    ASSERT_TRUE(object);
    // Held in the hand, the fuse is AimingTime + Delay = 1.5 + 1.5 = 3 s, so nothing happens at
    // 2.9 and it has exploded by 3.1.
    Advance(2.9f);
    EXPECT_TRUE(removals_.empty());
    Advance(0.2f);
    ASSERT_EQ(removals_.size(), 1u);
    EXPECT_EQ(removals_.front().Ttk, 5.0f);
    // The cooldown starts from the explosion; no ground below says so and the blast still goes out.
    EXPECT_EQ(cooldowns_, 1);
    EXPECT_EQ(blasts_, 1);
    // The scene has no ground, so the surface search finds nothing and only logs that.
    EXPECT_NE(std::find(logger_->info.begin(), logger_->info.end(), "There is no surface below explosion"),
              logger_->info.end());
    EXPECT_EQ(sender_->Of<matchnet::protocol::GrenadeExplodeNetworkSignal>().size(), 1u);
    // The reference turns false once the object is destroyed, where the raw pointer could not be
    // tested. The object lasts 5 s from the explosion: it is there after 4.8 and gone after 5.2.
    engine::Ref<engine::GameObject> kept(object);
    Advance(4.8f);
    EXPECT_TRUE(kept);
    Advance(0.4f);
    EXPECT_FALSE(kept);
}

TEST_F(GrenadeControllerTest, AThrowWhileHeldShortensTheFuseToTheDelay) {
    Make();
    Activate();
    // The launch as the host relays it, with 3 s left on the fuse.
    bus_->FireSignal(std::make_shared<matchnet::protocol::PostActivationConsumableNetworkSignal>(
        Descriptor(10, 5),
        std::make_shared<matchnet::protocol::GrenadePostActivationData>(
            now_, FloatExtensions::ToVectorN(Vector3(0, 1, 0)), FloatExtensions::ToVectorN(Vector3(0, 0, 5)),
            nullptr),
        3));
    auto time = controller_->CurrentGrenade()->GetData<shared::protocol::DetonationTimeData>();
    // The launch cuts the 3 s left to the Delay of 1.5 s, counted from the launch.
    EXPECT_FLOAT_EQ(time->TimeOffset, 1.5f);
    Advance(0.5f);
    // 0.5 of the 1.5 s is used up, so the timer signal last told about 1 s.
    EXPECT_NEAR(timer_, 1.0f, 0.05f);
    // 1.4 s after the launch the grenade is still whole; the next 0.2 s crosses 1.5.
    Advance(0.9f);
    EXPECT_TRUE(removals_.empty());
    Advance(0.2f);
    EXPECT_EQ(removals_.size(), 1u);
}

TEST_F(GrenadeControllerTest, ADeadHolderDropsTheGrenade) {
    Make();
    Activate();
    // Set before the signal fires, so a handler that reads the record already finds the unit dead.
    unit_->unit->GetData<shared::protocol::DeathData>()->IsDead = true;
    bus_->FireSignal(DeathLocalSignal{std::make_shared<shared::protocol::IdIntData>(10), nullptr, nullptr});
    // Past the minimum delay of 0.65 s, which holds for a drop as well. Nobody released the
    // button: the throw comes from the death alone.
    Advance(0.7f);
    ASSERT_EQ(Throws().size(), 1u);
    auto post = std::dynamic_pointer_cast<matchnet::protocol::GrenadePostActivationData>(
        Throws().front()->ActivationData);
    ASSERT_TRUE(post && post->Velocity);
    // A drop has no speed of its own, so the grenade simply falls.
    EXPECT_EQ(FloatExtensions::ToVector3(*post->Velocity), Vector3(0, 0, 0));
    // A dead unit asks for no other.
    EXPECT_FALSE(controller_->OnActivationRequest(*Descriptor(10, 5), strategy_, false).IsAllowed);
}

TEST_F(GrenadeControllerTest, AnotherClientsGrenadeSendsNothingAndExplodesWhenTold) {
    Make(false);
    // Written by hand, as this client sent no request whose data could be returned. 1501 is the
    // network id by which the explosion message below finds the grenade.
    bus_->FireSignal(std::make_shared<matchnet::protocol::ActivateConsumableNetworkSignal>(
        Descriptor(10, 5),
        std::make_shared<matchnet::protocol::GrenadeActivationData>(
            now_, std::make_shared<matchnet::protocol::NetworkData>(1501, 1),
            std::make_shared<shared::protocol::EquipmentIdData>(5)),
        3));
    ASSERT_TRUE(controller_->CurrentGrenade());
    bus_->FireSignal(
        std::make_shared<CompleteConsumableActivation>(std::make_shared<shared::protocol::IdIntData>(1501)));
    // No time has passed since the use, so the removal comes from the message and not from a local
    // fuse.
    EXPECT_EQ(removals_.size(), 1u);
    EXPECT_TRUE(sender_->sent().empty());
    // Damage is left to the thrower's client; a blast here as well would count it twice.
    EXPECT_EQ(blasts_, 0);
}

TEST_F(GrenadeControllerTest, TheGrenadeIsInTheBattleContextFromItsUseToItsRemoval) {
    Make();
    // Taken after Make, so the unit itself is already in the number and only the grenade can
    // change it.
    const std::size_t before = context_->DataCount();
    Activate();
    ASSERT_EQ(context_->DataCount(), before + 1);
    Advance(3.1f);  // exploded in hand: removal 5 s later
    // The explosion does not take the grenade out of the context; the removal 5 s later does.
    EXPECT_EQ(context_->DataCount(), before + 1);
    Advance(5.1f);
    EXPECT_EQ(context_->DataCount(), before);
}

// The unit's person views as unit construction makes them: each holds the grenade at its root, with
// the sync to the hand bone.
class GrenadeHoldTest : public GrenadeControllerTest {
protected:
    // What a test needs of one view: where the grenade hangs and the component that ties it to the
    // hand bone.
    struct Person {
        engine::Transform* root = nullptr;
        GrenadeToBoneSync* sync = nullptr;
    };
    // One builder serves both views, as they differ only in the component that marks the person.
    template <class TView>
    Person AddPerson(engine::GameObject* unit, const char* name) {
        auto* person = engine::GameObject::Create(name, unit->transform());
        person->AddComponent<TView>();
        auto* hand = engine::GameObject::Create("Hand", person->transform());
        // Moved off the person's origin, so that the hand's place differs from that of the body.
        hand->transform()->set_localPosition({0.3f, 1.2f, 0.2f});
        Person p;
        p.root = engine::GameObject::Create("GrenadeRoot", hand->transform())
                     ->AddComponent<GrenadeRootView>()
                     ->transform();
        p.sync = person->AddComponent<GrenadeToBoneSync>();
        // The bone is a sibling of the grenade's root under the same hand, so sync and root can be
        // checked apart from each other.
        p.sync->_BoneView =
            engine::GameObject::Create("GrenadeBone", hand->transform())->AddComponent<GrenadeBoneView>();
        return p;
    }
    // The objects have to exist before Make, because the unit is announced there with its view
    // data already among its records.
    void MakeWithViews(bool local) {
        auto* unit = engine::GameObject::Create("Unit");
        unit->AddComponent<UnitRootView>();
        first_ = AddPerson<FirstPersonView>(unit, "FirstPerson");
        third_ = AddPerson<ThirdPersonView>(unit, "ThirdPerson");
        viewData_ = std::make_shared<shared::protocol::ViewData>(std::make_shared<UnitViewData>(unit));
        extra_ = {viewData_};
        Make(local);
    }
    // The hold is the same for both kinds of unit; only the way the use arrives and the view that
    // gets the grenade differ.
    void HoldThenThrow(bool local) {
        MakeWithViews(local);
        if (local)
            Activate();
        else
            bus_->FireSignal(std::make_shared<matchnet::protocol::ActivateConsumableNetworkSignal>(
                Descriptor(10, 5),
                std::make_shared<matchnet::protocol::GrenadeActivationData>(
                    now_, std::make_shared<matchnet::protocol::NetworkData>(1501, 1),
                    std::make_shared<shared::protocol::EquipmentIdData>(5)),
                3));
        auto* object = controller_->Presenter()->CurrentObject();
        ASSERT_TRUE(object);
        // The local player sees his own hands, so first person holds the grenade; for another unit
        // it is third person.
        const Person& held = local ? first_ : third_;
        const Person& other = local ? third_ : first_;
        EXPECT_EQ(object->transform()->parent(), held.root);
        EXPECT_FALSE(held.sync->Disposed());
        // The view that does not hold the grenade must have its sync ended, or both would move the
        // same object.
        EXPECT_TRUE(other.sync->Disposed());
        // The launch takes it out of the hand and off the bone.
        Launch();
        // Without a parent the flying grenade no longer follows the hand.
        EXPECT_EQ(object->transform()->parent(), nullptr);
        EXPECT_TRUE(held.sync->Disposed());
    }
    Person first_, third_;
    std::shared_ptr<shared::protocol::ViewData> viewData_;
};

TEST_F(GrenadeHoldTest, TheLocalPlayersGrenadeIsHeldInFirstPersonUntilItIsThrown) {
    HoldThenThrow(true);
}

TEST_F(GrenadeHoldTest, AnotherUnitsGrenadeIsHeldInThirdPersonUntilItIsThrown) {
    HoldThenThrow(false);
}

TEST_F(GrenadeControllerTest, AThrowBackToAnEmptyClipAsksForAReload) {
    // An empty clip after the throw brings one reload request by itself, without the player
    // asking.
    EXPECT_EQ(ReloadsAfterAThrowWith(0), 1);
}

TEST_F(GrenadeControllerTest, AThrowBackToALoadedClipAsksForNoReload) {
    EXPECT_EQ(ReloadsAfterAThrowWith(5), 0);
}

// ---- the grenade's room view ----

TEST(GrenadeRigidbodyViewTest, TheOwnersBodyIsWhatTheOthersRead) {
    // A plain TEST has no engine fixture, so it brings up its own engine before making any object.
    engine::Engine::Options options;
    options.consoleToSpdlog = false;
    engine::Engine engine(options);
    auto make = [] {
        auto* object = engine::GameObject::Create("Grenade");
        auto* view = object->AddComponent<GrenadeRigidbodyView>();
        view->Rigidbody = engine::Ref<engine::Rigidbody>(object->AddComponent<engine::Rigidbody>());
        return view;
    };
    auto* owner = make();
    auto* other = make();
    // Position, velocity and spin all get different values, so a mix-up in their order on the
    // stream would show.
    owner->Rigidbody->set_position({1, 2, 3});
    owner->Rigidbody->set_velocity({0, -1, 4});
    owner->Rigidbody->set_angularVelocity({0.5f, 0, 0});
    auto written = platform::room::RoomStream::ForWriting();
    owner->OnSerializeView(written, {});
    // The reader gets the very items the writer produced, so both directions have to agree on
    // order and number.
    auto read = platform::room::RoomStream::ForReading(written.TakeItems());
    other->OnSerializeView(read, {});
    EXPECT_EQ(other->Rigidbody->position(), Vector3(1, 2, 3));
    EXPECT_EQ(other->Rigidbody->velocity(), Vector3(0, -1, 4));
    EXPECT_EQ(other->Rigidbody->angularVelocity(), Vector3(0.5f, 0, 0));
    // A stream cut short moves nothing.
    auto cut = platform::room::RoomStream::ForReading({platform::room::StreamVector3{9, 9, 9}});
    // The stream holds a single vector, too few for a full state. Taking it as the position would
    // leave a body half updated, so the old position has to stand.
    other->OnSerializeView(cut, {});
    EXPECT_EQ(other->Rigidbody->position(), Vector3(1, 2, 3));
}

// ---- blast damage ----

// Units with bodies whose check points a blast at the origin (range 5, 100 damage, flat curve) may reach.
class GrenadeDamageTest : public ConsumablesTest {
protected:
    GrenadeDamageTest() {
        core::gameplay::LayerUtils::ApplyProjectLayers(engine().layers());
        // The shake as the sample's asset tunes it: the record starts with none.
        auto settings = std::make_shared<core::SettingsGameService>();
        // The same settings object goes into the container, so values tuned through this pointer
        // are what the services read.
        feedback_ = settings->GetSettings<HitFeedbackSettings>();
        feedback_->GrenadeShakeMaxForce = Vector3(0.5f, 0.5f, 0.5f);
        feedback_->GrenadeShakeMaxTime = 0.6f;
        // Registered before the two services load, as they look their settings up in the
        // container.
        container().RegisterInstance(settings);
        shake_ =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<cameras::CameraShakeService>(
                container());
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<DamageConstructorContextService>(
            container());
        bus_->Subscribe<cameras::PostProccessCameraSignal>(
            [this](const cameras::PostProccessCameraSignal& s) { flashes_.push_back(s.AbberationValue); },
            this);
    }
    struct Body {
        std::shared_ptr<shared::protocol::UnitData> unit;
        std::shared_ptr<shared::protocol::HealthData> health =
            std::make_shared<shared::protocol::HealthData>();
    };
    // Adds a unit whose check points stand at the given world positions. A unit without points
    // cannot be reached by a blast.
    Body& Add(std::int32_t id, std::uint8_t team, bool local, float maxHealth, std::vector<Vector3> points) {
        auto* root = engine::GameObject::Create("Unit");
        root->AddComponent<UnitRootView>();
        for (const auto& p : points) {
            auto* point = engine::GameObject::Create("CheckPoint", root->transform());
            point->transform()->set_position(p);
            point->AddComponent<GrenadeHitCheckPointView>();
        }
        // The mark for hit effects sits on the unit's root beside the check points.
        root->AddComponent<GrenadeHitVfxRootView>();
        shared::protocol::MaxHealthEquipmentMapData::MapType table;
        // No armor at all, so the health alone decides whether a hit kills.
        table.Add(1, std::make_shared<shared::protocol::MaxHealthData>(maxHealth, 0.0f));
        // Held by pointer so that the returned reference stays valid when later units make the
        // vector grow.
        bodies_.push_back(std::make_unique<Body>());
        Body& b = *bodies_.back();
        b.unit = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(id), b.health,
            std::make_shared<shared::protocol::DeathData>(false),
            std::make_shared<shared::protocol::MaxHealthEquipmentMapData>(std::move(table), 1),
            std::make_shared<shared::protocol::CurrentClientData>(local),
            std::make_shared<shared::protocol::TeamData>(
                team, shared::protocol::Provider<bool()>([] { return true; })),
            std::make_shared<shared::protocol::ViewData>(std::make_shared<UnitViewData>(root))});
        bus_->FireSignal(std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(b.unit));
        return b;
    }
    void Blast(std::int32_t author,
               engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 1, 1, 0.5f)) {
        // A blast at the origin with 100 damage, armor factor 0.8 and range 5. The default curve
        // falls from 1 at the centre to 0.5 at the edge.
        bus_->FireSignal(
            ConstructGrenadeDamageAtPointSignal{std::make_shared<shared::protocol::IdIntData>(author),
                                                std::make_shared<shared::protocol::IdIntData>(1501),
                                                std::make_shared<shared::protocol::EquipmentIdData>(5),
                                                100.0f, 0.8f, 5.0f, Vector3(0, 0, 0), std::move(curve)});
        step().Step();
    }
    std::vector<std::unique_ptr<Body>> bodies_;
    std::shared_ptr<cameras::CameraShakeService> shake_;
    std::shared_ptr<HitFeedbackSettings> feedback_;
    std::vector<float> flashes_;
};

TEST_F(GrenadeDamageTest, ABlastHurtsEachExposedEnemyOnceFromItsNearestPointAndTheThrowerButNoMate) {
    // At 4 of 5 the curve gives 1 - 0.5 x 0.8 = 0.6, so the thrower takes 60 from his own grenade.
    Add(10, 0, false, 200, {{0, 0, 4}});                       // the thrower
    // In range and in the open, so only the shared team can spare this unit.
    Add(20, 0, false, 100, {{0, 0, -2}});                      // a team-mate
    Add(30, 1, false, 75, {{4, 0, 0}, {2, 0, 0}, {3, 0, 0}});  // three exposed points
    Add(40, 1, true, 100, {{-3, 0, 0}});                       // the local player, behind a wall
    Add(50, 1, false, 100, {{0, 0, 9}});                       // out of range
    // Fills x from -1.6 to -1.4, between the blast and the local player at -3, and reaches none of
    // the other units.
    Wall({-1.5f, 0, 0}, {0.2f, 4, 4});
    step().Step();
    Blast(10);
    auto damage = sender_->Of<matchnet::protocol::ApplyDamageSignal>();
    // One signal carries the damage of the whole blast, with an entry per receiver.
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_TRUE(sender_->sent().front().localSendBack);
    EXPECT_EQ(sender_->Of<matchnet::protocol::GrenadeHitNetworkSignal>().size(), 1u);
    // Sorted by receiver, since the order in which the blast finds units does not matter.
    std::map<std::int32_t, std::shared_ptr<matchnet::protocol::DamageData>> by;
    for (const auto& d : *damage.front()->DamageDatas) by[d->Receiver->Id] = d;
    // Only text for the failure message: it lists who was hit and for how much.
    std::string receivers;
    for (const auto& [id, d] : by) receivers += std::to_string(id) + ":" + std::to_string(d->Amount) + " ";
    ASSERT_EQ(by.size(), 2u) << receivers;
    // The nearest point, at 2 of 5 on a curve from 1 to 0.5: 80, more than its 75.
    EXPECT_NEAR(by[30]->Amount, 80.0f, 1e-3f);
    EXPECT_EQ(by[30]->DamageResultType, shared::protocol::DamageResultType::GrenadeKill);
    EXPECT_NEAR(by[10]->Amount, 60.0f, 1e-3f);
    // 60 of 200 health leaves 140, hence a simple hit.
    EXPECT_EQ(by[10]->DamageResultType, shared::protocol::DamageResultType::SimpleHit);
    // The thrower's hit on himself has to count even if its author is dead by then.
    EXPECT_TRUE(by[10]->IgnoreAuthorDeath);
    EXPECT_EQ(by[10]->ArmorMod, 0.8f);
    // The hidden local player is not hurt, but feels it: k = curve(1 - 3/5).
    ASSERT_EQ(flashes_.size(), 1u);
    // The wall stops damage but not the shake. With k = 1 - 0.5 x 0.4 = 0.8, flash, shake time and
    // shake force are all scaled by 0.8.
    EXPECT_NEAR(flashes_.front(), feedback_->AbberationMaxValue * 0.8f, 1e-3f);
    EXPECT_NEAR(shake_->CameraShaker()->ShakeDurationTime(), feedback_->GrenadeShakeMaxTime * 0.8f, 1e-3f);
    EXPECT_NEAR(shake_->CameraShaker()->TargetIntensity(), feedback_->GrenadeShakeMaxForce.x * 0.8f, 1e-3f);
}

TEST_F(GrenadeDamageTest, DamageThatLeavesExactlyNothingIsAGrenadeKill) {
    auto& target = Add(30, 1, false, 120, {{2, 0, 0}});
    target.health->HealthDamage = 20;  // 100 left: a flat blast's 100 leaves 0
    // The thrower has no check points, so the target's entry is the only one in the signal.
    Add(10, 0, false, 100, {});
    Blast(10, engine::AnimationCurve::Constant(0, 1, 1));
    auto damage = sender_->Of<matchnet::protocol::ApplyDamageSignal>();
    ASSERT_EQ(damage.size(), 1u);
    // 120 - 20 = 100 health is left and the blast takes 100: reaching exactly 0 already counts as
    // a kill.
    EXPECT_EQ(damage.front()->DamageDatas->front()->DamageResultType,
              shared::protocol::DamageResultType::GrenadeKill)
        << damage.front()->DamageDatas->front()->Amount << " " << target.health->HealValue();
    // A tick that leaves some is a simple hit, and one from a mate hurts nobody.
    bus_->FireSignal(ApplyPeriodicDamageSignal{std::make_shared<shared::protocol::IdIntData>(10), nullptr,
                                               std::make_shared<shared::protocol::IdIntData>(30), 8.0f, 1.0f,
                                               std::make_shared<shared::protocol::EquipmentIdData>(6),
                                               shared::DamageType::Hp});
    // Same team as unit 30, so the tick it causes below must send nothing.
    Add(20, 1, false, 100, {});
    bus_->FireSignal(ApplyPeriodicDamageSignal{std::make_shared<shared::protocol::IdIntData>(20), nullptr,
                                               std::make_shared<shared::protocol::IdIntData>(30), 8.0f, 1.0f,
                                               std::make_shared<shared::protocol::EquipmentIdData>(6),
                                               shared::DamageType::Hp});
    damage = sender_->Of<matchnet::protocol::ApplyDamageSignal>();
    // The blast and the first tick; the mate's tick added none. The blast was sent but not taken
    // off the health record, so 8 from the 100 left gives a simple hit.
    ASSERT_EQ(damage.size(), 2u);
    EXPECT_EQ(damage.back()->DamageSource->Id, 30);
    EXPECT_EQ(damage.back()->DamageDatas->front()->DamageResultType,
              shared::protocol::DamageResultType::SimpleHit);
    // A tick naming a unit this client never built is skipped with a warning.
    bus_->FireSignal(ApplyPeriodicDamageSignal{std::make_shared<shared::protocol::IdIntData>(10), nullptr,
                                               std::make_shared<shared::protocol::IdIntData>(99), 8.0f, 1.0f,
                                               std::make_shared<shared::protocol::EquipmentIdData>(6),
                                               shared::DamageType::Hp});
    EXPECT_EQ(sender_->Of<matchnet::protocol::ApplyDamageSignal>().size(), 2u);
    EXPECT_FALSE(logger_->warnings.empty());
}

// ---- damage areas ----

class PeriodicAreaTest : public core::testing::CoreEngineTest {
protected:
    // Makes an area with 8 damage per tick, two ticks a second and a life of 6 s. Call it once per
    // test, as each call adds another subscription that records ticks.
    std::unique_ptr<PeriodicDamageArea> Area(const engine::Mesh& mesh = PeriodicVisualView::Disc(1, 4)) {
        view_ = engine::GameObject::Create("Area")->AddComponent<PeriodicDamageAreaView>();
        GrenadeDefGroup defs;
        defs.ItemDamageDef = std::make_shared<shared::ItemDamageDef>();
        defs.ItemDamageDef->DamagePerTick = 8;
        defs.ItemDamageDef->TickPerSeconds = 2;
        defs.ItemDamageDef->Lifetime = 6;
        defs.ItemDamageDef->ArmorDamageMod = std::make_shared<shared::ComplexValue>(0.5f, 0.0f, 0.0f);
        bus_->Subscribe<ApplyPeriodicDamageSignal>(
            [this](const ApplyPeriodicDamageSignal& s) { ticks_.push_back(s.ReceiverId->Id); }, this);
        // Logger-like and visual parts are passed as null; the area is driven by Enter, Exit and
        // Tick alone.
        return std::make_unique<PeriodicDamageArea>(view_, std::make_shared<shared::protocol::IdIntData>(10),
                                                    nullptr, bus_, defs, nullptr, nullptr, mesh);
    }
    // A new record on each call, so Enter and Exit have to match units by the id's value.
    static std::shared_ptr<shared::protocol::IdIntData> U(std::int32_t id) {
        return std::make_shared<shared::protocol::IdIntData>(id);
    }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    PeriodicDamageAreaView* view_ = nullptr;
    // The receivers of the ticks in the order they came, so both their number and their targets
    // can be checked.
    std::vector<std::int32_t> ticks_;
};

TEST_F(PeriodicAreaTest, ATargetTakesATickOnEntryThenOnePeriodAfterItsLast) {
    auto area = Area();
    area->Tick(0.3f);
    // The target enters at 0.3 s and is hurt at once. Its next tick is due one period later, at
    // 0.8, and not on the area's own 0.5.
    area->Enter(U(30));
    EXPECT_EQ(ticks_.size(), 1u);
    // The area is now at 0.79 s, just before the tick is due.
    area->Tick(0.49f);
    EXPECT_EQ(ticks_.size(), 1u);
    area->Tick(0.01f);  // 0.8
    EXPECT_EQ(ticks_.size(), 2u);
    // One long frame of 1.2 s gives both ticks it holds.
    area->Tick(1.2f);
    // The frame runs from 0.8 to 2.0 s and holds the ticks due at 1.3 and 1.8, which makes 2 + 2 =
    // 4.
    EXPECT_EQ(ticks_.size(), 4u);
}

TEST_F(PeriodicAreaTest, AUnitIsATargetUntilAllItsCollidersLeaveOrItDies) {
    auto area = Area();
    area->Enter(U(30));
    // The second entry stands for another collider of the same unit; it is counted but brings no
    // second tick.
    area->Enter(U(30));
    area->Enter(U(40));
    EXPECT_EQ(ticks_, (std::vector<std::int32_t>{30, 40}));
    // One of the unit's two colliders is still inside, so the next period hurts both units: 2 + 2
    // = 4.
    area->Exit(U(30));
    area->Tick(0.5f);
    EXPECT_EQ(ticks_.size(), 4u);
    area->Exit(U(30));
    // The dead unit's collider has not left, so the death alone has to end it as a target.
    bus_->FireSignal(DeathLocalSignal{U(40), nullptr, nullptr});
    area->Tick(0.5f);
    EXPECT_EQ(ticks_.size(), 4u);
    EXPECT_TRUE(area->Targets().empty());
    // At its lifetime the area ends and its spheres are off.
    area->Tick(5.5f);
    // 0.5 + 0.5 + 5.5 = 6.5 s, which is beyond the lifetime of 6 s.
    EXPECT_TRUE(area->Disposed());
    for (const auto& s : view_->Colliders()) EXPECT_FALSE(s->enabled());
}

TEST_F(PeriodicAreaTest, SpheresStandOnTheMeshAtLeastTwoRadiiApart) {
    engine::Mesh mesh = PeriodicVisualView::Disc(3, 12);
    // Scaled up threefold so that the mesh has room for more than three spheres at their distance.
    for (auto& v : mesh.vertices) v = v * 3.0f;
    auto area = Area(mesh);
    const float r = view_->_SphereRadius;
    const auto& spheres = area->ActiveColliders();
    ASSERT_GT(spheres.size(), 3u);
    // Fewer spheres than vertices shows that vertices too close to a sphere already placed were
    // passed over.
    ASSERT_LT(spheres.size(), mesh.vertices.size());
    for (std::size_t i = 0; i < spheres.size(); ++i) {
        EXPECT_TRUE(spheres[i]->enabled());
        // The mesh lies at height 0, so a centre one radius up makes the sphere touch it.
        EXPECT_NEAR(spheres[i]->center().y, r, 1e-5f);
        // Starting at i + 1 checks each pair once and skips a sphere against itself. The small
        // allowance below is for float rounding.
        for (std::size_t j = i + 1; j < spheres.size(); ++j)
            EXPECT_GE(Vector3::Distance(spheres[i]->center(), spheres[j]->center()), 2.0f * r - 1e-4f);
    }
}

// ---- explode strategies ----

class ExplodeStrategyTest : public ConsumablesTest {
protected:
    ExplodeStrategyTest() { core::gameplay::LayerUtils::ApplyProjectLayers(engine().layers()); }
    // The unit ends with this function, but the returned group holds its records. The flag tells
    // whether the thrower is this client's player.
    std::shared_ptr<ConsumableDataGroup> Thrower(bool here) {
        ConsumableUnit u(10, here, {});
        return matchnet::protocol::DataGroupGetter::GetDataGroupClient<ConsumableDataGroup>(*u.unit);
    }
    // Holds only the definitions these tests use; the others stay null.
    GrenadeDefGroup Defs() {
        GrenadeDefGroup d;
        d.ItemDamageDef = std::make_shared<shared::ItemDamageDef>();
        d.ItemDamageDef->Distance = std::make_shared<shared::ComplexValue>(5.0f, 0.0f, 0.0f);
        d.ItemDamageDef->Lifetime = 6;
        d.ItemDamageDef->TickPerSeconds = 2;
        d.ItemDamageDef->DamagePerTick = 8;
        d.ItemGrenadeDef = std::make_shared<shared::ItemGrenadeDef>();
        return d;
    }
    // Reports success for each signal it records. It refers to the fixture, so a strategy must not
    // outlive the test.
    SendNetworkMessage Send() {
        return [this](const std::shared_ptr<matchnet::protocol::INetworkSignal>& s) {
            sent_.push_back(s);
            return true;
        };
    }
    std::vector<std::shared_ptr<matchnet::protocol::INetworkSignal>> sent_;
};

TEST_F(ExplodeStrategyTest, APeriodicGrenadeOnASlopeLaysItsAreaOnTheGroundBelowIt) {
    auto* slope = Wall({0, 0, 0}, {10, 0.2f, 10});
    // Tilted by 20 degrees about z, the top lies at about 0.47 m under x = 1, so an area laid at
    // the box's centre height would miss it.
    slope->transform()->set_rotation(engine::Quaternion::Euler(0, 0, 20));
    step().Step();
    auto* grenade = engine::GameObject::Create("Grenade");
    grenade->transform()->set_position({1, 3, 0});
    engine::RaycastHit ground;
    // The reference point comes from a ray straight down from the grenade, not from a formula for
    // the slope.
    ASSERT_TRUE(engine::Physics::Raycast({1, 3, 0}, {0, -1, 0}, ground, 10.0f));
    // The other client's pass comes first and must leave nothing behind: no signal and no area, as
    // only the thrower's client makes them here.
    for (const bool here : {false, true}) {
        SCOPED_TRACE(here);
        sent_.clear();
        PeriodicGrenadeExplodeStrategy strategy(logger_, bus_, Thrower(here), Send());
        strategy.ExplodeResult(grenade, std::make_shared<shared::protocol::IdIntData>(1501), nullptr, Defs());
        if (!here) {
            EXPECT_TRUE(sent_.empty());
            EXPECT_FALSE(strategy.Area());
            continue;
        }
        // The thrower's client sends one signal for the explosion and also builds the area itself.
        ASSERT_EQ(sent_.size(), 1u);
        ASSERT_TRUE(strategy.Area());
        ASSERT_FALSE(strategy.Area()->ActiveColliders().empty());
        // The collider's transform gives the place of the area; the sphere's own centre is an
        // offset within it and is left out.
        const Vector3 at = strategy.Area()->ActiveColliders().front()->transform()->position();
        // The slope's surface right under the grenade.
        EXPECT_LT(Vector3::Distance(at, ground.point), 1e-3f);
    }
}

TEST_F(ExplodeStrategyTest, AFragExplodesOnTouchingAUnitOnly) {
    FragGrenadeExplodeStrategy frag(logger_, bus_, Thrower(true), Send());
    auto* body = engine::GameObject::Create("Body");
    // The mark sits on a child, while the collision names the body above it, so the check has to
    // search downwards.
    engine::GameObject::Create("Target", body->transform())->AddComponent<GrenadeTargetView>();
    auto* floor = engine::GameObject::Create("Floor");
    engine::Collision collision;
    collision.gameObject = body;
    EXPECT_TRUE(frag.CheckCollision(collision));
    collision.gameObject = floor;
    EXPECT_FALSE(frag.CheckCollision(collision));
    // The collision still names the floor: a periodic grenade goes off on ground that a frag
    // ignores.
    EXPECT_TRUE(
        PeriodicGrenadeExplodeStrategy(logger_, bus_, Thrower(true), Send()).CheckCollision(collision));
}

}  // namespace
}  // namespace fox::battle::consumables::testing
