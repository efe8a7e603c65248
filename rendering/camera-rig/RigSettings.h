#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::rendering::camerarig {

// The rig's designer settings, made by the scene that carries the rig.

// Where breathing noise goes on a transform.
enum class TransformTarget { Position = 0, Rotation = 1, Both = 2 };

// Breathing noise: how strong and how fast.
class PerlinNoiseData final : public engine::ScriptableObject {
    FOX_CLASS(PerlinNoiseData, "PerlinNoiseData", engine::ScriptableObject)
public:
    TransformTarget transformTarget = TransformTarget::Position;
    float amplitude = 0;
    float frequency = 0;
};

// The head's bob over a walk, along curves of the bob's phase; running and crouching scale it.
class HeadBobData final : public engine::ScriptableObject {
    FOX_CLASS(HeadBobData, "HeadBobData", engine::ScriptableObject)
public:
    engine::AnimationCurve xCurve;
    engine::AnimationCurve yCurve;
    float xAmplitude = 0;
    float yAmplitude = 0;
    float xFrequency = 0;
    float yFrequency = 0;
    float runAmplitudeMultiplier = 0;
    float runFrequencyMultiplier = 0;
    float crouchAmplitudeMultiplier = 0;
    float crouchFrequencyMultiplier = 0;
    float moveBackwardsFrequencyMultiplier = 0;
    float moveSideFrequencyMultiplier = 0;

    float MoveBackwardsFrequencyMultiplier() const { return moveBackwardsFrequencyMultiplier; }
    float MoveSideFrequencyMultiplier() const { return moveSideFrequencyMultiplier; }
};

}  // namespace fox::rendering::camerarig
