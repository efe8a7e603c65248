#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/ui/ViewsContainer.h"
#include "ui/tests/UiTest.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/views/WidgetViews.h"

namespace fox::ui::testing {
namespace {

class CataloguedViewLookupTest : public UiTest {};

// Every catalogued view sits on its own object below a widget and is found there by its type.
TEST_F(CataloguedViewLookupTest, EveryCataloguedViewIsFoundByTypeInAWidget) {
    auto* widget = engine::GameObject::Create("Widget")->AddComponent<core::ViewsContainer>();
    std::vector<std::function<void()>> checks;
#define FOX_TEST_ADD_VIEW(Cls, Base, Full)                                                       \
    {                                                                                            \
        auto* part = engine::GameObject::Create(#Cls, widget->transform())->AddComponent<Cls>(); \
        widget->Views.emplace_back(part);                                                        \
        checks.push_back([widget, part] { EXPECT_EQ(widget->GetView<Cls>(), part) << #Cls; });   \
    }
    FOX_LABEL_VIEWS(FOX_TEST_ADD_VIEW)
    FOX_PICTURE_VIEWS(FOX_TEST_ADD_VIEW)
    FOX_CANVAS_GROUP_VIEWS(FOX_TEST_ADD_VIEW)
    FOX_WIDGET_VIEWS(FOX_TEST_ADD_VIEW)
#undef FOX_TEST_ADD_VIEW
    EXPECT_GT(checks.size(), 130u);
    for (const auto& check : checks) check();
}

}  // namespace
}  // namespace fox::ui::testing
