#pragma once

#include "core/ui/View.h"

namespace fox::devtools {

// Marks an interface element that the "ui_test" switch hides.
class TEST_UITestingElement final : public core::View {
    FOX_CLASS(TEST_UITestingElement, "GamePlay.Test.TEST_UITestingElement", core::View)
};

}  // namespace fox::devtools
