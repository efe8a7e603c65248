// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "ui/layout/Anchor2d.h"
#include "ui/layout/IFastScrollLayoutWidget.h"

FOX_TYPE(fox::ui::Anchor2d)
FOX_TYPE(fox::ui::IFastScrollLayoutWidget)
FOX_TYPE(fox::ui::IFastScrollLayoutWidgetPool)
