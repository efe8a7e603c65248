// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "scene-scripts/widgets/LockedData.h"
#include "scene-scripts/widgets/WidgetMarkers.h"

FOX_TYPE(fox::scenescripts::DownloadToPlay)
FOX_TYPE(fox::scenescripts::LockedData)
FOX_TYPE(fox::scenescripts::RouletteName)
FOX_TYPE(fox::scenescripts::StatName)
FOX_TYPE(fox::scenescripts::WidgetContext)
