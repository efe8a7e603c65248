#pragma once

#include "core/logging/ILogger.h"

namespace fox::core {

// The client's game logger: warnings and errors go to the console; plain messages are dropped.
class UnityLogger final : public rt::Object, public ILogger {
    FOX_CLASS(UnityLogger, "Common.Logger.UnityLogger", rt::Object, ILogger)
public:
    void Log(std::string_view message) override;
    void LogError(std::string_view message) override;
    void LogWarning(std::string_view message) override;
};

}  // namespace fox::core
