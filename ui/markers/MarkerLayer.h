#pragma once

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "runtime/Object.h"

namespace fox::ui {

// The surface a marker belongs to: each battle marker canvas shows the providers of its own layer.
enum class MarkerLayer { Default = 0, BattlePass = 1, MiniMap = 2 };

class IQMMarkerLayerProvider {
    FOX_INTERFACE(IQMMarkerLayerProvider, "QM.UI.Markers.IQMMarkerLayerProvider")
public:
    virtual MarkerLayer GetLayer() const = 0;
};

// A provider whose widgets go into the grouped canvas's container of this name.
class IMarkerGroup {
    FOX_INTERFACE(IMarkerGroup, "QM.UI.Markers.IMarkerGroup")
public:
    virtual const std::string& GroupName() const = 0;
};

// A view that fades through its canvas group.
class ICanvasGroupHolder {
    FOX_INTERFACE(ICanvasGroupHolder, "QM.UI.Markers.ICanvasGroupHolder")
public:
    virtual engine::CanvasGroup* GetCanvasGroup() const = 0;
};

}  // namespace fox::ui
