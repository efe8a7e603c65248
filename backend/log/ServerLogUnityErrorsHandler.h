#pragma once

#include <string>

#include "backend/config/Config.h"
#include "backend/log/LogErrorsPack.h"
#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "engine/core/Ref.h"
#include "engine/log/LogType.h"
#include "engine/scene/MonoBehaviour.h"
#include "runtime/Event.h"
#include "runtime/ScopedSubscription.h"

namespace fox::engine {
class LogConsole;
}

namespace fox::backend {

// Counts the console's errors and exceptions on the log server: their texts are collected and
// posted once per second of game time, without retry (the server does the counting). In the
// editor they are only collected. A persistent component singleton, made with the server log.
class ServerLogUnityErrorsHandler final : public engine::MonoBehaviour {
    FOX_CLASS(ServerLogUnityErrorsHandler, "CorvidLib.ServerLogClient.ServerLogUnityErrorsHandler",
              engine::MonoBehaviour)
    FOX_DEPENDENCIES(ServerLogUnityErrorsHandler, FOX_DEPENDENCY(_config))
public:
    ServerLogUnityErrorsHandler() = default;
    // A copy listens on its own.
    ServerLogUnityErrorsHandler(const ServerLogUnityErrorsHandler&) = delete;
    ServerLogUnityErrorsHandler& operator=(const ServerLogUnityErrorsHandler&) = delete;

    // The texts collected since the last post.
    const LogErrorsPack& pending() const { return _logMessagesGroup; }

    void Start() override;
    void OnDestroy() override;

private:
    void OnConsoleMessage(const std::string& text, engine::LogType type);
    engine::Coroutine PostLoop();

    engine::Ref<Config> _config;
    LogErrorsPack _logMessagesGroup;
    engine::LogConsole* _console = nullptr;
    rt::ScopedSubscription subscription_;  // last: it ends before what the handler uses
};

}  // namespace fox::backend
