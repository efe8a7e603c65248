/*
 * Applies the lookup macro to the label view catalogue, with `widget` and `checks` in scope.
 */
#include "ui/tests/views/CataloguedViewLookup.h"
#include "ui/views/LabelViews.h"

namespace fox::ui::testing {

void AddLabelViewLookups(core::ViewsContainer* widget, ViewLookupChecks& checks) {
    FOX_LABEL_VIEWS(FOX_TEST_ADD_VIEW_LOOKUP)
}

}  // namespace fox::ui::testing
