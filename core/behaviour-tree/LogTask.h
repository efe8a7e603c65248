#pragma once

#include <string>

#include "core/behaviour-tree/Task.h"
#include "core/logging/ConsoleLog.h"

namespace fox::core::behaviourtree {

// Writes its message to the console and succeeds.
class LogTask : public Task {
    FOX_CLASS(LogTask, "Tools.BehaviourTree.LogTask", Task)
public:
    std::string Message;

    TaskStatus Run() override {
        ConsoleLog::Log(Message);
        return TaskStatus::Success;
    }
};

}  // namespace fox::core::behaviourtree
