#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/ui/ViewsContainer.h"
#include "engine/scene/GameObject.h"

namespace fox::ui::testing {

// Checks that the widget finds each view by its type, run once every view is in place.
using ViewLookupChecks = std::vector<std::function<void()>>;

// Each puts every view of one catalogue on its own object below the widget, with its check. One file
// each: the views' lookups are most of the test's compile, and so they compile side by side.
void AddLabelViewLookups(core::ViewsContainer* widget, ViewLookupChecks& checks);
void AddPictureViewLookups(core::ViewsContainer* widget, ViewLookupChecks& checks);
void AddCanvasGroupViewLookups(core::ViewsContainer* widget, ViewLookupChecks& checks);
void AddWidgetViewLookups(core::ViewsContainer* widget, ViewLookupChecks& checks);

}  // namespace fox::ui::testing

#define FOX_TEST_ADD_VIEW_LOOKUP(Cls, Base, Full)                                                \
    {                                                                                            \
        auto* part = engine::GameObject::Create(#Cls, widget->transform())->AddComponent<Cls>(); \
        widget->Views.emplace_back(part);                                                        \
        checks.push_back([widget, part] { EXPECT_EQ(widget->GetView<Cls>(), part) << #Cls; });   \
    }
