#pragma once

#include <string_view>

#include "runtime/Object.h"

namespace fox::core {

// The game logger that services receive from the container.
class ILogger {
    FOX_INTERFACE(ILogger, "GameServerProtocol.Sources.Logger.ILogger")
public:
    virtual void Log(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
    virtual void LogWarning(std::string_view message) = 0;
};

}  // namespace fox::core
