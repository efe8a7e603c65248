/*
 * Places control point markers on the screen, holds them at its edges and spreads out those that
 * crowd one side. Each widget registers a tracker with a left and a right handler shared by all
 * widgets of the client, and submits its wanted height and width to both from TransformPosition.
 * The widget that created the pair also runs Process on both handlers, which stacks the trackers;
 * the others just read the results. If the pair is dropped, the next widget to be positioned makes
 * a new one and takes over that role.
 */
#include "battle/hud/markers/ControlPointMarkerWidgets.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "runtime/ClientLocal.h"
#include "ui/views/UiEffectsUtil.h"

namespace fox::battle::hud {
namespace {

// The pair of border handlers of the running client's battle scene, with the widget that drives it.
struct CpBorderPair {
    std::shared_ptr<BorderDeclampHandler> Left;
    std::shared_ptr<BorderDeclampHandler> Right;
};

CpBorderPair& CpBorders() {
    static rt::ClientLocal<CpBorderPair> pair;
    return pair.Get();
}

// Maps 0..360 to -180..180: 350 becomes -10, while 180 stays 180. The clamps in TransformPosition
// need limits that lie around zero.
float CpSignedAngle(float degrees) {
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

// Pitch and yaw (-180..180) of the look rotation towards a point in the observer's local space.
engine::Vector3 CpLookAngles(const engine::Vector3& local) {
    const engine::Vector3 e = engine::Quaternion::LookRotation(local).eulerAngles();
    return {CpSignedAngle(e.x), CpSignedAngle(e.y), e.z};
}

}  // namespace

void ConrolPointTracker::SetAdjustedPosition(float v) {
    // Moves part of the way on each call, so a tracker reaches a new height over several frames
    // instead of jumping.
    _AdjustedPosition = engine::Mathf::Lerp(_AdjustedPosition, v, engine::Time::deltaTime() * kSmoothing);
}

// The returned index stays usable because Process sorts a separate list of indices and leaves
// _Trackers in order.
int BorderDeclampHandler::Register(float position, float width) {
    ConrolPointTracker tracker;
    tracker.DesiredPosition = position;
    tracker.DesiredWidth = width;
    tracker.SetAdjustedPosition(position);
    _Trackers.push_back(tracker);
    return static_cast<int>(_Trackers.size()) - 1;
}

// Stores the request for the next Process and returns the height reached so far, so the answer
// trails the request. An index outside the list gets its own position back.
float BorderDeclampHandler::GetAdjustedPosition(int index, float position, float width) {
    if (index < 0 || static_cast<std::size_t>(index) >= _Trackers.size()) return position;
    auto& tracker = _Trackers[static_cast<std::size_t>(index)];
    tracker.DesiredPosition = position;
    tracker.DesiredWidth = width;
    return tracker.AdjustedPosition();
}

void BorderDeclampHandler::Process() {
    _TempTrackers.clear();
    for (std::size_t i = 0; i < _Trackers.size(); ++i) {
        auto& tracker = _Trackers[i];
        // A tracker this narrow takes no room in the stack and simply eases to its own height.
        if (tracker.DesiredWidth <= _MinVal) {
            tracker.SetAdjustedPosition(tracker.DesiredPosition);
            continue;
        }
        // Insertion by wanted height; trackers with equal heights keep their registration order.
        auto at = std::find_if(_TempTrackers.begin(), _TempTrackers.end(), [&](std::size_t j) {
            return _Trackers[j].DesiredPosition > tracker.DesiredPosition;
        });
        _TempTrackers.insert(at, i);
    }
    // The floor starts below every tracker: from 0 (the screen's middle) a lone marker low at an edge
    // would be lifted to the middle instead of keeping its height.
    float floor = std::numeric_limits<float>::lowest();
    std::size_t next = 0;
    while (next < _TempTrackers.size()) {
        _curBatch.clear();
        const auto& first = _Trackers[_TempTrackers[next]];
        floor = std::max(floor, first.Bottom());
        float height = first.DesiredWidth;
        _curBatch.push_back(_TempTrackers[next++]);
        while (next < _TempTrackers.size() && floor + height >= _Trackers[_TempTrackers[next]].Bottom()) {
            height += _Trackers[_TempTrackers[next]].DesiredWidth;
            _curBatch.push_back(_TempTrackers[next++]);
        }
        // Two trackers of width 10 whose bottoms are at 0 and 4 overlap: the first is aimed at 5,
        // the second at 15, and the floor ends at 20 for whatever comes next.
        for (std::size_t i : _curBatch) {
            auto& tracker = _Trackers[i];
            tracker.SetAdjustedPosition(floor + tracker.DesiredWidth / 2);
            floor += tracker.DesiredWidth;
        }
    }
}

void PivotedArrowWidget::SetRotation(float angle) {
    _Rotation = angle;
    transform()->set_localRotation(engine::Quaternion::Euler(0, 0, angle));
    // The contents turn back by the same angle, so they stay upright while the arrow around them
    // rotates.
    if (_Contents) _Contents->transform()->set_localRotation(engine::Quaternion::Euler(0, 0, -angle));
}

std::shared_ptr<BorderDeclampHandler> ControlPointMarkerWidget::Left() {
    return CpBorders().Left;
}

std::shared_ptr<BorderDeclampHandler> ControlPointMarkerWidget::Right() {
    return CpBorders().Right;
}

void ControlPointMarkerWidget::Start() {
    // TransformPosition may call this early; the guard keeps a second call from registering the
    // widget twice.
    if (_Started) return;
    const engine::Vector3 scale = transform()->localScale();
    _DefaultScaleValue = scale.magnitude();
    // Splits the scale into length and direction, so that multiplying by the full length restores
    // the authored scale. A zero scale would divide by zero and takes (1, 1, 1) as its direction.
    _DefaultNormalizedScale = _DefaultScaleValue > 0 ? scale / _DefaultScaleValue : engine::Vector3(1, 1, 1);
    _CanvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    _Started = true;
    JoinHandlers();
}

// The widget that finds no pair creates it and becomes the one that runs Process. The weak
// joinedLeft_ records which pair the two ids belong to.
void ControlPointMarkerWidget::JoinHandlers() {
    auto& pair = CpBorders();
    if (!pair.Left || !pair.Right) {
        pair.Left = std::make_shared<BorderDeclampHandler>();
        pair.Right = std::make_shared<BorderDeclampHandler>();
        _IAmBoss = true;
    }
    _LeftID = pair.Left->Register(0, 0);
    _RightID = pair.Right->Register(0, 0);
    joinedLeft_ = pair.Left;
}

void ControlPointMarkerWidget::OnDestroy() {
    if (_IAmBoss) {
        auto& pair = CpBorders();
        // Drops the pair only if it is still the one this widget joined, so a newer pair stays in
        // place.
        if (pair.Left == joinedLeft_.lock()) pair = {};
        _IAmBoss = false;
    }
    ui::QMMarkerWidget<modes::ControlPointMarkerData>::OnDestroy();
}

float ControlPointMarkerWidget::Fill() const {
    return _CheckpointStatusWidget ? _CheckpointStatusWidget->Progress() : 0.0f;
}

void ControlPointMarkerWidget::HandleStatus(const modes::ControlPointMarkerData& data) {
    modes::ControlPointUiView* status = _CheckpointStatusWidget.get();
    if (!status) return;
    status->set_PointName(data.PointLabel);
    status->set_Color(ui::PalleteColor::ToColor(data.IsAlliedOwner ? _AlliedColor : _HostileColor));
    // Only a change beyond the tolerance restarts the smoothing; smaller jitter leaves the timer
    // running.
    if (std::fabs(_TargetFill - data.FillAmount) > kFillTolerance) {
        _TargetFill = data.FillAmount;
        _T = 0;
    }
    _T += engine::Time::deltaTime() / _SmoothTime;
    float fill = status->Progress();
    if (_T <= 1) {
        fill = engine::Mathf::LerpUnclamped(fill, _TargetFill, _T / _SmoothTime);
        status->set_Progress(fill);
    }
    if (fill + kFillTolerance >= 1 && data.IsCaptured) {
        // Plays once for each change of owner side: the empty optional lets the first capture
        // through, and later frames with the same owner stop here.
        if (_lastOwnerIsAllied && *_lastOwnerIsAllied == data.IsAlliedOwner) return;
        _lastOwnerIsAllied = data.IsAlliedOwner;
        ++capturedPlays_;
        if (auto* animation = status->capturedPointAnimView())
            ui::UiEffectsUtil::SetActiveEffect(*animation, true);
    }
}

void ControlPointMarkerWidget::HandleData(const modes::ControlPointMarkerData& data) {
    HandleStatus(data);
}

engine::Vector2 ControlPointMarkerWidget::TransformPosition(const engine::Vector3& worldPosition) {
    using engine::Mathf;
    using engine::Vector3;
    // The base caches the parent's rectangle; its projection is taken for the clamped point below.
    const engine::Vector2 direct =
        ui::QMMarkerWidget<modes::ControlPointMarkerData>::TransformPosition(worldPosition);
    engine::Camera* camera = CameraData ? CameraData.get() : engine::Camera::main();
    if (!camera) return direct;
    engine::Transform* observer = camera->transform();

    // Runs from 0 at _maxDist to 1 at _minDist: with 50 and 10, a distance of 30 gives 0.5. Alpha
    // and scale both follow it, and alpha has _minAlhpa as its floor.
    const float t =
        Mathf::InverseLerp(_maxDist, _minDist, Vector3::Distance(worldPosition, observer->position()));
    if (_CanvasGroup) _CanvasGroup->set_alpha(Mathf::Clamp(t, _minAlhpa, 1.0f));
    transform()->set_localScale(_DefaultNormalizedScale * Mathf::Lerp(_minScale, _DefaultScaleValue, t));

    const Vector3 angles = CpLookAngles(observer->InverseTransformPoint(worldPosition));
    // The right screen edge, half a screen above the top, on the near plane.
    const float tanHalf = std::tan(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    // The near distance scales all three components alike, so it does not affect the resulting
    // angles.
    const float nearPlane = camera->nearClipPlane();
    const Vector3 limits =
        CpLookAngles({nearPlane * tanHalf * camera->aspect(), nearPlane * tanHalf * 2.0f, nearPlane});

    // A pair dropped with its scene (or none yet): join the current one, or make it.
    if (!_Started) Start();
    if (auto current = CpBorders().Left; !current || current != joinedLeft_.lock()) {
        // Cleared first because JoinHandlers only ever sets it; otherwise two widgets could run
        // Process on the same pair.
        _IAmBoss = false;
        JoinHandlers();
    }
    auto left = CpBorders().Left;
    auto right = CpBorders().Right;
    if (_IAmBoss) {
        left->Process();
        right->Process();
    }

    // The limit's pitch may have either sign, so min and max put the range in order. Clamping the
    // angles also turns a point behind the camera, say at a yaw of 170, into a direction at the
    // edge of the view.
    const float pitch = Mathf::Clamp(angles.x, std::min(limits.x, -limits.x), std::max(limits.x, -limits.x));
    const float yaw = Mathf::Clamp(angles.y, -std::fabs(limits.y), std::fabs(limits.y));
    const Vector3 direction =
        observer->rotation() * (engine::Quaternion::Euler(pitch, yaw, angles.z) * Vector3::forward);
    const engine::Vector2 p = ui::QMMarkerWidget<modes::ControlPointMarkerData>::TransformPosition(
        observer->position() + direction * kProbeDistance);
    float x = p.x;
    const float y = p.y;

    const float hx = ParentRect.width / 2, hy = ParentRect.height / 2;
    const float reach = 5.0f * _InnerRadius;
    // 0 near the left edge, 1 well away from it. With hx 960 and _InnerRadius 40, reach is 200: x
    // = -760 gives 0, -660 gives 0.5 and -560 gives 1. A zero radius turns spreading off and
    // avoids the division.
    const float cL = reach > 0 ? Mathf::Clamp01((x + hx - reach) / reach) : 1.0f;
    const float cR = reach > 0 ? Mathf::Clamp01((hx - x - reach) / reach) : 1.0f;
    // Both sides are asked on every call, even far from an edge, so that the width left in a
    // handler shrinks to 0 once the marker moves away.
    const float yL = left->GetAdjustedPosition(_LeftID, y, (1 - cL) * _InnerRadius * kSpreadWidth);
    const float yR = right->GetAdjustedPosition(_RightID, y, (1 - cR) * _InnerRadius * kSpreadWidth);

    if (hx - std::fabs(x) > _OuterRadius) {
        if (_Pivot) _Pivot->SetRotation(180);
    } else {
        // At the edge the arrow turns sideways and x is pinned one _OuterRadius inside the border.
        const float side = x > 0 ? 1.0f : x < 0 ? -1.0f : 0.0f;
        if (_Pivot) _Pivot->SetRotation(side * -90);
        x = (hx - _OuterRadius) * side;
    }
    // Each side's stacked height counts only as far as the marker is near that side: with y 100,
    // yL 140, cL 0.5 and cR 1 the result is 120.
    const float spread = Mathf::LerpUnclamped(Mathf::LerpUnclamped(y, yL, 1 - cL), yR, 1 - cR);
    // With hy 540, _OuterRadius 50 and _TopPadding 60 the height stays within -490..430.
    return {x, Mathf::Clamp(spread, _OuterRadius - hy, hy - _TopPadding - _OuterRadius)};
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::ControlPointMarkerWidget)
FOX_TYPE(fox::battle::hud::PivotedArrowWidget)
