/*
 * Fires menu, input and shared-logic signals at the arsenal's preview services, runs simulated
 * frames, and checks what ends up on the preview points. One fixture loads a bare turntable to
 * test its spin, return and clamp; another loads the standard, offer and unit previews together on
 * the same bus. Most tests follow one path: load, fire a signal, run enough frames for loading to
 * finish, then read the service, the transform hierarchy or the recorded signals. Weapon and unit
 * builds are counted from the screen-block keys that PreviewTest records. Signals fired with no
 * frame between them reach the services as one burst.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/input/InputSignals.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/scenes/LoadingScreenCheckSignal.h"
#include "core/settings/records/PreviewDollSettings.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "menu/arsenal/context/ArsenalClickSignals.h"
#include "menu/arsenal/models/OfferItemModelPreviewContextService.h"
#include "menu/arsenal/models/PreviewModelFitting.h"
#include "menu/arsenal/models/StandardItemModelPreviewContextService.h"
#include "menu/arsenal/models/UnitPreviewContextService.h"
#include "menu/scene/CameraLookAtSignal.h"
#include "menu/tests/arsenal/PreviewTestSupport.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/signals/EquipUpgradeSharedLogicSignal.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"

namespace fox::menu {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace preview_services_tests {

using testing::PreviewTest;

// The turntable alone, responding in the states a test gives it.
class TestTurntable final : public PreviewContextService<UnitPreviewPoint> {
    FOX_INLINE_CLASS(TestTurntable, "MainMenu.Preview.Tests.TestTurntable",
                     PreviewContextService<UnitPreviewPoint>)
public:
    // Both state lists are read from the public fields at call time, so a test can change them
    // after the service has loaded, as the clamp test does when it assigns `clamped`. The returned
    // pointers refer to type objects that the vectors do not own.
    std::vector<const rt::Type*> PreviewedStates() const override { return previewed; }
    std::vector<const rt::Type*> RotationClampStates() const override { return clamped; }
    // Returns a reference to the service's own settings rather than a copy, so a curve written
    // here is the one the loaded turntable uses.
    ArsenalPreviewSettings& MutableSettings() { return *_Settings; }

    // The turntable tests never switch the menu's state, so the table turns only because this
    // entry matches the state the menu is already in.
    std::vector<const rt::Type*> previewed{&rt::TypeOf<ui::MainMenuState>()};
    std::vector<const rt::Type*> clamped;

protected:
    // Both hooks stay empty, so this class adds no subscriptions or callbacks. The touch signals
    // fired by the tests are still handled, by the base class.
    void SetupSignalBus() override {}
    void SetupCallbacks() override {}
};

class TurntableTest : public PreviewTest {
protected:
    void SetUp() override {
        PreviewTest::SetUp();
        LoadArsenal();
        // The point is turned before the service is loaded, because the angle found at loading
        // becomes the default rotation. All the tests of this fixture expect the table to come
        // back to 40.
        unitPoint->transform()->set_localRotation(engine::Quaternion::Euler(0, 40, 0));
        table = core::ServiceInitializationExtensions::RegisterAndLoadNewService<TestTurntable>(*menu);
        table->OnRotated = [this] { ++rotated; };
        auto& s = table->MutableSettings();
        // Straight curves ending at 1 make the return land exactly on the default angle when its
        // time is up. The smoothing curve starts at 0.5 instead of 0, so a clamped spin fades
        // towards its limit without losing all its speed before it gets there.
        s.ReturnCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        s.FastReturnCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        s.UpgradeProcessSmoothCurve = engine::AnimationCurve::Linear(0, 0.5f, 1, 1);
    }
    void TearDown() override {
        table = nullptr;  // unloaded with the menu's context
        PreviewTest::TearDown();
    }
    // The delta stays in force until the next call: the table goes on turning each frame after a
    // single Touch(3, true). A finger that rests is therefore an explicit Touch(0, true), and a
    // lift is Touch(0, false).
    void Touch(float dx, bool down) {
        bus->FireSignal(battle::input::TouchInputChangedSignal{{dx, 0}, down});
    }
    // Converts to frames at thirty a second and rounds up, so a wait is never cut short by a part
    // of a frame: 0.5 gives 15 frames, and 0.51 gives 16.
    void Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds * 30))); }

    std::shared_ptr<TestTurntable> table;
    int rotated = 0;
};

TEST_F(TurntableTest, ADragSpinsByDeltaTimesForceModAndASmallOneNotAtAll) {
    ASSERT_FLOAT_EQ(table->DefaultRotation(), 40);
    // A delta of 0.01 is below what the table counts as a drag, so the force stays at zero and the
    // callback is not called even though the finger is down.
    Touch(0.01f, true);
    Frames(3);
    EXPECT_FLOAT_EQ(table->Force(), 0);
    EXPECT_FLOAT_EQ(table->CurrentRotation(), 40);
    EXPECT_EQ(rotated, 0);
    Touch(3, true);
    Frame();
    // The drag of 3 becomes a force of 6, a factor of 2. The next frame then takes exactly 6
    // degrees off the angle, so a positive delta turns the table towards smaller angles.
    EXPECT_FLOAT_EQ(table->Force(), 6);
    const float before = table->CurrentRotation();
    Frame();
    EXPECT_NEAR(table->CurrentRotation(), before - 6, 1e-3);
    EXPECT_GT(rotated, 0);
}

TEST_F(TurntableTest, AReleasedSpinDecaysStopsAndReturnsAfterTheDelayOverTheReturnTime) {
    Touch(3, true);
    Frames(2);
    Touch(0, false);
    Frame();
    const float dt = engine::Time::deltaTime();
    // The force is sampled one frame after the lift, so that the following frame shows a single
    // decay step: a Lerp towards 0 by frame time multiplied by StoppingSmooth.
    const float force = table->Force();
    Frame();
    EXPECT_NEAR(table->Force(), engine::Mathf::Lerp(force, 0, dt * table->Settings().StoppingSmooth), 1e-4);
    // The bound keeps a spin that never settles from hanging the run. If 5000 frames are not
    // enough, the assertion after the loop fails on the force that is left.
    int frames = 0;
    while (table->Force() != 0 && frames++ < 5000) Frame();
    ASSERT_FLOAT_EQ(table->Force(), 0);
    const float stopped = table->CurrentRotation();
    // The table must have stopped well away from 40, or the last check would pass without any
    // return having taken place.
    ASSERT_GT(std::fabs(stopped - 40), 1);
    // The wait ends 0.2 seconds before the delay runs out, when the angle must still be untouched.
    // The second wait covers those 0.2 seconds, the whole return and a further 0.2 for frame
    // rounding.
    Seconds(table->Settings().DelayBeforeRefresh - 0.2f);
    EXPECT_FLOAT_EQ(table->CurrentRotation(), stopped);
    Seconds(0.2f + table->Settings().ReturnTime + 0.2f);
    EXPECT_NEAR(table->CurrentRotation(), 40, 1e-3);
    EXPECT_FALSE(table->RefreshRunning());
}

TEST_F(TurntableTest, ARestingFingerNeverStartsTheReturnOnlyTheLiftDoes) {
    Touch(3, true);
    Frames(2);
    // A zero delta with the finger still down stops the spin without ending the touch. The angle
    // then has to hold for twenty seconds, and the countdown to the return begins only with the
    // lift below.
    Touch(0, true);
    Frame();
    const float held = table->CurrentRotation();
    Seconds(20);
    EXPECT_FLOAT_EQ(table->CurrentRotation(), held);
    Touch(0, false);
    Seconds(table->Settings().DelayBeforeRefresh + table->Settings().ReturnTime + 0.5f);
    EXPECT_NEAR(table->CurrentRotation(), 40, 1e-3);
}

TEST_F(TurntableTest, DuringAFastRefreshDragsDoNothingAndNoRotationIsReported) {
    Touch(3, true);
    Frames(3);
    Touch(0, false);
    Frame();
    // The drag above has already raised the counter, so it is cleared here; from now on it shows
    // only rotations reported during the fast refresh.
    rotated = 0;
    table->RefreshPreviewPoint(true, false, std::nullopt);
    ASSERT_TRUE(table->FastRefreshActive());
    Touch(5, true);
    Seconds(table->Settings().FastReturnTime - 0.2f);
    EXPECT_TRUE(table->FastRefreshActive());
    EXPECT_EQ(rotated, 0);
    // The finger is lifted while the refresh still runs, since a drag held past its end could
    // start a new spin and move the table away from 40. The next half second carries the clock 0.3
    // seconds beyond FastReturnTime.
    Touch(0, false);
    Seconds(0.5f);
    EXPECT_FALSE(table->FastRefreshActive());
    EXPECT_NEAR(table->CurrentRotation(), 40, 1e-3);
}

TEST_F(TurntableTest, InAClampStateTheSpinFadesAndStopsAtTheClampAngle) {
    // Every state the table previews becomes a clamp state as well, so the current one is covered
    // whichever it is.
    table->clamped = table->previewed;
    struct Case {
        float delta;
        float rest;  // where it stops, from the default angle
    };
    const auto& s = table->Settings();
    // A positive drag lowers the angle and stops at the CW limit, a negative one raises it and
    // stops at the CCW limit. Both resting angles lie 0.01 below the limit's own value: with a
    // limit of 30, for instance, they would be -30.01 and 29.99 from the default.
    for (const Case& c :
         {Case{2, -s.UpgradeProcessClampAngleCW - 0.01f}, Case{-2, s.UpgradeProcessClampAngleCCW - 0.01f}}) {
        Touch(c.delta, true);
        float largestStep = 0;
        for (int i = 0; i < 60; ++i) {
            const float before = table->CurrentRotation();
            Frame();
            // Only steps that end within 29.5 degrees of the default are measured, which leaves
            // out the last move onto the limit. The largest must be the full force of 4, from a
            // delta of 2 and a factor of 2, so the fade only ever slows the spin.
            if (std::fabs(table->CurrentRotation() - 40) < 29.5f)
                largestStep = std::max(largestStep, std::fabs(table->CurrentRotation() - before));
        }
        EXPECT_NEAR(table->CurrentRotation(), 40 + c.rest, 1e-3) << c.delta;
        EXPECT_FLOAT_EQ(largestStep, 4) << c.delta;
        Touch(0, false);
        Frame();
        // One frame after the lift the force is already zero, with none of the gradual decay of a
        // free spin. The wait that follows brings the table back to 40, which gives the second
        // case the same start.
        EXPECT_FLOAT_EQ(table->Force(), 0) << c.delta;
        Seconds(s.DelayBeforeRefresh + s.ReturnTime + 0.5f);
        EXPECT_NEAR(table->CurrentRotation(), 40, 1e-3) << c.delta;
    }
}

TEST(CameraPosition, IsEqualWithinATenthInViewPointAndOffset) {
    // The tolerance applies to each part separately: 1.09 against 1 is still equal, 1.11 is not,
    // and an offset that is 0.11 off fails even when the view point matches. Comparing with null
    // gives false.
    const CameraPosition a{{1, 2, 3}, {0, 1, 0}};
    const CameraPosition near{{1.09f, 2, 3}, {0, 1, 0}};
    const CameraPosition far{{1.11f, 2, 3}, {0, 1, 0}};
    const CameraPosition shifted{{1, 2, 3}, {0, 1.11f, 0}};
    EXPECT_TRUE(a.Equals(&near));
    EXPECT_FALSE(a.Equals(&far));
    EXPECT_FALSE(a.Equals(&shifted));
    EXPECT_FALSE(a.Equals(nullptr));
}

// The three previews as the menu loads them, after the arsenal.
class PreviewServicesTest : public PreviewTest {
protected:
    void SetUp() override {
        PreviewTest::SetUp();
        // Subscribed before any preview is loaded, so signals sent during loading are recorded
        // too. `this` is the owner, which lets the base TearDown remove both subscriptions by the
        // same pointer.
        bus->Subscribe<CameraLookAtSignal>([this](const CameraLookAtSignal& s) { lookAts.push_back(s); },
                                           this);
        bus->Subscribe<CameraChangePositionSignal>(
            [this](const CameraChangePositionSignal& s) { framings.push_back(s.Type); }, this);
    }
    // Kept out of SetUp so that a test can first prepare the loader or note the time. The arsenal
    // has to be loaded before the previews, and the six frames at the end let the default weapon
    // and unit finish building.
    void LoadPreviews() {
        LoadArsenal();
        standard = core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            StandardItemModelPreviewContextService>(*menu);
        offer = core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            OfferItemModelPreviewContextService>(*menu);
        unit = core::ServiceInitializationExtensions::RegisterAndLoadNewService<UnitPreviewContextService>(
            *menu);
        Frames(6);
    }
    std::string ShownBody() const {
        return standard->CurrentData() ? standard->CurrentData()->BodyPath : std::string();
    }
    // A weapon build sends its key as active when it starts and as inactive when it ends, so
    // counting the active ones gives the builds started: {true, false, true, false} is two.
    int Builds() const { return static_cast<int>(std::count(weaponKeys.begin(), weaponKeys.end(), true)); }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // Only a direct child of the host counts, so a weapon held under the unit's gun root gives
    // false, as does a null view.
    bool UnderHost(const core::ViewsContainer* view) const {
        return view && view->transform()->parent() == weaponPoint->Host.get();
    }

    std::shared_ptr<StandardItemModelPreviewContextService> standard;
    std::shared_ptr<OfferItemModelPreviewContextService> offer;
    std::shared_ptr<UnitPreviewContextService> unit;
    std::vector<CameraLookAtSignal> lookAts;
    std::vector<CameraPositionType> framings;
};

TEST_F(PreviewServicesTest, TheDefaultWeaponGoesToTheUnitsHandsOutsideTheItemStates) {
    LoadPreviews();
    EXPECT_EQ(ShownBody(), "Prefabs/Weapons/RIFLE_AR");
    // One active and one inactive key for the weapon, and the same for the unit, mean that loading
    // built each of them once and left neither blocking the screen.
    EXPECT_EQ(weaponKeys, (std::vector<bool>{true, false}));
    EXPECT_EQ(unitKeys, (std::vector<bool>{true, false}));
    auto* gunRoot = unitPoint->gameObject()->GetComponentInChildren<battle::weapons::GunRootView>(true);
    ASSERT_TRUE(gunRoot);
    ASSERT_TRUE(standard->CurrentItemView());
    EXPECT_EQ(standard->CurrentItemView()->transform()->parent(), gunRoot->transform());
    EXPECT_EQ(unit->WaitingWeapons(), 0u);
    ASSERT_TRUE(unit->UnitAnimator());
    EXPECT_TRUE(unit->UnitAnimator()->GetBool("MenuIdleActive"));
    EXPECT_EQ(unit->UnitAnimator()->cullingMode, engine::AnimatorCullingMode::AlwaysAnimate);
}

TEST_F(PreviewServicesTest, ThreeClicksInAFrameBuildOnlyTheThirdFittedUnderTheHost) {
    LoadPreviews();
    const int before = Builds();
    // No frame runs between the clicks, so the first two requests are replaced before any build
    // starts. The count must therefore rise by one, not three.
    bus->FireSignal(ui::WeaponClickSignal{Item("SMG_VIPER")});
    bus->FireSignal(ui::WeaponClickSignal{Item("RIFLE_AR")});
    bus->FireSignal(ui::WeaponClickSignal{Item("SMG_VIPER")});
    Frames(6);
    EXPECT_EQ(Builds(), before + 1);
    EXPECT_EQ(ShownBody(), "Prefabs/Weapons/SMG_VIPER");
    EXPECT_TRUE(UnderHost(standard->CurrentItemView()));
    EXPECT_EQ(framings.back(), CameraPositionType::Weapon);
    EXPECT_EQ(weaponKeys.back(), false);
}

TEST_F(PreviewServicesTest, HoldingFireHidesTheInterfaceAndTheReleaseBringsItBack) {
    LoadPreviews();
    auto& input = engine::InputState::Of(engine());
    // The service reads fire as a named button, so the button is bound to a key before that key is
    // pressed.
    input.SetButtons({{StandardItemModelPreviewContextService::FireButton, {engine::KeyCode::Mouse0}}});
    bus->FireSignal(ui::WeaponClickSignal{Item("RIFLE_AR")});
    Frames(4);
    input.PressKey(engine::KeyCode::Mouse0);
    Frames(2);
    EXPECT_TRUE(ui->IsCurrentState<ui::ClearState>());
    EXPECT_TRUE(standard->IsPreview());
    // The whole record is searched instead of its last entry, because other framings may follow
    // the one for the fire preview.
    EXPECT_NE(std::find(framings.begin(), framings.end(), CameraPositionType::PreviewWeapon), framings.end());
    input.ReleaseKey(engine::KeyCode::Mouse0);
    Frames(2);
    EXPECT_TRUE(ui->IsCurrentState<ui::WeaponSelectionUIState>());
    EXPECT_FALSE(standard->IsPreview());
}

TEST_F(PreviewServicesTest, AnEquipThatChangesNothingDoesNotRebuildAWeaponClickDoes) {
    LoadPreviews();
    bus->FireSignal(ui::WeaponClickSignal{Item("RIFLE_AR")});
    Frames(6);
    const int shown = Builds();
    // Only the preview's reading of the signal is under test: the rules do not take this empty one.
    bus->UnSubscribeFromAll(container().Resolve<SharedLogicSignalRouterContextService>().get());
    bus->FireSignal(std::make_shared<shared::EquipUpgradeSharedLogicSignal>());
    Frames(6);
    EXPECT_EQ(Builds(), shown);
    // Clicking the weapon already shown still builds it again, which proves that the count above
    // stayed level because of the signal and not because the weapon was the same.
    bus->FireSignal(ui::WeaponClickSignal{Item("RIFLE_AR")});
    Frames(6);
    EXPECT_EQ(Builds(), shown + 1);
}

TEST_F(PreviewServicesTest, LeavingTheUpgradeSelectionRebuildsButNotForTheShop) {
    LoadPreviews();
    bus->FireSignal(ui::WeaponClickSignal{Item("RIFLE_AR")});
    Frames(6);
    const int shown = Builds();
    // Leaving for the shop must add no build, so `shown` remains the right base for the second
    // half, where leaving for the weapon selection adds exactly one.
    ui->SetStateGeneric<ui::UpgradeSelectionUIState>();
    ui->SetStateGeneric<ui::ShopState>();
    Frames(6);
    EXPECT_EQ(Builds(), shown);
    ui->SetStateGeneric<ui::UpgradeSelectionUIState>();
    ui->SetStateGeneric<ui::WeaponSelectionUIState>();
    Frames(6);
    EXPECT_EQ(Builds(), shown + 1);
}

TEST_F(PreviewServicesTest, ASelectedScopeTurnsToTheUpgradeAngleAndFramesTheSightPoint) {
    LoadPreviews();
    bus->FireSignal(ui::WeaponClickSignal{Item("RIFLE_AR")});
    Frames(6);
    ui->SetStateGeneric<ui::UpgradeSelectionUIState>();
    bus->FireSignal(ui::UpgradeClickSignal{Item("SCOPE_RED_DOT")});
    Frames(6);
    ASSERT_FALSE(lookAts.empty());
    const CameraLookAtSignal& look = lookAts.back();
    EXPECT_EQ(look.Type, CameraPositionType::Upgrade);
    auto* sight = standard->CurrentItemView()->gameObject()->GetComponentInChildren<ui::SightPointView>(true);
    ASSERT_TRUE(sight);
    const engine::Vector3 p = weaponPoint->transform()->position();
    // This is where the sight point lands once the model is turned about the preview point, plus
    // the two offsets. With the point at the origin, the sight at (1, 0, 0) and a turn of 180
    // degrees, p minus the sight is (-1, 0, 0), rotated (1, 0, 0), and subtracting gives (-1, 0,
    // 0).
    const engine::Vector3 expected =
        p -
        engine::Quaternion::Euler(0, standard->Settings().UpgradePreviewAngle, 0) *
            (p - sight->transform()->position()) +
        standard->Settings().UpgradeOffset + standard->Settings().ScopeOffset;
    // The squared distance is compared, so 1e-4 allows the two points to lie up to 0.01 apart.
    EXPECT_LT((look.ViewPoint - expected).sqrMagnitude(), 1e-4f);
    // The cast drops a part of a frame, and the six extra frames make up for it, so the fast turn
    // is over before the angle is read.
    Frames(static_cast<int>(standard->Settings().FastReturnTime * 30) + 6);
    EXPECT_NEAR(standard->CurrentRotation(), standard->Settings().UpgradePreviewAngle, 1e-3);
    ASSERT_TRUE(standard->CurrentViewPoint());

    // With no upgrade selected, the weapon click has to undo the scope view: the table returns to
    // its default angle and the view point is cleared.
    data->SelectedUpgradeData->Item = nullptr;
    bus->FireSignal(ui::WeaponClickSignal{Item("RIFLE_AR")});
    Frames(static_cast<int>(standard->Settings().FastReturnTime * 30) + 12);
    EXPECT_NEAR(standard->CurrentRotation(), standard->DefaultRotation(), 1e-3);
    EXPECT_FALSE(standard->CurrentViewPoint());
}

TEST_F(PreviewServicesTest, ASlowEarlierConstructionDoesNotReplaceTheNewerModel) {
    // Set before loading, yet the default RIFLE_AR is not slowed, because its path does not
    // contain this text.
    loader->slowPath = "SMG_VIPER";
    LoadPreviews();
    bus->FireSignal(ui::WeaponClickSignal{Item("SMG_VIPER")});
    Frame();  // SMG_VIPER's construction starts, its body slow to load
    bus->FireSignal(ui::WeaponClickSignal{Item("RIFLE_AR")});
    // At most four frames have passed since the slow build began, fewer than the loader's delay of
    // six, so SMG_VIPER is still on its way at the first check. The eight frames below take it
    // past its arrival.
    Frames(3);
    EXPECT_EQ(ShownBody(), "Prefabs/Weapons/RIFLE_AR");
    Frames(8);  // SMG_VIPER arrives late
    EXPECT_EQ(ShownBody(), "Prefabs/Weapons/RIFLE_AR");
    core::ViewsContainer* rifle = standard->CurrentItemView();
    ASSERT_TRUE(rifle);
    EXPECT_TRUE(Shown(rifle));
    EXPECT_TRUE(UnderHost(rifle));
    EXPECT_EQ(weaponKeys.back(), false);
}

class PreviewMissingModelTest : public PreviewServicesTest {
protected:
    PreviewMissingModelTest() { missingModel = "SMG_VIPER"; }
};

TEST_F(PreviewMissingModelTest, AModelThatCannotBeBuiltUnblocksTheScreenAndNamesTheItem) {
    LoadPreviews();
    bus->FireSignal(ui::WeaponClickSignal{Item("SMG_VIPER")});
    Frames(8);
    EXPECT_EQ(weaponKeys.back(), false);
    EXPECT_TRUE(log->Contains("The preview of SMG_VIPER could not be built"));
}

TEST_F(PreviewServicesTest, TheSameBodyPartTwiceBuildsTheUnitOnce) {
    LoadPreviews();
    const auto before = unitKeys.size();
    bus->FireSignal(BodyPartClickSignal{Item("VEST_PLATE")});
    Frames(6);
    // Two more entries are one build, its key going active and then inactive. The second click on
    // the same part must leave the total where it is.
    EXPECT_EQ(unitKeys.size(), before + 2);
    bus->FireSignal(BodyPartClickSignal{Item("VEST_PLATE")});
    Frames(6);
    EXPECT_EQ(unitKeys.size(), before + 2);
    EXPECT_EQ(unitKeys.back(), false);
}

TEST_F(PreviewServicesTest, IdleVariantsComeAtTheDrawnTimesAndNeverThreeInARow) {
    const float loaded = engine::Time::time();
    LoadPreviews();
    ASSERT_TRUE(unit->UnitAnimator());
    EXPECT_GE(unit->FixedTime(), loaded + UnitPreviewContextService::MIN_TIME);
    EXPECT_LE(unit->FixedTime(), loaded + UnitPreviewContextService::MAX_TIME);
    EXPECT_EQ(unit->LastAnimationVariant(), 0);
    // Stops 0.05 seconds before the drawn time, when no variant may have played yet. Three frames,
    // a tenth of a second, then cross it.
    step().FastForward(unit->FixedTime() - engine::Time::time() - 0.05f);
    EXPECT_EQ(unit->LastAnimationVariant(), 0);
    Frames(3);
    EXPECT_NE(unit->LastAnimationVariant(), 0);
    std::vector<std::int32_t> played;
    for (int i = 0; i < 300; ++i) {
        const float due = unit->FixedTime();
        // Each jump ends 0.01 seconds after the due time, so exactly one variant starts and the
        // next time is drawn at most that much late. The upper bound below carries the same 0.01.
        step().FastForward(due - engine::Time::time() + 0.01f);
        ASSERT_GE(unit->FixedTime(), due + UnitPreviewContextService::MIN_TIME);
        ASSERT_LE(unit->FixedTime(), due + UnitPreviewContextService::MAX_TIME + 0.01f);
        played.push_back(unit->UnitAnimator()->GetInteger("MenuIdleID"));
    }
    int twice = 0;
    // A variant may follow itself once but not twice: 1, 1, 2 passes and 1, 1, 1 fails. The pairs
    // are counted so that a draw which simply never repeats would fail the check after the loop.
    for (std::size_t i = 2; i < played.size(); ++i) {
        EXPECT_FALSE(played[i] == played[i - 1] && played[i] == played[i - 2]) << i;
        twice += played[i - 1] == played[i - 2] ? 1 : 0;
    }
    EXPECT_GT(twice, 0);
}

TEST_F(PreviewServicesTest, TheWeaponSelectionTakesTheWeaponAndTheNextHandOverGivesItBack) {
    LoadPreviews();
    auto* gunRoot = unitPoint->gameObject()->GetComponentInChildren<battle::weapons::GunRootView>(true);
    ASSERT_TRUE(gunRoot);
    bus->FireSignal(ui::WeaponClickSignal{Item("SMG_VIPER")});
    Frames(6);
    EXPECT_TRUE(UnderHost(standard->CurrentItemView()));
    // SMG_VIPER was only looked at in the selection, so going back to the arsenal builds RIFLE_AR
    // again and puts it in the unit's hands.
    bus->FireSignal(ui::ToArsenalSignal{});
    Frames(6);
    EXPECT_EQ(ShownBody(), "Prefabs/Weapons/RIFLE_AR");
    EXPECT_EQ(standard->CurrentItemView()->transform()->parent(), gunRoot->transform());
}

TEST_F(PreviewServicesTest, OfferWeaponThenDollThenTheWeaponAgainFromThePool) {
    LoadPreviews();
    ui->SetStateGeneric<ui::OfferState>();
    bus->FireSignal(OfferItemSelectedSignal{Item("SMG_VIPER")});
    Frames(6);
    ASSERT_GT(offerPoint->Host->childCount(), 0);
    // The pointer is kept for the rest of the test. The weapon must be hidden and not destroyed
    // when the doll appears, and the same transform has to come back at the end, which a newly
    // built copy would not satisfy.
    engine::Transform* weapon = offerPoint->Host->GetChild(0);
    EXPECT_TRUE(weapon->gameObject()->activeInHierarchy());
    bus->FireSignal(OfferItemSelectedSignal{Item("HELMET_SCOUT")});
    Frames(6);
    EXPECT_FALSE(weapon->gameObject()->activeInHierarchy());
    ASSERT_GT(offerPoint->UnitHost->childCount(), 0);
    engine::Transform* doll = offerPoint->UnitHost->GetChild(0);
    EXPECT_TRUE(doll->gameObject()->activeInHierarchy());
    // No link for the helmet's group: every part wears the doll material.
    const auto dollSettings = std::make_shared<core::PreviewDollSettings>();
    int painted = 0;
    for (ui::BodyPartView* part : doll->gameObject()->GetComponentsInChildren<ui::BodyPartView>()) {
        ASSERT_TRUE(part->Renderer);
        auto material = part->Renderer->material();
        ASSERT_TRUE(material);
        EXPECT_FLOAT_EQ(material->GetFloat("_Glossiness"), dollSettings->Smoothness);
        EXPECT_FLOAT_EQ(material->GetFloat("_Metallic"), dollSettings->Metalic);
        ++painted;
    }
    // Without this, a doll with no body parts would pass, since the loop would have checked
    // nothing.
    EXPECT_GT(painted, 0);
    bus->FireSignal(OfferItemSelectedSignal{Item("SMG_VIPER")});
    Frames(6);
    EXPECT_FALSE(doll->gameObject()->activeInHierarchy());
    ASSERT_GT(offerPoint->Host->childCount(), 0);
    EXPECT_EQ(offerPoint->Host->GetChild(0), weapon);
    EXPECT_TRUE(weapon->gameObject()->activeInHierarchy());
}

TEST_F(PreviewServicesTest, TwoOfferSelectionsInAFrameBuildOnlyTheSecond) {
    LoadPreviews();
    ui->SetStateGeneric<ui::OfferState>();
    // Framings recorded during loading are dropped, so the count below covers these two selections
    // alone.
    framings.clear();
    bus->FireSignal(OfferItemSelectedSignal{Item("SMG_VIPER")});
    bus->FireSignal(OfferItemSelectedSignal{Item("RIFLE_AR")});
    Frames(6);
    EXPECT_EQ(std::count(framings.begin(), framings.end(), CameraPositionType::Offer), 1);
    ASSERT_GT(offerPoint->Host->childCount(), 0);
    EXPECT_TRUE(offerPoint->Host->GetChild(0)->gameObject()->name().starts_with("RIFLE_AR"));
}

TEST_F(PreviewServicesTest, ANameOverrideGetsCentringAndTheOverrideNeverTheAutomaticScale) {
    const auto rifle = Item("RIFLE_AR");
    const auto name = shared::inventory::DefinitionOf<shared::ItemNameDef>(*rifle);
    ASSERT_TRUE(name);
    auto* model = engine::GameObject::Create("Model");
    testing::PreviewTest::Cube(*model);
    ArsenalPreviewSettings settings;
    // The model is 1 wide against a reference of 3, so the automatic scale has to enlarge it
    // clearly.
    settings._referenceSize = {3, 3};
    battle::RendererEncapsulator encapsulator;
    const PreviewFitNodes nodes{weaponPoint->Host.get(), weaponPoint->RotationNode.get(),
                                weaponPoint->transform()};
    ArsenalOverrideSettings none;
    FitPreviewModel(encapsulator, nodes, *model, settings, none, rifle.get(), true);
    EXPECT_GT(weaponPoint->Host->localScale().x, 1.5f);  // the automatic scale
    ArsenalOverrideSettings overrides;
    ArsenalOverrideData entry;
    // Overrides are matched by the item's name from its ItemNameDef, not by its id, so the entry
    // takes the name from the same definition.
    entry.Name = name->Name.ValueOr(std::string());
    entry.OverrideRotation = true;
    entry.Rotation = {0, 90, 0};
    entry.OverridePositionOffset = true;
    entry.PositionOffset = {0, 0.5f, 0};
    overrides.Overrides.push_back(entry);
    FitPreviewModel(encapsulator, nodes, *model, settings, overrides, rifle.get(), true);
    // The first fit left the host scaled above 1.5, so a scale of 1 shows that the override path
    // resets it instead of just leaving it alone.
    EXPECT_FLOAT_EQ(weaponPoint->Host->localScale().x, 1);
    EXPECT_EQ(model->transform()->parent(), weaponPoint->Host.get());
    EXPECT_NEAR(weaponPoint->RotationNode->localRotation().eulerAngles().y, 90, 1e-3);
    EXPECT_FLOAT_EQ(weaponPoint->transform()->localPosition().y, 0.5f);
}

}  // namespace preview_services_tests
}  // namespace fox::menu
