// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "ui/markers/MarkerLayer.h"

FOX_TYPE(fox::ui::ICanvasGroupHolder)
FOX_TYPE(fox::ui::IMarkerGroup)
FOX_TYPE(fox::ui::IQMMarkerLayerProvider)
