#pragma once

#include <memory>

#include "battle/common/cameras/CameraSettingsRecords.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "runtime/Object.h"

namespace fox::battle::cameras {

// A Perlin-noise wobble whose intensity jumps on each shake and falls linearly to 0 over its duration.
class CameraShake final : public rt::Object {
    FOX_CLASS(CameraShake, "Gameplay.Features.Camera.CameraShake", rt::Object)
public:
    static constexpr float sqr2 = 1.4142135f;

    explicit CameraShake(std::shared_ptr<CameraShakeSettings> settings);

    // A shorter shake during a longer one raises the intensity without shortening it.
    void ShakeOnce(float intensity, float duration);
    void Tick(float deltaTime);

    float CurrentIntensity() const { return currentIntensity_; }
    const engine::Vector3& PositionOffset() const { return _PositionOffset; }
    const engine::Quaternion& RotationOffset() const { return _RotationOffset; }
    float TargetIntensity() const { return _TargetIntensity; }
    float ShakeDurationTimeLeft() const { return _ShakeDurationTimeLeft; }
    float ShakeDurationTime() const { return _ShakeDurationTime; }

    // Three decorrelated noise channels around 0, each in -0.5..0.5.
    static engine::Vector3 SampleNoise(float t);

private:
    float currentIntensity_ = 0.0f;
    engine::Vector3 _PositionOffset;
    engine::Quaternion _RotationOffset = engine::Quaternion::identity;
    float _NoiseOffset = 0.0f;
    float _ShakeDurationTimeLeft = 0.0f;
    float _TargetIntensity = 0.0f;
    float _ShakeDurationTime = 0.0f;
    std::shared_ptr<CameraShakeSettings> _CameraShakeSettings;
};

}  // namespace fox::battle::cameras
