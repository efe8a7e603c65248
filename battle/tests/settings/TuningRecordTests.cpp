/*
 * Pins the starting values of the battle's tuning records and checks that the sample assets load
 * over them. The first test runs a table of records against JSON texts, the next two check small
 * rules computed from a record's fields, and the last loads real asset files through the engine's
 * resources. The first three need no engine, while the asset test needs the engine fixture for its
 * resource root and its log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/aim/crosshair/CrossHairSettings.h"
#include "battle/common/cameras/CameraSettingsRecords.h"
#include "battle/common/cameras/TransformNoise.h"
#include "battle/common/consumables/ConsumableSettings.h"
#include "battle/common/settings/AimSettings.h"
#include "battle/common/settings/BotActionData.h"
#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/settings/PostProcessSettings.h"
#include "battle/construction/UISettings.h"
#include "battle/consumables/grenades/DamageConstructorContextService.h"
#include "battle/detection/DetectionSettings.h"
#include "battle/rewards/RewardingVisualSettings.h"
#include "battle/weapons/motion/WeaponMotionControllers.h"
#include "cmake/TestPaths.h"
#include "core/tests/CoreEngineTest.h"
#include "core/tests/settings/TuningTestSupport.h"
#include "engine/resources/Resources.h"
#include "runtime/Json.h"

// The battle's tuning records: their fields in order with their starting values, and the sample assets.
namespace fox::battle {
namespace {

using core::testing::ExpectStartingValues;

// Compares a freshly built record of each kind with the JSON beside its name. Adding, renaming,
// reordering or retuning a field in a record therefore needs the same edit here, with the name
// spelled exactly as the record has it. Nested records appear as nested objects, vectors and
// colours as arrays of numbers, and an animation curve as a list of time and value pairs: [[0, 0],
// [1, 1]] is a curve with two keys, [] one with none.
TEST(BattleTuningRecords, EveryFieldStartsWithItsValueInOrder) {
    const struct {
        // Used only to name the case when a check fails; it is not looked up, so it has to be kept
        // in step with the type built in the lambda by hand.
        const char* record;
        // The record types differ, so each case wraps its own in a function that builds the record
        // with its defaults and compares it with the text. Building it inside the call means that
        // no case can change the values another one sees.
        std::function<void(const char*)> check;
        // The expected fields as JSON, in declaration order. Other tests lean on some of these
        // defaults: the screen effect tests expect the 0.95 limit, the aberration speed of 2 and
        // the one second fade of PostProcessSettings, so a change there has to be carried over to
        // them.
        const char* fields;
    } cases[] = {
        {"AimSettings", [](const char* f) { ExpectStartingValues(aim::AimSettings(), f); },
         R"({"XMaxDelta": 0, "XMinDelta": 0, "XMaxOtherAxisDelta": 0, "XSmoothTime": 0, "XSmoothSpeed": 0,
             "XSpeed": 0, "XOnShootMod": 0, "XShootModTime": 0, "XMeleeMod": 0, "XMeleeModTime": 0,
             "YMaxDelta": 0, "YMinDelta": 0, "YMaxOtherAxisDelta": 0, "YSmoothTime": 0, "YSmoothSpeed": 0,
             "YSpeed": 0, "YOnShootMod": 0, "YShootModTime": 0, "YMeleeMod": 0, "YMeleeModTime": 0,
             "TargetDotThreshold": 0, "YSmooth": 0, "XSmooth": 0, "AimUIFadeTime": 0.15, "ClampLower": 45,
             "ClampUpper": 60, "MaxAimDistance": 8, "AdditionalDistance": 10, "AutoShotMod": 2, "BufferSize": 10,
             "MaxRotationDistanceToAim": 5})"},
        {"AimInputSettings", [](const char* f) { ExpectStartingValues(aim::AimInputSettings(), f); },
         R"({"BaseSensitivity": 1, "TouchDamping": 25, "VerticalSensitivityMultiplier": 0.5, "MinDelta": 0.01})"},
        {"CrossHairSettings", [](const char* f) { ExpectStartingValues(aim::CrossHairSettings(), f); },
         R"({"MaxGlowSize": 50, "NormalColor": [0, 0, 0, 0], "AimColor": [0, 0, 0, 0], "GlowEndColor": [0, 0, 0, 0],
             "TakedColor": [0, 0, 0, 0], "ThrowedColor": [0, 0, 0, 0], "SpreadFactorA": 32.5, "SpreadFactorB": 10,
             "GlowFactorA": 10})"},
        {"HeadSettings", [](const char* f) { ExpectStartingValues(aim::HeadSettings(), f); },
         R"({"Enabled": true, "HeadBobWeight": 1, "HeadBobWeightAim": 0.02, "HeadBobAmount": [0.11, 0.08],
             "HeadBobPeriod": 1, "HeadBobCurveX": [], "HeadBobCurveY": [], "WeightMultiplierOverVelocity": [],
             "MaxVelocity": 0,
             "TransformNoiseSettings": {"Enabled": true, "PositionNoises": [],
                 "RotationNoises": [{"Amplitude": [1, 1, 0.1], "Frequency": [1, 1, 0.5]},
                                    {"Amplitude": [1, 2, 0.1], "Frequency": [0.5, 0.5, 1]},
                                    {"Amplitude": [1, 1.5, 0.1], "Frequency": [1.3, 1.3, 1.3]}],
                 "NoiseAmount": 0.5, "NoiseAmountAim": 0.02, "NoiseMultiplierOverVelocity": [], "MaxVelocity": 5}})"},
        {"VisibilitySettings",
         [](const char* f) { ExpectStartingValues(detection::VisibilitySettings(), f); },
         R"({"VisibilityDistance": 50, "AimVisibilityDistance": 70, "SniperVisibilityDistance": 110,
             "MaxCameraAngle": 35})"},
        {"Noise", [](const char* f) { ExpectStartingValues(ai::Noise(), f); },
         R"({"Amplitude": 0, "Speed": 0, "AmplitudeRange": [0, 0], "AmplitudeSmoothTime": 0, "MinThreshold": 0})"},
        {"NoiseData", [](const char* f) { ExpectStartingValues(ai::NoiseData(), f); },
         R"({"Path": null, "Noise": {"Amplitude": 0, "Speed": 0, "AmplitudeRange": [0, 0],
             "AmplitudeSmoothTime": 0, "MinThreshold": 0}})"},
        {"NoiseLibrary", [](const char* f) { ExpectStartingValues(ai::NoiseLibrary(), f); },
         R"({"_Noises": [], "_KeyframesPreview": 0})"},
        {"MovementSettings", [](const char* f) { ExpectStartingValues(MovementSettings(), f); },
         R"({"MaxVelocityChange": 10, "RunDelay": 0.75, "RunShootDelay": 0.2, "StayLimit": 0.2, "WalkLimit": 0.8,
             "RunAngle": 30, "DefaultWalkSpeed": 0.5, "DefaultRunSpeed": 1, "DefaulAimSpeed": 0.1,
             "StopSmooth": 1.228, "CrouchHeightIdle": -0.53, "CrouchHeightMove": -0.53, "CrouchTime": 0.3,
             "CrouchWeaponZAngle": 20, "CrouchWeaponRotationTime": 0.05, "TackleHeihgt": -0.64, "TackleTime": 1,
             "TackleCurve": [[0, 0], [1, 1]], "SpeedDeltaThreshold": 0.5, "MinSpeed": 1.5, "TackleCooldown": 0.09,
             "TackleRaycastOffset": [0, 0, 0], "TackleRaycastDist": 0.5})"},
        {"MovementBuffSettings", [](const char* f) { ExpectStartingValues(MovementBuffSettings(), f); },
         R"({"DemageBuffValue": 0.5, "DemageBuffTime": 0.8, "DamageBuffCurve": [], "CrouchBufffValue": 1})"},
        {"GunSwingSettings", [](const char* f) { ExpectStartingValues(weapons::GunSwingSettings(), f); },
         R"({"ShiftSmooth": 0.5, "ReturnSmooth": 0.4, "AngleSpeed": 0.05, "MaxOffset": 0.5})"},
        {"FpsCameraSettings", [](const char* f) { ExpectStartingValues(FpsCameraSettings(), f); },
         R"({"ViewFov": 60, "WeaponFov": 30, "RunViewFov": 75, "RunWeaponFov": 40, "RunFovChange": 0.2,
             "AimFovChange": 0.2, "TackleFov": 75, "TackleFovCurve": [], "ObstacleFovChange": 0.05})"},
        {"SceneCameraSettings",
         [](const char* f) { ExpectStartingValues(cameras::SceneCameraSettings(), f); },
         R"({"SceneCameraPositions": [-8.7, 2.5, 21.85], "VictimsCameraSpawnHeight": 1.2, "CameraDistanceToVictim": 1,
             "KillersCameraHeight": 2, "CameraDistanceToKiller": 1.5, "CameraTurnWait": 0.3, "CameraFlySpeed": 1,
             "CameraTurnDuration": 1, "CameraFocusTransitionDuration": 1, "CameraMinKillerFlyTime": 0.6,
             "KillerOrbitCenterPositionOffset": [0, 0], "KillerOrbitCurve": [], "DeathCameraRadius": 3,
             "DeathCameraAngle": 90, "StartComposerXValue": 0.5, "EndComposerXValue": 0.75, "ComposerDuration": 1})"},
        {"DamageSettings", [](const char* f) { ExpectStartingValues(DamageSettings(), f); },
         R"({"HitPunchForce": 5, "DamageMods": [], "MaxCurveRange": 100})"},
        {"DamageModByState", [](const char* f) { ExpectStartingValues(DamageModByState(), f); },
         R"({"WeaponGroup": null, "AimMod": 0, "DefaultMod": 0})"},
        {"PostProcessSettings", [](const char* f) { ExpectStartingValues(PostProcessSettings(), f); },
         R"({"MaxDesaturation": 0.95, "AberrationSpeed": 2, "AberrationModA": 1, "AberrationModB": 0,
             "AberrationModC": 1, "DesaturationModA": 1, "FadeDuration": 1})"},
        {"HitFeedbackSettings", [](const char* f) { ExpectStartingValues(HitFeedbackSettings(), f); },
         R"({"PunchRotation": 0.1, "PunchRotationTime": 0.5, "PunchPosition": 0.01, "PunchPositionTime": 0.5,
             "MaterialEmissionTime": 1, "MaterialEmissionCurve": [], "GrenadeShakeMaxForce": [0, 0, 0],
             "GrenadeShakeMaxTime": 0, "AbberationMaxValue": 1})"},
        {"AutoShootSettings", [](const char* f) { ExpectStartingValues(AutoShootSettings(), f); },
         R"({"PistolSwitchDistance": 3, "ShootDistance": 0.3, "GlowDistance": 0.5, "StayGlowMod": 1,
             "WalkGlowMod": 1, "CrouchGlowMod": 1, "TackleGlowMod": 1, "RunGlowMod": 1})"},
        {"MeleeSettings", [](const char* f) { ExpectStartingValues(MeleeSettings(), f); },
         R"({"_MinDistance": 0, "_minAngle": 0, "_time": 0, "_delayBeforeAttack": 0, "_autoAttackDelay": 1})"},
        {"AnimatorSettings", [](const char* f) { ExpectStartingValues(AnimatorSettings(), f); },
         R"({"SpeedSmoothTime": 0.4, "HorizontalSmoothTime": 0.4, "VerticalSmoothTime": 0.4,
             "RotationVerticalOnReloadResetSpeed": 0.5, "ThirdPersonMaxAngleRatio": 0.4})"},
        {"UISettings", [](const char* f) { ExpectStartingValues(UISettings(), f); },
         R"({"MaxVisibilityCheckTime": 0.6, "MinVisibilityTime": 0.4, "LerpTime": 0.8, "FullSizeDist": 5,
             "MinSizeDist": 15, "MinUISize": 0.65, "MaxOpacity": 1, "MinOpacity": 0.5, "WidgetVisibilityAngle": 35})"},
        {"RewardingVisualSettings",
         [](const char* f) { ExpectStartingValues(rewards::RewardingVisualSettings(), f); },
         R"({"RewardPerformDelay": 0.5})"},
        {"UnitSettings", [](const char* f) { ExpectStartingValues(consumables::UnitSettings(), f); },
         R"({"ItemMaterialName": null})"},
    };
    for (const auto& c : cases) {
        // A failure is reported from inside the shared helper, so without the trace it would not
        // tell which record was being checked. The trace ends with each pass of the loop.
        SCOPED_TRACE(c.record);
        c.check(c.fields);
    }
}

// The delay is cut to the length of the swing, so a blow cannot land after its swing is over. With
// a swing of 0.4, a delay of 0.6 gives 0.4 and a delay of 0.25 stays 0.25.
TEST(BattleTuningRecords, TheBlowWaitsTheSmallerOfItsDelayAndItsSwing) {
    MeleeSettings melee;
    melee._time = 0.4f;
    melee._delayBeforeAttack = 0.6f;
    EXPECT_EQ(melee.DelayBeforeAttack(), 0.4f);
    melee._delayBeforeAttack = 0.25f;
    EXPECT_EQ(melee.DelayBeforeAttack(), 0.25f);
}

TEST(BattleTuningRecords, TheNoiseLibraryGivesTheFirstNoiseOfAPathOrNone) {
    ai::NoiseLibrary library;
    // The same path is entered twice, with amplitudes 1 and 3, to fix which one wins: the lookup
    // must return 1, so the order of the list matters and a later duplicate is never reached.
    library._Noises = {
        {"StandStill.X", ai::Noise{1}}, {"MoveToPoint.X", ai::Noise{2}}, {"StandStill.X", ai::Noise{3}}};
    // Asserts instead of expecting, because the next line dereferences the result and a null would
    // end the whole run.
    ASSERT_NE(library.GetNoise("StandStill.X"), nullptr);
    EXPECT_EQ(library.GetNoise("StandStill.X")->Amplitude, 1.0f);
    EXPECT_EQ(library.GetNoise("MoveToPoint.X")->Amplitude, 2.0f);
    // The path has to match in full; sharing the part before the dot is not enough. A path that is
    // not found gives null, so callers have to check before using it.
    EXPECT_EQ(library.GetNoise("StandStill.Y"), nullptr);
}

// Adds nothing to the engine fixture and only gives the asset test a name of its own.
class BattleTuningAssetTest : public core::testing::CoreEngineTest {};

// The sample game's assets of the records the battle reads keep the values it was tuned with.
TEST_F(BattleTuningAssetTest, TheSampleAssetsLoadTheirValuesWithoutAWord) {
    // Points the resources at the source tree's content folder, so the result does not depend on
    // the directory the tests run from. It must come before the first load.
    engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
    // The pointer passed in only tells the lambda which type to load; it is null and never
    // dereferenced. C++17 lambdas cannot be given a template argument in plain call syntax, so the
    // type travels in this way.
    auto load = [](auto* type, const char* name) {
        using T = std::remove_pointer_t<decltype(type)>;
        T* record = engine::Resources::Load<T>(std::string("Config/") + name);
        EXPECT_NE(record, nullptr) << name;
        // A missing asset has already been reported by name above. Returning a default record
        // instead of null lets the caller read its field, so the remaining assets are still
        // checked in the same run.
        return record ? record : engine::ScriptableObject::CreateInstance<T>();
    };
    // The value tells the asset from a bare record: this field starts at 0 and the asset sets 0.5.
    // The same holds for the colour, which starts as all zeros, and for the sniper distance, which
    // starts at 110 and is 150 here.
    EXPECT_EQ(load(static_cast<aim::AimSettings*>(nullptr), "AimSettings")->TargetDotThreshold, 0.5f);
    EXPECT_EQ(load(static_cast<aim::CrossHairSettings*>(nullptr), "CrossHairSettings")->NormalColor,
              (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(load(static_cast<detection::VisibilitySettings*>(nullptr), "VisibilitySettings")
                  ->SniperVisibilityDistance,
              150.0f);
    EXPECT_EQ(load(static_cast<HitFeedbackSettings*>(nullptr), "HitFeedbackSettings")->GrenadeShakeMaxTime,
              0.6f);
    EXPECT_EQ(load(static_cast<cameras::SceneCameraSettings*>(nullptr), "SceneCameraSettings")
                  ->SceneCameraPositions,
              (std::vector<float>{0, 20, -20}));
    // The asset agrees with the record's starting value of 0.5, as the UISettings angle of 35
    // below does, so these two lines pin the agreement of asset and code.
    EXPECT_EQ(load(static_cast<rewards::RewardingVisualSettings*>(nullptr), "RewardingVisualSettings")
                  ->RewardPerformDelay,
              0.5f);
    EXPECT_EQ(load(static_cast<UISettings*>(nullptr), "UISettings")->WidgetVisibilityAngle, 35.0f);
    // Loaded without the helper, because two fields of the same record are read; the assert stops
    // the test before a null could be dereferenced.
    auto* unit = engine::Resources::Load<consumables::UnitSettings>("Config/UnitSettings");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->ItemMaterialName, "UnitBody");
    EXPECT_EQ(unit->ItemName, "Unit");
    // Has to come after all the loads, since it gathers what they logged. Joining the lines into
    // one string makes a failure print every message and not just a count. Only lines of the error
    // type are collected, so a warning does not fail the test.
    std::string errors;
    for (const auto& line : log().Lines(engine::LogType::Error)) errors += line + "\n";
    EXPECT_EQ(errors, "");
}

}  // namespace
}  // namespace fox::battle
