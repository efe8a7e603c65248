/*
 * Predicts a throw's flight and shows it, and shapes the throw itself from a normalized aim value.
 * CalculateTrajectory empties two lists and lets Simulate fill them, recursing once for each
 * bounce it follows. The points and hits it gives have the types that DrawTrajectory and DrawVfx
 * take, so a prediction can go straight to the view. The view and throw controllers hold their
 * scene objects through Ref and do nothing when the object is gone.
 */
#include "battle/consumables/grenades/TrajectoryPrediction.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "match-network/items/ItemConfigJson.h"
#include "runtime/Json.h"

namespace fox::battle::consumables {

void TrajectorySettings::ReadPhysicMaterial(const nlohmann::json& data, const char* key,
                                            engine::PhysicMaterial& field) {
    // An asset without the key leaves the material as it was; without this test, at() would throw
    // on the missing member.
    if (!data.contains(key)) return;
    const auto& m = data.at(key);
    matchnet::json::Read(m, "Bounciness", field.bounciness);
    matchnet::json::Read(m, "DynamicFriction", field.dynamicFriction);
    matchnet::json::Read(m, "StaticFriction", field.staticFriction);
}

TrajectoryPointsController::TrajectoryPointsController(TrajectorySettings settings, std::int32_t layerMask)
    : _TrajectorySettings(std::move(settings)), _LayerMask(layerMask) {}

const std::vector<engine::Vector3>& TrajectoryPointsController::CalculateTrajectory(
    engine::Vector3 initialPosition, engine::Vector3 initialVelocity,
    const std::vector<std::optional<TrajectoryHit>>*& hits) {
    _TrajectoryHits.clear();
    _Points.clear();
    Simulate(initialPosition, initialVelocity, _TrajectorySettings.NumOfTrajectoryPoints);
    // The caller gets a pointer and a reference to this object's own lists, so the next call
    // overwrites both results.
    hits = &_TrajectoryHits;
    return _Points;
}

// Appends one run of up to n points to _Points. Position comes from the closed formula s + u*t +
// g*t*t/2, with gravity on y only, so errors do not add up from step to step.
void TrajectoryPointsController::Simulate(engine::Vector3 s, engine::Vector3 u, std::int32_t n) {
    const float g = engine::Physics::gravity().y;
    const float step = _TrajectorySettings.SimulationStep;
    const std::size_t first = _Points.size();
    float t = 0.0f;
    for (std::int32_t i = 0; i < n; ++i, t += step) {
        const engine::Vector3 q = s + engine::Vector3(u.x * t, u.y * t + t * t * g / 2.0f, u.z * t);
        // _Points also holds the runs before this one, hence the offset: if the second run starts
        // with first = 11, its step i = 1 reads _Points[11].
        const engine::Vector3 prev = i == 0 ? s : _Points[first + static_cast<std::size_t>(i) - 1];
        const engine::Vector3 segment = q - prev;
        engine::RaycastHit hit;
        // A sphere that starts in a collider does not see it (a bounce starts on its wall).
        const bool hitSomething =
            engine::Physics::SphereCast(prev, kCastRadius, segment.normalized(), hit, segment.magnitude(),
                                        _LayerMask, engine::QueryTriggerInteraction::Ignore) &&
            hit.distance > kStartTolerance;
        _Points.push_back(hitSomething ? hit.point : q);
        if (!hitSomething) continue;
        // Velocity at the end of this step. Only its magnitude is used below; the direction after
        // the bounce comes from the reflected segment.
        const engine::Vector3 v(u.x, u.y + t * g, u.z);
        const engine::Vector3 r = engine::Vector3::Reflect(segment.normalized(), hit.normal);
        _TrajectoryHits.push_back(TrajectoryHit{hit.point, hit.normal, r});
        // The hit is already recorded when it is counted: with MaxHitsCount 2 the first hit goes
        // on and the second ends the line at the wall. The next run gets n - i points and repeats
        // the wall point as its start: with n = 30 and a hit at i = 10, 11 points are stored and
        // up to 20 follow. An impact at speed 10 with bounciness 0.5 starts it at speed 5.
        if (static_cast<std::int32_t>(_TrajectoryHits.size()) < _TrajectorySettings.MaxHitsCount)
            Simulate(hit.point, r * v.magnitude() * _TrajectorySettings.PhysicMaterial.bounciness, n - i);
        // The rest of the flight belongs to the nested run; going on here would add points behind
        // the wall.
        return;
    }
}

void TrajectoryHitPointVfx::Show(bool show) {
    _Shown = show;
}

TrajectoryPredictionViewController::TrajectoryPredictionViewController(TrajectoryPredictionDrawing* view,
                                                                       TrajectorySettings settings)
    : _TrajectoryPredictionView(view), _TrajectorySettings(std::move(settings)) {}

void TrajectoryPredictionViewController::DrawTrajectory(const std::vector<engine::Vector3>& points) {
    auto* view = _TrajectoryPredictionView.get();
    if (!view) return;
    view->LineEnabled = true;
    view->LinePoints = points;
    // The dashes run towards the end of the line.
    view->MainTextureOffsetX -= engine::Time::deltaTime() * _TrajectorySettings.OffsetMaterialSpeed;
}

void TrajectoryPredictionViewController::DrawVfx(const std::vector<std::optional<TrajectoryHit>>& hits) {
    auto* view = _TrajectoryPredictionView.get();
    auto* marker = view ? view->HitPoint.get() : nullptr;
    if (!marker) return;
    // Only the first impact is marked. An empty list and an empty first entry both hide the
    // marker.
    const std::optional<TrajectoryHit> first = hits.empty() ? std::nullopt : hits.front();
    marker->Show(first.has_value());
    if (!first) return;
    auto* t = marker->transform();
    t->set_position(first->HitPointPosition);
    // Turns the marker's forward axis along the surface normal; the reflect transform below points
    // along the bounce and uses the normal as its up direction.
    t->set_rotation(engine::Quaternion::LookRotation(first->HitPointNormal));
    if (auto* reflect = marker->ReflectTransform.get())
        reflect->set_rotation(engine::Quaternion::LookRotation(first->Reflection, first->HitPointNormal));
}

void TrajectoryPredictionViewController::HideTrajectory() {
    // Points and texture offset stay, so the dashes resume from the same offset at the next draw.
    if (auto* view = _TrajectoryPredictionView.get()) view->LineEnabled = false;
}

void TrajectoryPredictionViewController::HideVfx() {
    auto* view = _TrajectoryPredictionView.get();
    if (auto* marker = view ? view->HitPoint.get() : nullptr) marker->Show(false);
}

ThrowController::ThrowController(engine::Transform* grenadeSourceView, TrajectorySettings settings,
                                 float speed)
    : _GrenadeSourceView(grenadeSourceView), _Settings(std::move(settings)), _Speed(speed) {}

// Replaces the pitch with the curve's value instead of adding to it, so repeated calls with one
// value do not pile up; yaw and roll are kept.
void ThrowController::ProcessThrowOffest(float normalizedValue) {
    auto* source = _GrenadeSourceView.get();
    if (!source) return;
    const engine::Vector3 euler = source->rotation().eulerAngles();
    source->set_rotation(
        engine::Quaternion::Euler(_Settings.RotationOffsetCurve.Evaluate(normalizedValue), euler.y, euler.z));
}

void ThrowController::ProcessVelocityOffset(float normalizedValue, float& velocity) const {
    // The incoming velocity is ignored and overwritten. With the default curve, flat at 1, the
    // result is the plain speed.
    velocity = _Settings.GrenadeVelocityMulCurve.Evaluate(normalizedValue) * _Speed;
}

}  // namespace fox::battle::consumables

FOX_TYPE(fox::battle::consumables::TrajectoryHitPointVfx)
FOX_TYPE(fox::battle::consumables::TrajectoryPredictionDrawing)
