// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "ui/customization/CustomizationViews.h"
#include "runtime/Object.h"

FOX_TYPE(fox::ui::CustomizationControlsView)
FOX_TYPE(fox::ui::CustomizationElementSelectionView)
