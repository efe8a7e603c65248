/*
 * Tests the crosshair panel through its service: which sight is shown, the clip gauge, the glow
 * ring, the mark for a target out of range and the consumable timer. The fixture builds the panel
 * by hand, registers what the service needs and assembles one local unit from records it keeps. A
 * test calls Load, changes a record or fires a signal, and reads the views. Values polled from
 * records show up after LateTick, whereas sight changes and timer updates take effect as soon as
 * the state changes or the signal is fired.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/aim/crosshair/ConsumableTimerUiContextService.h"
#include "battle/aim/crosshair/CrossHairContextService.h"
#include "battle/aim/crosshair/CrossHairSignals.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/ActionStates.h"
#include "battle/tests/damage/DamageTestSupport.h"
#include "core/resources/ResourceLoaderService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "match-network/tests/items/ItemTestSupport.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle::aim {
namespace {

using engine::GameObject;

// A reload logic whose hooks do nothing, so entering the reload state touches neither ammunition
// nor timing by itself. What the tests then see comes from the crosshair's reaction to the state.
class StillReload final : public rt::Object, public weapons::IReloadLogic {
    FOX_INLINE_CLASS(StillReload, "Tests.CrossHair.StillReload", rt::Object, weapons::IReloadLogic)
public:
    void OnEnter() override {}
    void Execute() override {}
    void ExecuteLate() override {}
    void ExecuteFixed() override {}
    void OnExit() override {}
    // One second; the gauge test waits well past this before it expects a full gauge.
    float Duration() const override { return 1; }
};

// Makes a named child under the parent and returns the new component, not the object. Use
// gameObject() on the result to add more components to the same child.
template <class V>
V* CrossHairPart(GameObject* parent, const char* name) {
    return GameObject::Create(name, parent->transform())->AddComponent<V>();
}

// The crosshair panel with its views, the three sights as templates and the local player's unit.
class CrossHairTest : public battle::testing::BattleServicesTest {
protected:
    CrossHairTest() {
        // The three templates are identical apart from their path, so tests tell the sights apart
        // by SightType and by pointer. They are registered before Load() so that the service can
        // find them.
        for (const char* kind : {"ARSight", "DotSight", "EmptySight"})
            engine().resources().RegisterPrefab(
                std::string("Prefabs/UI/Sights/") + kind,
                [](GameObject& root) { root.AddComponent<core::SightView>(); });
        panel_ = GameObject::Create("CrossHair")->AddComponent<ui::CrossHairPanel>();
        GameObject* p = panel_->gameObject();
        view_ = CrossHairPart<CrossHairView>(p, "View");
        view_->TooFarMark = engine::Ref<engine::Canvas>(CrossHairPart<engine::Canvas>(p, "TooFar"));
        view_->DistanceText = engine::Ref<engine::Text>(CrossHairPart<engine::Text>(p, "Distance"));
        auto* glow = CrossHairPart<GlowView>(p, "Glow");
        // The group and the rectangle sit on the glow's own object. Alpha() and the size checks
        // read these two, so both references must be set before the service updates the view.
        glow->CanvasGroup =
            engine::Ref<engine::CanvasGroup>(glow->gameObject()->AddComponent<engine::CanvasGroup>());
        glow->RectTransform =
            engine::Ref<engine::RectTransform>(glow->gameObject()->AddComponent<engine::RectTransform>());
        view_->Glow = engine::Ref<GlowView>(glow);
        reload_ = CrossHairPart<CrossHairReloadView>(p, "Reload");
        reload_->ReloadLineImage = engine::Ref<engine::Image>(CrossHairPart<engine::Image>(p, "Line"));
        reload_->ReloadCircle =
            engine::Ref<engine::RectTransform>(CrossHairPart<engine::RectTransform>(p, "Circle"));
        // The panel and the registrations must be in place before Load(), which the test bodies
        // call after this constructor has finished.
        ui_->AddPanel(panel_);
        container().RegisterInstance(ui_);
        container().RegisterInstance(userSettings_);
        container().RegisterInstance<core::IResourceLoaderService>(resources_);

        // Capturing a local copy of the pointer makes the callback a co-owner of the machine,
        // independent of the fixture. The state record asks for the machine through it instead of
        // storing one.
        auto machineHolder = machine_;
        state_->SetDataMachine([machineHolder] { return std::shared_ptr<rt::Object>(machineHolder); });
        auto gunItem = matchnet::test::ItemBuilder{5, "RIFLE", "Weapon/Ranged/Primary/Rifle"}.Build();
        gun_ = std::make_shared<shared::protocol::GunGamePlayData>();
        // A clip of ten makes each round worth 0.1 on the gauge.
        gun_->Ammunition->ClipSize = 10;
        gun_->Ammunition->InClip = 10;
        gunItem->Add(gun_);
        equipment_->SetActiveItem(std::make_shared<matchnet::protocol::WeaponConstructData>(
            gunItem, matchnet::protocol::ItemList{}));
        // Lets the glow ring be shown for this unit; the glow test depends on it.
        glow_->GlowImplemented = [] { return true; };
        // The out-of-range test measures its distances against this 40.
        shoot_->WeaponRange = [] { return 40.0f; };
        // The unit is built from the fixture's own shared records, so tests drive it by writing to
        // glow_, shoot_ and the others after it has been announced.
        unit_ = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
            id_, std::make_shared<shared::protocol::CurrentClientData>(true), glow_, shoot_, autoShoot_,
            detection_, state_, equipment_, std::make_shared<shared::protocol::MoveData>()});
    }

    // The service loads first and the unit is announced second, so the service is there to receive
    // the signal. Records may be changed before or after this call.
    std::shared_ptr<CrossHairContextService> Load() {
        auto s = core::ServiceInitializationExtensions::RegisterAndLoadNewService<CrossHairContextService>(
            container());
        bus_->FireSignal(std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(unit_));
        return s;
    }
    // Goes through the same state machine that the unit's state record hands out. Every start
    // builds a fresh ReloadState with the unit's id, and the end is a change to idle, not the
    // passing of time.
    void Reload(bool on) {
        if (on)
            machine_->ChangeState(
                std::make_shared<weapons::ReloadState>(std::make_shared<StillReload>(), bus_, id_));
        else
            machine_->ChangeState<weapons::IdleState>();
    }
    // Opacity of the whole glow ring, where 0 means hidden.
    float Alpha() const { return view_->Glow->CanvasGroup->alpha(); }

    std::shared_ptr<GameUiService> ui_ = std::make_shared<GameUiService>();
    std::shared_ptr<core::FGSettingsService> userSettings_ = core::FGSettingsService::Defaults();
    std::shared_ptr<core::ResourceLoaderService> resources_ = std::make_shared<core::ResourceLoaderService>();
    std::shared_ptr<shared::protocol::IdIntData> id_ = std::make_shared<shared::protocol::IdIntData>(0);
    std::shared_ptr<weapons::ActionStateMachine> machine_ = std::make_shared<weapons::ActionStateMachine>();
    std::shared_ptr<shared::protocol::StateData> state_ = std::make_shared<shared::protocol::StateData>();
    std::shared_ptr<shared::protocol::GlowData> glow_ = std::make_shared<shared::protocol::GlowData>();
    std::shared_ptr<shared::protocol::ShootData> shoot_ = std::make_shared<shared::protocol::ShootData>();
    std::shared_ptr<shared::protocol::AutoShootData> autoShoot_ =
        std::make_shared<shared::protocol::AutoShootData>();
    std::shared_ptr<matchnet::protocol::EnemyDetectionData> detection_ =
        std::make_shared<matchnet::protocol::EnemyDetectionData>();
    std::shared_ptr<
        matchnet::protocol::ItemEquipmentData<std::shared_ptr<matchnet::protocol::WeaponConstructData>>>
        equipment_ = std::make_shared<matchnet::protocol::ItemEquipmentData<
            std::shared_ptr<matchnet::protocol::WeaponConstructData>>>();
    std::shared_ptr<shared::protocol::GunGamePlayData> gun_;
    std::shared_ptr<shared::protocol::UnitData> unit_;
    ui::CrossHairPanel* panel_ = nullptr;
    CrossHairView* view_ = nullptr;
    CrossHairReloadView* reload_ = nullptr;
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

TEST_F(CrossHairTest, AimingShowsTheEmptySightAndAReloadTheDotSightUntilItEnds) {
    auto service = Load();
    core::SightView* ar = service->Sight(core::SightType::ARSight);
    ASSERT_NE(ar, nullptr);
    // The rifle sight is the one shown at the start, with no signal needed to select it.
    EXPECT_EQ(service->CurrentSight(), ar);
    EXPECT_EQ(ar->transform()->GetSiblingIndex(), 0);  // behind the rest of the panel

    Reload(true);
    core::SightView* dot = service->Sight(core::SightType::DotSight);
    EXPECT_EQ(service->CurrentSight(), dot);
    EXPECT_TRUE(reload_->ReloadCircle->gameObject()->activeSelf());
    // Only one of the two is active at a time: the previous sight's object is switched off when
    // the other is selected.
    EXPECT_FALSE(ar->gameObject()->activeSelf());
    Reload(false);
    EXPECT_EQ(service->CurrentSight(), ar);
    EXPECT_TRUE(ar->gameObject()->activeSelf());
    EXPECT_FALSE(reload_->ReloadCircle->gameObject()->activeSelf());

    // Leaving aim brings the rifle sight back even when the dot sight was shown before aiming.
    service->SelectSight(core::SightType::DotSight);
    // The signal carries the local unit's id, 0, so the service takes it as its own. The same
    // signal with id 10 further down leaves the sight alone.
    bus_->FireSignal(weapons::AimingAnimatorSignal{id_, true});
    EXPECT_EQ(service->CurrentSight(), service->Sight(core::SightType::EmptySight));
    bus_->FireSignal(weapons::AimingAnimatorSignal{id_, false});
    // The dot sight was selected just before aiming, so getting the rifle sight here shows that
    // leaving aim does not restore the previous choice.
    EXPECT_EQ(service->CurrentSight(), ar);
    // Another unit's aim changes nothing.
    bus_->FireSignal(weapons::AimingAnimatorSignal{std::make_shared<shared::protocol::IdIntData>(10), true});
    EXPECT_EQ(service->CurrentSight(), ar);
}

TEST_F(CrossHairTest, TheClipGaugeColoursLowAmmoAndAnEmptyClipOnlyTurnsIt) {
    auto service = Load();
    struct Case {
        int inClip;
        float percent;
        engine::Color color;
    };
    // Painted on the line before the empty-clip case, so that any recolouring done for an empty
    // clip would show.
    const engine::Color marker{0.1f, 0.2f, 0.3f, 1};
    // With a clip of ten, 5 rounds give 0.5 and still the normal colour, while 4 give 0.4 and the
    // low one. The row with 9 comes after the low one to show that the colour changes back. At 0
    // the gauge turns to 0.0 and keeps the marker colour.
    const Case cases[] = {{5, 0.5f, reload_->NormalColor},
                          {4, 0.4f, reload_->LowAmmoColor},
                          {9, 0.9f, reload_->NormalColor},
                          {0, 0.0f, marker}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inClip);
        if (c.inClip == 0) reload_->ReloadLineImage->set_color(marker);
        gun_->Ammunition->InClip = c.inClip;
        service->LateTick();
        EXPECT_FLOAT_EQ(reload_->CurrentPercent, c.percent);
        EXPECT_EQ(reload_->ReloadLineImage->color(), c.color);
    }
    // A reload leaves the gauge to its own animation.
    Reload(true);
    // The reload colour is there as soon as the state changes, before any LateTick.
    EXPECT_EQ(reload_->ReloadLineImage->color(), reload_->ReloadColor);
    gun_->Ammunition->InClip = 5;
    service->LateTick();
    // Five rounds would read 0.5 if LateTick still wrote the gauge. It stays at the 0.0 it had,
    // because the reload owns it now.
    EXPECT_FLOAT_EQ(reload_->CurrentPercent, 0.0f);
    // The animation advances with simulated time and not with LateTick, and ends at a full gauge.
    step().RunFor(3.0);
    EXPECT_NEAR(reload_->CurrentPercent, 1.0f, 0.01f);
}

TEST_F(CrossHairTest, TheGlowRingNarrowsWithTheFocusAndHidesAtZeroOrWhenFiringByButton) {
    auto service = Load();
    // Expected sizes and colours come from the settings, so the test holds when those values are
    // tuned.
    const auto& settings = *core::SettingsGameService().GetSettings<CrossHairSettings>();
    glow_->CurrentGlow = 0;
    service->LateTick();
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);

    // Just above zero the ring is visible and close to its widest, GlowFactorA plus MaxGlowSize.
    // Zero itself is the hidden case, checked first.
    glow_->CurrentGlow = 0.001f;
    service->LateTick();
    EXPECT_NEAR(view_->Glow->RectTransform->sizeDelta().x, settings.GlowFactorA + settings.MaxGlowSize,
                0.01f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // A large glow value means full focus: the extra width is gone, GlowFactorA alone remains and
    // the colour has reached its end value.
    glow_->CurrentGlow = 100;
    service->LateTick();
    EXPECT_FLOAT_EQ(view_->Glow->RectTransform->sizeDelta().x, settings.GlowFactorA);
    EXPECT_EQ(view_->LastColor, settings.GlowEndColor);

    // The setting changes after the service has loaded and takes effect at the next LateTick. The
    // glow is still 100, so the mode alone hides the ring, and its object is switched off as well.
    userSettings_->SetValue("ShootByButtonEnabled", true);
    service->LateTick();
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(view_->Glow->gameObject()->activeSelf());
}

TEST_F(CrossHairTest, ATargetBeyondRangeShowsTheWholeUnitsMissingButAtLeastOne) {
    auto service = Load();
    detection_->EnemyTargeted.SetValue(true);
    // The number shown is the distance past 40, cut down to whole units: 45.9 leaves 5.9 and shows
    // 5, and 41.7 leaves 1.7 and shows 1. At 40.5 only 0.5 is missing, which would cut to 0, so
    // the minimum of 1 applies.
    const std::pair<float, const char*> cases[] = {{40.5f, "1"}, {41.7f, "1"}, {45.9f, "5"}};
    for (const auto& [distance, shown] : cases) {
        SCOPED_TRACE(distance);
        autoShoot_->TargetDistance = distance;
        service->LateTick();
        EXPECT_TRUE(view_->TooFarMark->enabled());
        EXPECT_EQ(view_->DistanceText->text(), shown);
    }
    shoot_->IsAiming = true;  // not while aiming down sights
    service->LateTick();
    // The target is still at 45.9, so it is aiming that removes the mark. The next check turns
    // aiming off again and uses a distance within range instead.
    EXPECT_FALSE(view_->TooFarMark->enabled());
    shoot_->IsAiming = false;
    autoShoot_->TargetDistance = 30.0f;
    service->LateTick();
    EXPECT_FALSE(view_->TooFarMark->enabled());
}

TEST_F(CrossHairTest, TheGrenadeTimerCountsWholeSecondsAndABoundaryBelongsToTheFirstStage) {
    // The two timer views are added under the panel before the services load, each with the
    // component it writes to on its own object.
    auto* text = CrossHairPart<CrossHairGrenadeTimerText>(panel_->gameObject(), "Timer");
    text->_Text = engine::Ref<engine::Text>(text->gameObject()->AddComponent<engine::Text>());
    auto* background = CrossHairPart<CrossHairGrenadeBackgroundView>(panel_->gameObject(), "Background");
    background->_image = engine::Ref<engine::Image>(background->gameObject()->AddComponent<engine::Image>());
    auto crossHair = Load();
    auto timer =
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<ConsumableTimerUiContextService>(
            container());
    // Pairs of second and stage in the order they arrive, so a missing or extra update shows up as
    // well as a wrong number.
    std::vector<std::pair<int, int>> updates;
    links_ += bus_->SubscribeScoped<GrenadeTimerUpdateSignal>(
        [&](const GrenadeTimerUpdateSignal& s) { updates.emplace_back(s.Second, s.Stage); }, this);
    // Held: 3 s of fuse up to 5 s; thrown: the fuse of 3 s.
    bus_->FireSignal(consumables::InitializeConsumableTimerSignal{{{5.0f, 3.0f}, {3.0f, 0.0f}}});
    // Seconds count down to the lower end of the stage and are rounded up. 4.2 lies in the stage
    // from 5 to 3 and leaves 1.2, so 2. 3.0 fits both stages, goes to the first and leaves 0. 2.5
    // lies in the second stage, which ends at 0, and gives 3. 6.0 is outside both stages and sends
    // no update.
    for (float left : {4.2f, 3.0f, 2.5f, 6.0f})
        bus_->FireSignal(consumables::UpdateConsumableTimerSignal{left});
    EXPECT_EQ(updates, (std::vector<std::pair<int, int>>{{2, 0}, {0, 0}, {3, 1}}));
    const auto& settings = *core::SettingsGameService().GetSettings<CrossHairSettings>();
    // The views keep the last valid update, the 3 of the second stage; the value outside the
    // stages did not clear them.
    EXPECT_EQ(text->Text(), "3");
    EXPECT_EQ(background->Image()->color(), settings.ThrowedColor);
    // Ends the subscription while the local updates vector it refers to still exists.
    links_.Reset();
}

}  // namespace
}  // namespace fox::battle::aim
