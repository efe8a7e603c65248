#include <gtest/gtest.h>

#include "core/ui/ViewsContainer.h"
#include "ui/tests/UiTest.h"
#include "ui/tests/views/CataloguedViewLookup.h"

namespace fox::ui::testing {
namespace {

class CataloguedViewLookupTest : public UiTest {};

// Every catalogued view sits on its own object below a widget and is found there by its type.
TEST_F(CataloguedViewLookupTest, EveryCataloguedViewIsFoundByTypeInAWidget) {
    auto* widget = engine::GameObject::Create("Widget")->AddComponent<core::ViewsContainer>();
    ViewLookupChecks checks;
    AddLabelViewLookups(widget, checks);
    AddPictureViewLookups(widget, checks);
    AddCanvasGroupViewLookups(widget, checks);
    AddWidgetViewLookups(widget, checks);
    EXPECT_GT(checks.size(), 130u);
    for (const auto& check : checks) check();
}

}  // namespace
}  // namespace fox::ui::testing
