#pragma once

#include "backend/save/filesystem/ILog.h"
#include "runtime/Object.h"

namespace fox::backend {

// The engine console for the plain lines, the back-end log for the tagged ones.
class ConsoleLog final : public rt::Object, public ILog {
    FOX_CLASS(ConsoleLog, "CorvidLib.SaveSystem.FileSystemStorage.ConsoleLog", rt::Object, ILog)
public:
    void LogWarning(std::string_view message) override;
    void LogError(std::string_view message) override;
    void Log(std::string_view message) override;
    void ServerLogError(std::string_view tag, std::string_view message) override;
    void ServerLogInfo(std::string_view tag, std::string_view message) override;
};

}  // namespace fox::backend
