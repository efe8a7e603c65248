#pragma once

#include <string>
#include <string_view>

namespace fox::core {

// Where the process's start-up stands, as the initializer that runs it keeps it. A host reads this
// rather than the console, whose lines are worded for people and may change.
struct StartUpOutcome {
    enum class State { NotStarted, Running, Complete, Failed };

    State state = State::NotStarted;
    // For a failed start-up, its own error line: the failed task's report, or the exception the
    // engine caught while the start-up ran (a task that throws never reports).
    std::string error;

    bool IsRunning() const { return state == State::Running; }
    bool IsComplete() const { return state == State::Complete; }
    bool IsFailed() const { return state == State::Failed; }

    // The error line of a start-up ended by an exception, from the console's text of it.
    static std::string ThrewError(std::string_view exception) {
        return "Initialization task threw: " + std::string(exception);
    }
};

}  // namespace fox::core
