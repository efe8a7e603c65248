/*
 * Writes one fixed line to the console log each time the engine reports a changed parent, and
 * keeps no state.
 */
#include "devtools/test-scenes/CanvasCallbackTest.h"

#include "core/logging/ConsoleLog.h"

namespace fox::devtools {

void CanvasCallbackTest::OnTransformParentChanged() {
    core::ConsoleLog::Log("TEST OnTransformParentChanged");
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::CanvasCallbackTest)
