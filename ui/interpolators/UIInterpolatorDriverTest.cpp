/*
 * Passes the edited value to the driver on the same object, if there is one.
 */
#include "ui/interpolators/UIInterpolatorDriverTest.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

void UIInterpolatorDriverTest::OnValidate() {
    if (auto* driver = GetComponent<UIInterpolatorDriver>()) driver->SetTargetFraction(TargetFraction);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::UIInterpolatorDriverTest)
