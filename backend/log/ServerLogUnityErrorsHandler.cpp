/*
 * Collects error and exception texts from the engine console and posts them to the log server in
 * batches. Start fills the dependencies, subscribes to the console and, outside the editor, starts
 * the loop. The console callback and the loop share one pack: the callback appends to it, the loop
 * serializes and empties it.
 */
#include "backend/log/ServerLogUnityErrorsHandler.h"

#include <string_view>

#include "backend/log/ServerLog.h"
#include "core/di/ContainerHolder.h"
#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/log/LogConsole.h"
#include "engine/web/WebRequest.h"

namespace fox::backend {

void ServerLogUnityErrorsHandler::Start() {
    core::ContainerHolder::Container()->BuildUp(*this);
    _console = engine::Debug::console();
    if (_console) {
        subscription_ = _console->logMessageReceived.Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                OnConsoleMessage(text, type);
            });
    }
    // The name is copied once, so a later change of GameName does not reach this pack.
    _logMessagesGroup.Game = ServerLog::GameName;
    if (engine::Application::Current().isEditor()) return;
    StartCoroutine(PostLoop());
}

void ServerLogUnityErrorsHandler::OnDestroy() {
    // Unsubscribing comes first, so no console message arrives while the handler is being torn
    // down.
    subscription_.Reset();
    _console = nullptr;
}

void ServerLogUnityErrorsHandler::OnConsoleMessage(const std::string& text, engine::LogType type) {
    if (type == engine::LogType::Error || type == engine::LogType::Exception)
        _logMessagesGroup.Errors.push_back(text);
}

engine::Coroutine ServerLogUnityErrorsHandler::PostLoop() {
    for (;;) {
        co_await engine::WaitForSeconds(1.0f);
        // Without a configuration the texts stay in the pack and are tried again a second later.
        if (_logMessagesGroup.Errors.empty() || !_config) continue;
        // The JSON must be made before the clear; Game survives it, and texts logged afterwards go
        // into the next post.
        const std::string json = _logMessagesGroup.ToJson();
        _logMessagesGroup.Errors.clear();
        engine::WebRequest::Post(_config->LogServer + std::string(ServerLog::kCountLogErrorRequest),
                                 std::vector<std::uint8_t>(json.begin(), json.end()))
            ->Send();
    }
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::ServerLogUnityErrorsHandler)
