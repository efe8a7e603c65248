#pragma once

#include <string_view>

#include "runtime/Object.h"

namespace fox::backend {

// Where the file storage reports: the engine console and the back-end log.
class ILog {
    FOX_INTERFACE(ILog, "CorvidLib.SaveSystem.FileSystemStorage.ILog")
public:
    virtual void LogWarning(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
    virtual void Log(std::string_view message) = 0;
    virtual void ServerLogError(std::string_view tag, std::string_view message) = 0;
    virtual void ServerLogInfo(std::string_view tag, std::string_view message) = 0;
};

}  // namespace fox::backend
