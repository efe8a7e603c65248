/*
 * Applies the lookup-check macro to the widget view list for the given container.
 */
#include "ui/tests/views/CataloguedViewLookup.h"
#include "ui/views/WidgetViews.h"

namespace fox::ui::testing {

void AddWidgetViewLookups(core::ViewsContainer* widget, ViewLookupChecks& checks) {
    FOX_WIDGET_VIEWS(FOX_TEST_ADD_VIEW_LOOKUP)
}

}  // namespace fox::ui::testing
