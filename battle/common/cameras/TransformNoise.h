/*
 * Noise layers are summed into one offset and one set of Euler angles, which an applier then
 * writes to its transforms. The owner passes the current velocity to UpdateNoise and then calls
 * ApplyNoise; the two are separate, so several appliers can share one TransformNoise and move
 * alike. Settings are held by shared pointer, so edits to them reach a running noise at its next
 * update or read.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/settings/TuningFields.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "runtime/Object.h"

// A sum of Perlin noises over time, scaled by velocity, and its application to transforms.
namespace fox::battle::cameras {

// What varies between samples comes in through TData, so a layer holds just its tuning and
// evaluating it changes nothing.
template <class TData>
class BasicNoise {
public:
    virtual ~BasicNoise() = default;
    virtual engine::Vector3 GetPositionNoise(const TData& data) const = 0;
    virtual engine::Vector3 GetRotationNoise(const TData& data) const = 0;
};

// UpdateNoise puts the same time on the three axes; the offsets are drawn once at construction and
// tell the axes apart.
struct PerlinNoiseData {
    engine::Vector3 Time;
    engine::Vector3 Offsets;
};

// One noise layer: per axis (P(time × frequency + offset, 0) − 0.5) × amplitude.
class PerlinNoise final : public BasicNoise<PerlinNoiseData> {
public:
    PerlinNoise() = default;
    PerlinNoise(engine::Vector3 amplitude, engine::Vector3 frequency)
        : Amplitude(amplitude), Frequency(frequency) {}
    engine::Vector3 GetPositionNoise(const PerlinNoiseData& data) const override;
    // The same sample as for position, read by TransformNoise as Euler angles in degrees.
    engine::Vector3 GetRotationNoise(const PerlinNoiseData& data) const override {
        return GetPositionNoise(data);
    }

    engine::Vector3 Amplitude;
    engine::Vector3 Frequency;
    FOX_TUNING(PerlinNoise, FOX_TUNING_FIELD(Amplitude), FOX_TUNING_FIELD(Frequency))
};

class TransformNoiseSettings final : public rt::Object {
    FOX_CLASS(TransformNoiseSettings, "Settings.GamePlay.TransformNoiseSettings", rt::Object)
public:
    bool Enabled = true;
    // No layers by default, so only rotation is affected until some are added.
    std::vector<PerlinNoise> PositionNoises;
    // Amplitude comes first, then frequency. The y amplitudes add up to 1 + 2 + 1.5 = 4.5, so the
    // sum stays within about ±2.25 degrees, or ±1.125 at the default amount of 0.5 and a velocity
    // multiplier of 1.
    std::vector<PerlinNoise> RotationNoises{PerlinNoise({1, 1, 0.1f}, {1, 1, 0.5f}),
                                            PerlinNoise({1, 2, 0.1f}, {0.5f, 0.5f, 1}),
                                            PerlinNoise({1, 1.5f, 0.1f}, {1.3f, 1.3f, 1.3f})};
    float NoiseAmount = 0.5f;
    // Replaces NoiseAmount while the isSpecial predicate holds; the defaults make the noise 25
    // times weaker then.
    float NoiseAmountAim = 0.02f;
    // Empty: no noise at any velocity.
    engine::AnimationCurve NoiseMultiplierOverVelocity;
    // Divides the speed before the curve is read, so it must not be zero.
    float MaxVelocity = 5.0f;
    FOX_TUNING(TransformNoiseSettings, FOX_TUNING_FIELD(Enabled), FOX_TUNING_FIELD(PositionNoises),
               FOX_TUNING_FIELD(RotationNoises), FOX_TUNING_FIELD(NoiseAmount),
               FOX_TUNING_FIELD(NoiseAmountAim), FOX_TUNING_FIELD(NoiseMultiplierOverVelocity),
               FOX_TUNING_FIELD(MaxVelocity))
};

class TransformNoise final : public rt::Object {
    FOX_CLASS(TransformNoise, "GamePlay.TransformNoise", rt::Object)
public:
    // `random` draws the three offsets in [-10000, 10000]; the engine's shared stream by default.
    TransformNoise(std::shared_ptr<TransformNoiseSettings> settings, std::function<bool()> isSpecial,
                   std::function<float(float, float)> random = {});

    void UpdateNoise(const engine::Vector3& velocity);
    engine::Vector3 NoisedPosition() const;
    engine::Quaternion NoisedRotation() const;
    const PerlinNoiseData& NoiseData() const { return _NoiseData; }

private:
    float Factor() const;

    // Not null after construction: a null argument is replaced by default settings.
    std::shared_ptr<TransformNoiseSettings> _Settings;
    std::function<bool()> _IsSpecial;
    // This sum and the Euler one are rebuilt from zero by each UpdateNoise and kept unscaled;
    // Factor is applied on reading.
    engine::Vector3 _Position;
    engine::Vector3 _EulerRotation;
    float _VelocityMul = 1.0f;
    PerlinNoiseData _NoiseData;
};

// Adds the noise to its targets' local poses (undoing last frame's first), or sets it.
class NoiseApplier final : public rt::Object {
    FOX_CLASS(NoiseApplier, "GamePlay.NoiseApplier", rt::Object)
public:
    NoiseApplier(std::shared_ptr<TransformNoise> noiseController,
                 std::vector<engine::Ref<engine::Transform>> targets);
    void ApplyNoise();

    // When false, the local pose is overwritten with the noise itself, so the targets sit around
    // their parent's origin and lose any other local movement.
    bool Additive = true;

private:
    std::shared_ptr<TransformNoise> _NoiseController;
    std::vector<engine::Ref<engine::Transform>> _Targets;
    // The noise the last additive pass left on the targets, which the next pass takes off. Zero
    // and identity make the first pass a plain addition.
    engine::Vector3 _LastPos;
    engine::Quaternion _LastRot = engine::Quaternion::identity;
};

struct NoiseApplierHelper {
    std::vector<engine::Ref<engine::Transform>> Targets;
    engine::Vector3 lastPos;
    engine::Quaternion lastRot = engine::Quaternion::identity;
    void ApplyNoise() {}
};

}  // namespace fox::battle::cameras
