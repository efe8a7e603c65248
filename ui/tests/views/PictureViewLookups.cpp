/*
 * Applies the lookup macro to the picture view catalogue, with `widget` and `checks` in scope.
 */
#include "ui/tests/views/CataloguedViewLookup.h"
#include "ui/views/PictureViews.h"

namespace fox::ui::testing {

void AddPictureViewLookups(core::ViewsContainer* widget, ViewLookupChecks& checks) {
    FOX_PICTURE_VIEWS(FOX_TEST_ADD_VIEW_LOOKUP)
}

}  // namespace fox::ui::testing
