// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "ui/post-process/FGGamePostProcessController.h"
#include "ui/post-process/FGMenuPostProcessController.h"
#include "ui/post-process/IGraphicsFeatures.h"

FOX_TYPE(fox::ui::FGGamePostProcessController)
FOX_TYPE(fox::ui::FGMenuPostProcessController)
FOX_TYPE(fox::ui::IGraphicsFeatures)
