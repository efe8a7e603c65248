/*
 * Turns time into a smoothly changing offset and rotation and writes them to transforms.
 * UpdateNoise samples the layers and caches their unscaled sums; the amount is multiplied in when
 * NoisedPosition or NoisedRotation is read, so a switch of the special state shows without a new
 * sample. ApplyNoise takes no sample itself, so UpdateNoise has to run before it for the noise to
 * move on.
 */
#include "battle/common/cameras/TransformNoise.h"

#include <utility>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

namespace fox::battle::cameras {

engine::Vector3 PerlinNoise::GetPositionNoise(const PerlinNoiseData& data) const {
    // With time 2, frequency 0.5 and offset 100 an axis is sampled at 101. A Perlin value of 0.75
    // at amplitude 2 then gives (0.75 − 0.5) × 2 = 0.5; subtracting the half centres the noise on
    // zero, so it does not push the target to one side.
    const engine::Vector3 v = engine::Vector3::Scale(data.Time, Frequency) + data.Offsets;
    using engine::Mathf;
    return {(Mathf::PerlinNoise(v.x, 0.0f) - 0.5f) * Amplitude.x,
            (Mathf::PerlinNoise(v.y, 0.0f) - 0.5f) * Amplitude.y,
            (Mathf::PerlinNoise(v.z, 0.0f) - 0.5f) * Amplitude.z};
}

TransformNoise::TransformNoise(std::shared_ptr<TransformNoiseSettings> settings,
                               std::function<bool()> isSpecial, std::function<float(float, float)> random)
    : _Settings(settings ? std::move(settings) : std::make_shared<TransformNoiseSettings>()),
      _IsSpecial(std::move(isSpecial)) {
    if (!random) random = [](float min, float max) { return engine::Random::Range(min, max); };
    // Separate offsets keep axes with equal frequencies, and separate instances, from moving in
    // step.
    const float x = random(-10000.0f, 10000.0f);
    const float y = random(-10000.0f, 10000.0f);
    const float z = random(-10000.0f, 10000.0f);
    _NoiseData.Offsets = {x, y, z};
}

void TransformNoise::UpdateNoise(const engine::Vector3& velocity) {
    _Position = engine::Vector3::zero;
    _EulerRotation = engine::Vector3::zero;
    // The curve is read at the speed's share of MaxVelocity: 2.5 of 5 reads it at 0.5. The share
    // is not clamped here, so a higher speed reads beyond 1.
    _VelocityMul =
        _Settings->NoiseMultiplierOverVelocity.Evaluate(velocity.magnitude() / _Settings->MaxVelocity);
    const float t = engine::Time::time();
    _NoiseData.Time = {t, t, t};
    for (const PerlinNoise& noise : _Settings->PositionNoises)
        _Position = _Position + noise.GetPositionNoise(_NoiseData);
    for (const PerlinNoise& noise : _Settings->RotationNoises)
        _EulerRotation = _EulerRotation + noise.GetRotationNoise(_NoiseData);
}

float TransformNoise::Factor() const {
    // Without a predicate the ordinary amount applies.
    const float amount = _IsSpecial && _IsSpecial() ? _Settings->NoiseAmountAim : _Settings->NoiseAmount;
    return amount * _VelocityMul * (_Settings->Enabled ? 1.0f : 0.0f);
}

engine::Vector3 TransformNoise::NoisedPosition() const {
    return _Position * Factor();
}

engine::Quaternion TransformNoise::NoisedRotation() const {
    return engine::Quaternion::Euler(_EulerRotation * Factor());
}

NoiseApplier::NoiseApplier(std::shared_ptr<TransformNoise> noiseController,
                           std::vector<engine::Ref<engine::Transform>> targets)
    : _NoiseController(std::move(noiseController)), _Targets(std::move(targets)) {}

void NoiseApplier::ApplyNoise() {
    if (!_NoiseController) return;
    const engine::Vector3 p = _NoiseController->NoisedPosition();
    const engine::Quaternion q = _NoiseController->NoisedRotation();
    for (const auto& ref : _Targets) {
        engine::Transform* target = ref.get();
        if (!target) continue;
        if (Additive) {
            // Takes off the last noise before adding the new, so the noise does not pile up and
            // other movement is kept: 1.2 with 0.2 of old noise and 0.3 of new becomes 1.3. The
            // rotation is undone on the right, the side where it was applied.
            target->set_localPosition(target->localPosition() - _LastPos + p);
            target->set_localRotation(target->localRotation() * engine::Quaternion::Inverse(_LastRot) * q);
        } else {
            target->SetLocalPositionAndRotation(p, q);
        }
    }
    // Stored after the loop because the targets share one pair; stored inside it, the second
    // target would have the new noise taken off instead of the old.
    if (Additive) {
        _LastPos = p;
        _LastRot = q;
    }
}

}  // namespace fox::battle::cameras

FOX_TYPE(fox::battle::cameras::TransformNoiseSettings)
FOX_TYPE(fox::battle::cameras::TransformNoise)
FOX_TYPE(fox::battle::cameras::NoiseApplier)
