#pragma once

#include <string>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "core/tasks/AutoCompletedTask.h"

namespace fox::core {

// Writes one console line when the queue reaches it: where a start-up stands, between its lists.
class LogLineTask : public AutoCompletedTask {
    FOX_CLASS(LogLineTask, "FG.Core.Initialization.Tasks.LogLineTask", AutoCompletedTask)

public:
    explicit LogLineTask(std::string line) : line_(std::move(line)) {}

protected:
    void AutoCompletedRun() override { ConsoleLog::Write(LogType::Log, line_); }

private:
    std::string line_;
};

}  // namespace fox::core
