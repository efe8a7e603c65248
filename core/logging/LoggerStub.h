#pragma once

#include "core/logging/ILogger.h"

namespace fox::core {

// A game logger that writes nothing.
class LoggerStub final : public rt::Object, public ILogger {
    FOX_CLASS(LoggerStub, "GameServerProtocol.Sources.Logger.LoggerStub", rt::Object, ILogger)
public:
    void Log(std::string_view) override {}
    void LogError(std::string_view) override {}
    void LogWarning(std::string_view) override {}
};

}  // namespace fox::core
