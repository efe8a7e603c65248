/*
 * Runs the normal graphic rebuild first and then logs an error, so the logging adds to the rebuild
 * instead of replacing it.
 */
#include "devtools/test-scenes/DEBUG_UIRebuildLogger.h"

#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"

namespace fox::devtools {

void DEBUG_UIRebuildLogger::Rebuild(engine::CanvasUpdate update) {
    engine::Graphic::Rebuild(update);
    // The object is passed along as well as its name, because several objects may share one name.
    core::ConsoleLog::LogError("REBUILD: " + gameObject()->name(), gameObject());
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::DEBUG_UIRebuildLogger)
