#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "match-network/items/SettingsFields.h"

namespace fox::battle::consumables {

// How a grenade's throw is aimed and predicted: the pitch curves, the prediction's sampling and the
// bounce the thrown grenade gets.
struct TrajectorySettings {
    // Over the normalized pitch 0..1: the throw speed's factor and the throw point's pitch (degrees).
    engine::AnimationCurve GrenadeVelocityMulCurve{engine::Keyframe(0.0f, 1.0f),
                                                   engine::Keyframe(1.0f, 1.0f)};
    engine::AnimationCurve RotationOffsetCurve{engine::Keyframe(0.0f, 0.0f), engine::Keyframe(1.0f, 0.0f)};
    std::int32_t NumOfTrajectoryPoints = 30;
    float OffsetMaterialSpeed = 3.0f;
    float SimulationStep = 0.06f;
    std::int32_t MaxHitsCount = 2;
    float MaxSimulationTime = 5.0f;
    engine::PhysicMaterial PhysicMaterial;

    // The members present in an asset replace the defaults.
    FOX_SETTINGS_TABLE(TrajectorySettings, FOX_SETTING(GrenadeVelocityMulCurve),
                       FOX_SETTING(RotationOffsetCurve), FOX_SETTING(NumOfTrajectoryPoints),
                       FOX_SETTING(OffsetMaterialSpeed), FOX_SETTING(SimulationStep),
                       FOX_SETTING(MaxHitsCount), FOX_SETTING(MaxSimulationTime),
                       FOX_SETTING_WITH(PhysicMaterial, ReadPhysicMaterial))

private:
    static void ReadPhysicMaterial(const nlohmann::json& data, const char* key,
                                   engine::PhysicMaterial& field);
};

struct TrajectoryHit {
    engine::Vector3 HitPointPosition;
    engine::Vector3 HitPointNormal;
    engine::Vector3 Reflection;
};

// The predicted flight of a throw: points every SimulationStep seconds under gravity, each step's
// segment swept by a small sphere; a hit ends the segment at the wall and the flight goes on from
// there, reflected and slowed by the material's bounciness, until MaxHitsCount hits are recorded.
class TrajectoryPointsController {
public:
    static constexpr float kCastRadius = 0.05f;
    static constexpr float kStartTolerance = 1.0e-4f;

    explicit TrajectoryPointsController(TrajectorySettings settings, std::int32_t layerMask = -1);

    // The points of a throw from `initialPosition` at `initialVelocity`; `hits` are the impacts in order
    // (the list is kept between calls).
    const std::vector<engine::Vector3>& CalculateTrajectory(
        engine::Vector3 initialPosition, engine::Vector3 initialVelocity,
        const std::vector<std::optional<TrajectoryHit>>*& hits);

    const TrajectorySettings& Settings() const { return _TrajectorySettings; }

private:
    void Simulate(engine::Vector3 start, engine::Vector3 velocity, std::int32_t points);

    std::vector<std::optional<TrajectoryHit>> _TrajectoryHits;
    std::vector<engine::Vector3> _Points;
    TrajectorySettings _TrajectorySettings;
    std::int32_t _LayerMask;
};

// The marker where a predicted throw lands: its particles play while shown.
class TrajectoryHitPointVfx final : public engine::MonoBehaviour {
    FOX_CLASS(TrajectoryHitPointVfx, "TrajectoryHitPointVfxController", engine::MonoBehaviour)
public:
    void Show(bool show);
    bool Shown() const { return _Shown; }
    engine::Ref<engine::Transform> ReflectTransform;

private:
    bool _Shown = false;
};

// The drawn prediction: the line's points and its texture offset, and the first impact's marker.
class TrajectoryPredictionDrawing final : public engine::MonoBehaviour {
    FOX_CLASS(TrajectoryPredictionDrawing, "TrajectoryPredictionDrawing", engine::MonoBehaviour)
public:
    engine::Ref<engine::Transform> StartTrajectoryPoint;
    engine::Ref<TrajectoryHitPointVfx> HitPoint;
    bool LineEnabled = false;
    std::vector<engine::Vector3> LinePoints;
    float MainTextureOffsetX = 0.0f;
};

class TrajectoryPredictionViewController {
public:
    TrajectoryPredictionViewController(TrajectoryPredictionDrawing* view, TrajectorySettings settings);

    void DrawTrajectory(const std::vector<engine::Vector3>& points);
    void DrawVfx(const std::vector<std::optional<TrajectoryHit>>& hits);
    void HideTrajectory();
    void HideVfx();

private:
    engine::Ref<TrajectoryPredictionDrawing> _TrajectoryPredictionView;
    TrajectorySettings _TrajectorySettings;
};

// Turns the camera's pitch into the throw: the throw point's pitch and the throw's speed.
class ThrowController {
public:
    ThrowController(engine::Transform* grenadeSourceView, TrajectorySettings settings, float speed);

    void ProcessThrowOffest(float normalizedValue);
    void ProcessVelocityOffset(float normalizedValue, float& velocity) const;

private:
    engine::Ref<engine::Transform> _GrenadeSourceView;
    TrajectorySettings _Settings;
    float _Speed;
};

}  // namespace fox::battle::consumables
