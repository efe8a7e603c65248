/*
 * Turns shake requests into a noise-driven position and rotation offset. ShakeOnce sets the peak
 * and the time; each Tick counts the time down, scales the intensity by the share left and
 * rebuilds both offsets for the caller to read.
 */
#include "battle/common/cameras/CameraShake.h"

#include <algorithm>
#include <utility>

#include "engine/math/Mathf.h"

namespace fox::battle::cameras {

CameraShake::CameraShake(std::shared_ptr<CameraShakeSettings> settings)
    : _CameraShakeSettings(settings ? std::move(settings) : std::make_shared<CameraShakeSettings>()) {}

void CameraShake::ShakeOnce(float intensity, float duration) {
    const float leftBefore = _ShakeDurationTimeLeft;
    _TargetIntensity = std::max(0.15f, currentIntensity_ + intensity);
    if (duration >= _ShakeDurationTimeLeft) _ShakeDurationTimeLeft = duration;
    // Makes the total equal the time now left, so the fade restarts at full strength: with 1 left
    // of an older 2, a shake of 0.5 gives 1 of 1.
    _ShakeDurationTime = std::max(duration, leftBefore);
}

// Dividing by sqr2 on both axes makes the diagonal channel travel as fast as the other two.
engine::Vector3 CameraShake::SampleNoise(float t) {
    using engine::Mathf;
    return {Mathf::PerlinNoise(t, 0.0f) - 0.5f, Mathf::PerlinNoise(0.0f, t) - 0.5f,
            Mathf::PerlinNoise(t / sqr2, t / sqr2) - 0.5f};
}

void CameraShake::Tick(float deltaTime) {
    _ShakeDurationTimeLeft -= deltaTime;
    // The division runs only while time is left, so a zero total is not divided by. A target of
    // 1.5 holds at 1 until a third of the time has passed.
    currentIntensity_ = _ShakeDurationTimeLeft > 0.0f
                            ? engine::Mathf::Clamp01(engine::Mathf::Lerp(
                                  0.0f, _TargetIntensity, _ShakeDurationTimeLeft / _ShakeDurationTime))
                            : 0.0f;
    _NoiseOffset += deltaTime * _CameraShakeSettings->Roughness;
    _PositionOffset =
        engine::Vector3::Scale(SampleNoise(_NoiseOffset), _CameraShakeSettings->PositionAmplitude) *
        currentIntensity_;
    _RotationOffset = engine::Quaternion::Euler(
        engine::Vector3::Scale(SampleNoise(-_NoiseOffset), _CameraShakeSettings->RotationAmplitude) *
        currentIntensity_);
}

}  // namespace fox::battle::cameras

FOX_TYPE(fox::battle::cameras::CameraShake)
