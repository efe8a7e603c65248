#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"

namespace fox::engine {

class Component;
class Engine;
class CoroutineScheduler;

namespace detail {

enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    Seconds,
    Realtime,
    EndOfFrame,
    FixedUpdate,
    Until,
    While,
    Routine,
    Operation,
    Nested
};

struct Wait {
    WaitKind kind = WaitKind::None;
    int frame = 0;            // frame in which the wait began
    std::uint64_t point = 0;  // resume points passed when the wait began
    double until = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> routine;
    std::shared_ptr<AsyncOperation> op;
};

// One started routine: a stack of frames (inline-awaited routines on top) and what the top waits on.
struct RoutineTask {
    std::vector<Coroutine::handle_type> stack;
    Wait wait;
    Component* host = nullptr;
    std::shared_ptr<RoutineState> state;
    CoroutineScheduler* scheduler = nullptr;
    std::size_t slot = 0;  // index in the scheduler's list
    bool running = false;
    bool stop_requested = false;
};

}  // namespace detail

// Runs the routines of one engine. Each routine lives on a host component and ends when it
// returns, is stopped, or its host is destroyed or deactivated; every suspended frame is owned
// here and freed then. An exception ends only the routine that threw it, and is logged.
class CoroutineScheduler {
public:
    explicit CoroutineScheduler(Engine& engine) : engine_(engine) {}
    ~CoroutineScheduler();
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    // Runs the routine to its first wait now; an empty handle when it ended there.
    CoroutineHandle Start(Coroutine routine, Component* host);
    void Stop(const CoroutineHandle& handle);
    void StopAll(const Component* host);
    void StopEverything();

    // Resume points of the frame loop.
    void RunFixedPoint();
    void RunFramePoint();
    void RunEndOfFramePoint();

    std::size_t runningCount() const;

    // For the awaiters.
    void BeginWait(Coroutine::handle_type h, detail::Wait wait);
    Engine& engine() { return engine_; }

private:
    enum class Point { Fixed, Frame, EndOfFrame };
    void RunPoint(Point point);
    bool Ready(detail::RoutineTask& t, Point point, std::uint64_t pointSeq);
    void Step(detail::RoutineTask& t);
    void Finish(detail::RoutineTask& t);
    void ResumeWaitersOf(const detail::RoutineState* state, Point point, std::uint64_t pointSeq);
    void Compact();
    // A task made or taken from the spare ones, cleared.
    std::unique_ptr<detail::RoutineTask> TakeTask();

    static constexpr std::size_t kSpareTasksKept = 64;
    Engine& engine_;
    std::vector<std::unique_ptr<detail::RoutineTask>> tasks_;        // in start order; null once ended
    std::vector<std::unique_ptr<detail::RoutineTask>> spare_tasks_;  // ended, kept for reuse
    std::uint64_t points_ = 0;
    int iterating_ = 0;
    bool holes_ = false;
};

}  // namespace fox::engine
