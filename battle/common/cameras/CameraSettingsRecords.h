/*
 * Holds the default tuning values of the cameras as two plain records without logic. The first
 * carries the follow offset and the kill and death camera values and lists its fields in a tuning
 * macro; the second gives CameraShake its noise speed and amplitudes.
 */
#pragma once

#include <vector>

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "runtime/Object.h"

// The cameras' settings records (the settings service makes them with these defaults).
namespace fox::battle::cameras {

class SceneCameraSettings final : public core::Settings {
    FOX_CLASS(SceneCameraSettings, "Settings.GamePlay.SceneCamera.SceneCameraSettings", core::Settings)
public:
    // The level camera's follow offset.
    std::vector<float> SceneCameraPositions{-8.7f, 2.5f, 21.85f};
    // Carried for the kill cameras; the camera service reads none of these.
    float VictimsCameraSpawnHeight = 1.2f;
    float CameraDistanceToVictim = 1.0f;
    float KillersCameraHeight = 2.0f;
    float CameraDistanceToKiller = 1.5f;
    float CameraTurnWait = 0.3f;
    float CameraFlySpeed = 1.0f;
    float CameraTurnDuration = 1.0f;
    float CameraFocusTransitionDuration = 1.0f;
    float CameraMinKillerFlyTime = 0.6f;
    std::vector<float> KillerOrbitCenterPositionOffset{0.0f, 0.0f};
    engine::AnimationCurve KillerOrbitCurve;
    float DeathCameraRadius = 3.0f;
    float DeathCameraAngle = 90.0f;  // degrees: the rear sector the death camera stays in
    float StartComposerXValue = 0.5f;
    float EndComposerXValue = 0.75f;
    float ComposerDuration = 1.0f;
    // Every field above is named in this list, so a new field needs its own entry to be part of
    // it.
    FOX_TUNING_ASSET(SceneCameraSettings, FOX_TUNING_FIELD(SceneCameraPositions),
                     FOX_TUNING_FIELD(VictimsCameraSpawnHeight), FOX_TUNING_FIELD(CameraDistanceToVictim),
                     FOX_TUNING_FIELD(KillersCameraHeight), FOX_TUNING_FIELD(CameraDistanceToKiller),
                     FOX_TUNING_FIELD(CameraTurnWait), FOX_TUNING_FIELD(CameraFlySpeed),
                     FOX_TUNING_FIELD(CameraTurnDuration), FOX_TUNING_FIELD(CameraFocusTransitionDuration),
                     FOX_TUNING_FIELD(CameraMinKillerFlyTime),
                     FOX_TUNING_FIELD(KillerOrbitCenterPositionOffset), FOX_TUNING_FIELD(KillerOrbitCurve),
                     FOX_TUNING_FIELD(DeathCameraRadius), FOX_TUNING_FIELD(DeathCameraAngle),
                     FOX_TUNING_FIELD(StartComposerXValue), FOX_TUNING_FIELD(EndComposerXValue),
                     FOX_TUNING_FIELD(ComposerDuration))
};

// CameraShakeService builds this record itself when it has no settings service, and CameraShake
// does so when given null, so the defaults must work on their own.
class CameraShakeSettings final : public core::Settings {
    FOX_CLASS(CameraShakeSettings, "Gameplay.Features.Camera.CameraShakeSettings", core::Settings)
public:
    float Dampening = 1.0f;  // not read
    // Noise distance covered per unit of time: at 10, a step of 0.02 moves the sample point by
    // 0.2.
    float Roughness = 10.0f;
    // The noise spans -0.5..0.5, so at full intensity x and y move by at most 0.025 and z by 0.01.
    engine::Vector3 PositionAmplitude{0.05f, 0.05f, 0.02f};
    // By the same halving, the turn is at most 0.5 about x and y and 0.25 about z.
    engine::Vector3 RotationAmplitude{1.0f, 1.0f, 0.5f};  // degrees
};

}  // namespace fox::battle::cameras
