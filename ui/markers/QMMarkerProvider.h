#pragma once

#include "core/ui/battle/MarkerProvider.h"
#include "engine/math/Vector3.h"
#include "ui/markers/MarkerLayer.h"

namespace fox::ui {

// A battle marker provider: it has a layer, which picks the canvases that show it.
template <class W, class D>
class QMMarkerProvider : public core::TypedMarkerProvider<W, D>, public IQMMarkerLayerProvider {
    FOX_INLINE_CLASS(QMMarkerProvider, "QM.UI.Markers.QMMarkerProvider`2", core::TypedMarkerProvider<W, D>,
                     IQMMarkerLayerProvider)
public:
    MarkerLayer GetLayer() const override { return Layer(); }
    virtual MarkerLayer Layer() const { return _Layer; }
    void set_Layer(MarkerLayer layer) { _Layer = layer; }

    // Whether `target` lies on the side of `source` that `direction` points to.
    static bool CheckPositionInHemiplane(const engine::Vector3& source, const engine::Vector3& target,
                                         const engine::Vector3& direction) {
        return engine::Vector3::Dot(target - source, direction) > 0.0f;
    }

protected:
    QMMarkerProvider() = default;

private:
    MarkerLayer _Layer = MarkerLayer::Default;
};

}  // namespace fox::ui
