// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "ui/scene-settings/MinimapSettings.h"

FOX_TYPE(fox::ui::MinimapControlPointsSettings)
FOX_TYPE(fox::ui::MinimapSettings)
