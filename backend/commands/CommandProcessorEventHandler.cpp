#include "backend/commands/CommandProcessorEventHandler.h"

#include "engine/app/Application.h"

namespace fox::backend::SharedLogicClient {

std::string CommandProcessorEventHandler::JsonSavePath() {
    return engine::Application::Current().persistentDataPath() + "/saveRealtime.json";
}

}  // namespace fox::backend::SharedLogicClient

FOX_TYPE(fox::backend::SharedLogicClient::CommandProcessorEventHandler)
