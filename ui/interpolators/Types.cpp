// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "ui/interpolators/UIColorInterpolator.h"
#include "ui/interpolators/UICountInterpolator.h"
#include "ui/interpolators/UILayoutGroupInterpolator.h"
#include "ui/interpolators/UIScaleInterpolator.h"

FOX_TYPE(fox::ui::UIColorInterpolator)
FOX_TYPE(fox::ui::UICountInterpolator)
FOX_TYPE(fox::ui::UIGraphicColorInterpolator)
FOX_TYPE(fox::ui::UILayoutGroupInterpolator)
FOX_TYPE(fox::ui::UIPivotInterpolator)
FOX_TYPE(fox::ui::UIScaleInterpolator)
