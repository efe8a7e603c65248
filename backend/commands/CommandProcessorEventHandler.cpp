/*
 * Joins the path anew on each call from the current application's data folder, so nothing is
 * cached here.
 */
#include "backend/commands/CommandProcessorEventHandler.h"

#include "engine/app/Application.h"

namespace fox::backend {

std::string CommandProcessorEventHandler::JsonSavePath() {
    return engine::Application::Current().persistentDataPath() + "/saveRealtime.json";
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::CommandProcessorEventHandler)
