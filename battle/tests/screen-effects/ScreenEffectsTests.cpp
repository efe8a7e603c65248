/*
 * Checks two screen effects: the post-processing that greys the cameras with lost health and
 * flashes aberration, and the interpolator that follows a tackle. The tests change shared data
 * records, run the updater or controller by hand or from a physics step, and read the result off
 * the camera modules or the interpolator group. Health, forced values, flashes, fades and cuts all
 * meet in the same updater, so the order of calls within a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/common/screen-effects/PostProcessUpdater.h"
#include "battle/common/screen-effects/TackleScreenSpaceEffectController.h"
#include "battle/common/ui/GameUiService.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "match-network/protocol/model/CameraDataGroup.h"
#include "match-network/protocol/model/WeaponDataGroup.h"
#include "ui/interpolators/UIInterpolatorGroup.h"
#include "ui/panels/PanelClasses.h"

namespace fox::battle {
namespace {

using engine::GameObject;

// Runs a callback on every physics step, as the camera service's fixed tick does.
class FixedTicker final : public engine::MonoBehaviour {
    FOX_INLINE_CLASS(FixedTicker, "Tests.ScreenEffects.FixedTicker", engine::MonoBehaviour)
public:
    // Stays empty until a test sets it; calling an empty std::function would throw, hence the
    // check in FixedUpdate.
    std::function<void()> onFixed;
    void FixedUpdate() override {
        if (onFixed) onFixed();
    }
};

class PostProcessUpdaterTest : public core::testing::CoreEngineTest {
protected:
    // Table entry 1 gives a maximum health of 100 and is also the equipped set, so damage reads
    // directly as a percentage. Two cameras are made so that the tests can see an effect reach
    // more than the first one.
    PostProcessUpdaterTest() {
        shared::protocol::MaxHealthEquipmentMapData::MapType table;
        table.Add(1, std::make_shared<shared::protocol::MaxHealthData>(100.0f, 0.0f));
        group_->MaxHealthMapData =
            std::make_shared<shared::protocol::MaxHealthEquipmentMapData>(std::move(table), 1);
        group_->HealthData = health_;
        for (int i = 0; i < 2; ++i)
            controllers_.emplace_back(
                GameObject::Create("Camera")->AddComponent<ui::FGGamePostProcessController>());
        updater_ = std::make_unique<PostProcessUpdater>(controllers_, settings_, group_);
        ticker_ = GameObject::Create("Ticker")->AddComponent<FixedTicker>();
    }
    // Drops the updater first, while the cameras, the settings and the data it was built with
    // still exist.
    ~PostProcessUpdaterTest() override { updater_.reset(); }

    ui::ColorCorrectionModule& Module(int i = 0) { return *controllers_[i]->ColorCorrection; }
    void Damage(float health) { health_->HealthDamage = health; }

    // The group holds this same record, so Damage is seen by the updater on its next tick.
    std::shared_ptr<shared::protocol::HealthData> health_ = std::make_shared<shared::protocol::HealthData>();
    std::shared_ptr<matchnet::protocol::CameraDataGroup> group_ =
        std::make_shared<matchnet::protocol::CameraDataGroup>();
    std::shared_ptr<PostProcessSettings> settings_ = std::make_shared<PostProcessSettings>();
    PostProcessUpdater::Controllers controllers_;
    std::unique_ptr<PostProcessUpdater> updater_;
    FixedTicker* ticker_ = nullptr;
};

TEST_F(PostProcessUpdaterTest, HealthDesaturatesEveryCameraUpToTheMaximum) {
    struct Case {
        float damage;
        float expected;
    };
    // With modifier 1 the expected value is 1 minus the share of health left, held to the maximum
    // of 0.95: 75 damage leaves 0.25 and gives 0.75, while 100 and 140 both stop at 0.95. The last
    // case goes back to 10 to show that the colour returns.
    for (const Case c :
         {Case{0, 0}, Case{50, 0.5f}, Case{75, 0.75f}, Case{100, 0.95f}, Case{140, 0.95f}, Case{10, 0.1f}}) {
        Damage(c.damage);
        updater_->Tick();
        EXPECT_FLOAT_EQ(Module(0).Desaturation, c.expected) << c.damage;
        EXPECT_FLOAT_EQ(Module(1).Desaturation, c.expected) << c.damage;
    }
    // The modifier scales the health that is left.
    settings_->DesaturationModA = 0.5f;
    // Moving from 10 to 0 damage is a change of health, which makes the tick compute again: 1 -
    // 0.5 * 1 = 0.5 at full health.
    Damage(0);
    updater_->Tick();
    EXPECT_FLOAT_EQ(Module().Desaturation, 0.5f);
}

TEST_F(PostProcessUpdaterTest, AForcedDesaturationStaysUntilHealthChanges) {
    Damage(50);
    updater_->Tick();
    // Forcing skips the 0.95 limit, and the next tick keeps the 2.0 because the damage is still
    // 50.
    updater_->SetDesaturation(2.0f, true);
    EXPECT_FLOAT_EQ(Module().Desaturation, 2.0f);
    updater_->Tick();
    EXPECT_FLOAT_EQ(Module().Desaturation, 2.0f);
    // Unforced values are clamped.
    updater_->SetDesaturation(2.0f, false);
    EXPECT_FLOAT_EQ(Module().Desaturation, 0.95f);
    updater_->SetDesaturation(-1.0f, false);
    EXPECT_FLOAT_EQ(Module().Desaturation, 0.0f);
    Damage(60);
    updater_->Tick();
    EXPECT_FLOAT_EQ(Module().Desaturation, 0.6f);
}

TEST_F(PostProcessUpdaterTest, NoMaximumHealthMeansNoHealthDesaturation) {
    for (float max : {0.0f, -10.0f}) {
        (*group_->MaxHealthMapData->Map)[1]->MaxHealth = max;
        // With a maximum of 100 this damage would give 0.3, so the forced 0.4 surviving the tick
        // shows that health was left out. The flash does not depend on health and still appears.
        Damage(30);
        updater_->SetDesaturation(0.4f, true);
        updater_->AddAberration(0.5f);
        updater_->Tick();
        EXPECT_FLOAT_EQ(Module().Desaturation, 0.4f) << max;
        EXPECT_FLOAT_EQ(Module().Aberration, 0.5f) << max;
        // Clears the flash so that the second pass starts from zero as the first did.
        updater_->SetAberration(0);
    }
    // Nor without the equipped set's entry or the health record.
    group_->MaxHealthMapData->EquippedSetId = 7;
    updater_->Tick();
    EXPECT_FLOAT_EQ(Module().Desaturation, 0.4f);
    group_->HealthData = nullptr;
    // The set and its maximum are made valid again, so that the absent health record alone is what
    // keeps the 0.4.
    group_->MaxHealthMapData->EquippedSetId = 1;
    (*group_->MaxHealthMapData->Map)[1]->MaxHealth = 100;
    updater_->Tick();
    EXPECT_FLOAT_EQ(Module().Desaturation, 0.4f);
}

TEST_F(PostProcessUpdaterTest, AFlashOfThreeShowsFullForOneSecondAtSpeedTwo) {
    // Physics step and frame are both 0.02 s, which gives one tick per frame and 150 ticks in the
    // three seconds.
    engine::Time::set_fixedDeltaTime(0.02f);
    int full = 0, shown = 0;
    ticker_->onFixed = [&] {
        updater_->Tick();
        // At speed 2 a tick takes off 0.04. Going from 3 to 1 needs 50 ticks, shown as full
        // because the display is capped at 1, and going from 1 to 0 needs 25 more, hence 75 shown.
        // The tolerance of one tick allows for rounding at the ends.
        if (Module().Aberration >= 1.0f) ++full;
        if (Module().Aberration > 0.0f) ++shown;
    };
    updater_->AddAberration(3.0f);
    step().RunFor(3.0, 0.02);
    // (3 - 1) / 2 s at full, then one more second fading; the decay stops at zero.
    EXPECT_NEAR(full, 50, 1);
    EXPECT_NEAR(shown, 75, 1);
    // Without the stop at zero, 150 ticks would have brought the value to 3 - 6 = -3.
    EXPECT_FLOAT_EQ(updater_->_AberrationValue, 0.0f);
    EXPECT_FLOAT_EQ(Module(1).Aberration, 0.0f);
}

TEST_F(PostProcessUpdaterTest, NothingShowsAfterTheCut) {
    Damage(50);
    updater_->AddAberration(0.8f);
    updater_->Tick();
    updater_->CutAllEffects();
    EXPECT_FLOAT_EQ(Module().Desaturation, 0.0f);
    EXPECT_FLOAT_EQ(Module().Aberration, 0.0f);
    EXPECT_TRUE(updater_->_CutAllEffects);
    // Both new damage and a new flash come after the cut, so neither source may bring an effect
    // back.
    Damage(90);
    updater_->AddAberration(1.0f);
    updater_->Tick();
    EXPECT_FLOAT_EQ(Module().Desaturation, 0.0f);
    EXPECT_FLOAT_EQ(Module().Aberration, 0.0f);
}

TEST_F(PostProcessUpdaterTest, TheFadeTakesTheFlashDownAndStopsTheTicks) {
    updater_->AddAberration(0.8f);
    updater_->Tick();
    updater_->FadeAllEffect();
    EXPECT_TRUE(updater_->FadeAllEffects());
    // The fade advances with the engine's steps and needs no Tick. Half of its one second has
    // passed here, so the flash must lie strictly between its start and zero.
    step().RunFor(0.5);
    EXPECT_GT(Module().Aberration, 0.0f);
    EXPECT_LT(Module().Aberration, 0.8f);
    // Ticks change nothing while fading; the value itself is left for the respawn to reset.
    Damage(50);
    updater_->Tick();
    EXPECT_FLOAT_EQ(Module().Desaturation, 0.0f);
    // Brings the total to 1.1 s, just past the fade's duration.
    step().RunFor(0.6);
    EXPECT_FLOAT_EQ(Module().Aberration, 0.0f);
    EXPECT_FLOAT_EQ(updater_->_AberrationValue, 0.8f);
    // The respawn clears the fade and the ticks show health again.
    updater_->SetFadeAllEffects(false);
    // Without this reset the next tick would show the 0.8 left over from before the fade. The
    // damage has been 50 since the skipped tick and still takes effect now.
    updater_->_AberrationValue = 0;
    updater_->Tick();
    EXPECT_FLOAT_EQ(Module().Desaturation, 0.5f);
}

TEST_F(PostProcessUpdaterTest, AFadeOfAFlashAboveOneStaysInRange) {
    updater_->AddAberration(3.0f);
    updater_->FadeAllEffect();
    step().Step();
    step().Step();
    // The flash value is 3, but what the camera shows is held to 1 even while fading.
    EXPECT_FLOAT_EQ(Module().Aberration, 1.0f);
    step().RunFor(1.0);
    EXPECT_FLOAT_EQ(Module().Aberration, 0.0f);
}

TEST_F(PostProcessUpdaterTest, AGoneCameraIsSkipped) {
    // Destroys the first camera at once while the updater still lists it, so both the tick and the
    // fade must pass over it and go on to the second.
    GameObject::DestroyImmediate(controllers_[0]->gameObject());
    Damage(50);
    updater_->AddAberration(0.3f);
    updater_->Tick();
    updater_->FadeAllEffect();
    step().RunFor(1.5);
    // The fade removes the flash only; the desaturation from health keeps its value.
    EXPECT_FLOAT_EQ(Module(1).Desaturation, 0.5f);
    EXPECT_FLOAT_EQ(Module(1).Aberration, 0.0f);
}

class TackleEffectTest : public core::testing::CoreEngineTest {
protected:
    // The view is validated, added to its panel and the panel to the UI before the controller is
    // built, because the controller looks for its view there. The curve starts at 0.25 and not at
    // 0, so a fraction that was set differs from one that was never touched.
    TackleEffectTest() {
        auto* panel = GameObject::Create("Damage")->AddComponent<ui::DamagePanel>();
        auto* effect = GameObject::Create("Tackle", panel->transform());
        group_ = effect->AddComponent<ui::UIInterpolatorGroup>();
        auto* view = effect->AddComponent<TackleEffectView>();
        view->OnValidate();
        panel->AddView(view);
        ui_->AddPanel(panel);
        movement_->TackleTime = 0.5f;
        camera_->TackleFovCurve =
            engine::AnimationCurve{engine::Keyframe(0.0f, 0.25f), engine::Keyframe(1.0f, 1.0f)};
        group->MoveData = move_;
        controller_ =
            std::make_shared<TackleScreenSpaceEffectController>(group, nullptr, ui_, movement_, camera_);
    }

    std::shared_ptr<shared::protocol::MoveData> move_ = std::make_shared<shared::protocol::MoveData>();
    // Not to be confused with group_ below: this one carries the movement data that the controller
    // reads, the other is the scene component that receives the fraction.
    std::shared_ptr<matchnet::protocol::WeaponDataGroup> group =
        std::make_shared<matchnet::protocol::WeaponDataGroup>();
    std::shared_ptr<GameUiService> ui_ = std::make_shared<GameUiService>();
    std::shared_ptr<MovementSettings> movement_ = std::make_shared<MovementSettings>();
    std::shared_ptr<FpsCameraSettings> camera_ = std::make_shared<FpsCameraSettings>();
    std::shared_ptr<TackleScreenSpaceEffectController> controller_;
    ui::UIInterpolatorGroup* group_ = nullptr;
};

TEST_F(TackleEffectTest, TheFractionFollowsTheCurveAlongTheTackle) {
    ASSERT_NE(controller_->EffectView(), nullptr);
    step().Step(0.1);
    controller_->UpdateController();
    EXPECT_FLOAT_EQ(group_->GetFraction(), 0.25f);  // the curve at 0 without a tackle
    move_->IsTackling = true;
    // The update that first sees the flag starts the timeline, so the fraction is still the
    // curve's first value.
    controller_->UpdateController();
    EXPECT_FLOAT_EQ(group_->GetFraction(), 0.25f);
    // A quarter of a second is half of the 0.5 s tackle, and the curve's middle is (0.25 + 1) / 2
    // = 0.625.
    step().Step(0.25);
    controller_->UpdateController();
    EXPECT_NEAR(group_->GetFraction(), 0.625f, 1e-4f);
    step().Step(0.5);
    controller_->UpdateController();
    EXPECT_FLOAT_EQ(group_->GetFraction(), 1.0f);  // held at the end while still tackling
    move_->IsTackling = false;
    controller_->UpdateController();
    EXPECT_FLOAT_EQ(group_->GetFraction(), 0.25f);
    // A second tackle starts its own timeline.
    move_->IsTackling = true;
    // Time passes between the flag and the update, yet the fraction is 0.25: the start is taken at
    // the update. Counted from the flag, progress would already be 0.1 / 0.5 = 0.2.
    step().Step(0.1);
    controller_->UpdateController();
    EXPECT_FLOAT_EQ(group_->GetFraction(), 0.25f);
}

TEST_F(TackleEffectTest, WithoutTheEffectViewNothingBreaks) {
    // An empty UI gives no view, and the settings are null as well, so the update must return
    // before it reads them.
    auto bare = std::make_shared<TackleScreenSpaceEffectController>(
        group, nullptr, std::make_shared<GameUiService>(), nullptr, nullptr);
    EXPECT_EQ(bare->EffectView(), nullptr);
    move_->IsTackling = true;
    bare->UpdateController();
    controller_->Dispose();
    // Updating after Dispose must do nothing, since the view has been let go.
    controller_->UpdateController();
    EXPECT_EQ(controller_->EffectView(), nullptr);
}

}  // namespace
}  // namespace fox::battle
