#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/common/modes/ControlPointControllers.h"
#include "battle/common/modes/ModeViews.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/markers/QMMarkerWidget.h"
#include "ui/palette/PalleteColor.h"

namespace fox::battle::hud {

// One widget's wish at a screen edge: the height it wants and the vertical space it needs (0 away
// from the edge); the adjusted height follows the spreading, smoothed.
class ConrolPointTracker {
public:
    static constexpr float kSmoothing = 7.0f;

    float DesiredPosition = 0;
    float DesiredWidth = 0;

    float Bottom() const { return DesiredPosition - DesiredWidth / 2; }
    float Top() const { return DesiredPosition + DesiredWidth / 2; }
    float AdjustedPosition() const { return _AdjustedPosition; }
    // One smoothing step towards v (by the frame time).
    void SetAdjustedPosition(float v);

private:
    float _AdjustedPosition = 0;
};

// Spreads the widgets gathered at one screen edge so that their vertical extents do not overlap.
class BorderDeclampHandler {
public:
    static constexpr float _MinVal = 0.01f;

    int Register(float position, float width);
    // Stores the wish; returns the position the last Process computed.
    float GetAdjustedPosition(int index, float position, float width);
    void Process();
    const std::vector<ConrolPointTracker>& Trackers() const { return _Trackers; }

private:
    std::vector<ConrolPointTracker> _Trackers;
    std::vector<std::size_t> _curBatch;
    std::vector<std::size_t> _TempTrackers;
};

// The arrow under a point's marker: turned around the screen normal, its contents kept upright.
class PivotedArrowWidget final : public engine::MonoBehaviour {
    FOX_CLASS(PivotedArrowWidget, "QM.UI.Markers.PivotedArrowWidget", engine::MonoBehaviour)
public:
    engine::Ref<engine::RectTransform> _Contents;

    void SetRotation(float angle);
    float Rotation() const { return _Rotation; }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Contents); }

private:
    float _Rotation = 0;
};

// A point's marker on the battle screen: name and owner colour, the smoothed capture fill, the
// captured animation once per owning side; it fades and shrinks with distance, stays on screen
// (clamped to the border, the arrow then pointing out) and is spread with the others at the side edges.
class ControlPointMarkerWidget : public ui::QMMarkerWidget<modes::ControlPointMarkerData> {
    FOX_CLASS(ControlPointMarkerWidget, "QM.UI.Markers.ControlPointMarkerWidget",
              ui::QMMarkerWidget<modes::ControlPointMarkerData>)
public:
    static constexpr float kFillTolerance = 0.001f;
    static constexpr float kProbeDistance = 5.0f;
    static constexpr float kSpreadWidth = 2.4f;

    engine::Ref<modes::ControlPointUiView> _CheckpointStatusWidget;
    std::shared_ptr<ui::PalleteColor> _AlliedColor;
    std::shared_ptr<ui::PalleteColor> _HostileColor;
    engine::Ref<PivotedArrowWidget> _Pivot;
    float _InnerRadius = 20;
    float _OuterRadius = 30;
    float _TopPadding = 100;
    float _SmoothTime = 3;
    float _maxDist = 15;
    float _minDist = 5;
    float _minAlhpa = 0.5f;
    float _minScale = 0.8f;

    void Start() override;
    void OnDestroy() override;
    void HandleData(const modes::ControlPointMarkerData& data) override;
    engine::Vector2 TransformPosition(const engine::Vector3& worldPosition) override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_CheckpointStatusWidget);
        remap(_Pivot);
        remap(_CanvasGroup);
    }

    bool IAmBoss() const { return _IAmBoss; }
    int CapturedAnimationsPlayed() const { return capturedPlays_; }
    float Fill() const;
    // The shared pair of the current battle scene (null before its first widget starts).
    static std::shared_ptr<BorderDeclampHandler> Left();
    static std::shared_ptr<BorderDeclampHandler> Right();

protected:
    // Name, colour, fill and the captured animation (the minimap's label does the same).
    void HandleStatus(const modes::ControlPointMarkerData& data);
    // Joins the current pair of handlers, making it (and driving it) when there is none.
    void JoinHandlers();

private:
    bool _IAmBoss = false;
    int _LeftID = -1;
    int _RightID = -1;
    engine::Ref<engine::CanvasGroup> _CanvasGroup;
    float _DefaultScaleValue = 1;
    engine::Vector3 _DefaultNormalizedScale{1, 1, 1};
    bool _Started = false;
    float _TargetFill = 0;
    float _T = 0;
    std::optional<bool> _lastOwnerIsAllied;
    int capturedPlays_ = 0;
    // The pair this widget's trackers are in: a pair dropped with its scene is not the current one.
    std::weak_ptr<BorderDeclampHandler> joinedLeft_;
};

}  // namespace fox::battle::hud
