/*
 * Records what each suspended routine waits for and resumes it at one of three points of the frame
 * loop. An awaiter writes a Wait into the routine's task; a later RunPoint asks Ready whether that
 * wait is over and has Step resume the top frame. Finish frees the frames and leaves a null slot
 * in tasks_, which Compact closes when no pass is iterating. Running code may start or stop
 * routines in the middle of a pass, so handles and loops rely on the shared RoutineState rather
 * than on the task itself.
 */
#include "engine/coroutine/CoroutineScheduler.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/scene/Component.h"
#include "runtime/BlockPool.h"
#include "runtime/MakePooled.h"

namespace fox::engine {

using detail::RoutineTask;
using detail::Wait;
using detail::WaitKind;

namespace {

// What `wait = Wait{}` leaves, without building and moving an empty wait: most waits hold nothing.
void ClearWait(Wait& wait) {
    // A field added to Wait must be reset here too, or its value carries over into the next wait.
    wait.kind = WaitKind::None;
    wait.frame = 0;
    wait.point = 0;
    wait.until = 0;
    if (wait.predicate) wait.predicate = nullptr;
    if (wait.routine) wait.routine.reset();
    if (wait.op) wait.op.reset();
}

void Begin(Coroutine::handle_type h, Wait wait) {
    RoutineTask* t = h.promise().task;
    if (t && t->scheduler) t->scheduler->BeginWait(h, std::move(wait));
}

}  // namespace

void* Coroutine::promise_type::operator new(std::size_t size) {
    return rt::PoolAllocator<std::byte>{}.allocate(size);
}

void Coroutine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    rt::PoolAllocator<std::byte>{}.deallocate(static_cast<std::byte*>(frame), size);
}

// ---- awaiters ----

void NestedRoutineAwaiter::await_suspend(Coroutine::handle_type h) {
    parent = h;
    RoutineTask* t = h.promise().task;
    child.promise().task = t;
    // The task's stack owns the child from here; the emptied handle keeps the awaiter's destructor
    // from destroying the frame a second time.
    t->stack.push_back(std::exchange(child, {}));
    ClearWait(t->wait);
    // Not a real wait: it tells Step to loop and resume the new top frame at once.
    t->wait.kind = WaitKind::Nested;
}

void NestedRoutineAwaiter::await_resume() {
    // Step stores the child's exception in the parent's promise before resuming it. The exchange
    // empties it, so a later co_await does not throw it again. The parent is unset when the child
    // was empty and nothing was suspended.
    if (parent && parent.promise().child_error) {
        std::rethrow_exception(std::exchange(parent.promise().child_error, nullptr));
    }
}

void AsyncOperationAwaiter::await_suspend(Coroutine::handle_type h) {
    Wait w;
    w.kind = WaitKind::Operation;
    w.op = op;
    Begin(h, std::move(w));
}

// The most common wait, set in place. It reads only its frame: the resume point counts for the fixed
// and end-of-frame waits.
void NextFrameAwaiter::await_suspend(Coroutine::handle_type h) {
    RoutineTask* t = h.promise().task;
    if (!t || !t->scheduler) return;
    ClearWait(t->wait);
    t->wait.kind = WaitKind::NextFrame;
    t->wait.frame = t->scheduler->engine().time().frameCount();
}

void NextFrame::await_suspend(Coroutine::handle_type h) const {
    NextFrameAwaiter{}.await_suspend(h);
}

void WaitForSeconds::await_suspend(Coroutine::handle_type h) const {
    RoutineTask* t = h.promise().task;
    if (!t) return;
    Wait w;
    w.kind = WaitKind::Seconds;
    // With game time 12.0 and seconds 0.5, until is 12.5: the routine goes on at the first frame
    // point of a later frame whose frameTime has reached that.
    w.until = t->scheduler->engine().time().time() + static_cast<double>(seconds);
    Begin(h, std::move(w));
}

void WaitForSecondsRealtime::await_suspend(Coroutine::handle_type h) const {
    RoutineTask* t = h.promise().task;
    if (!t) return;
    Wait w;
    w.kind = WaitKind::Realtime;
    w.until = t->scheduler->engine().realtimeSinceStartup() + static_cast<double>(seconds);
    Begin(h, std::move(w));
}

void WaitForEndOfFrame::await_suspend(Coroutine::handle_type h) const {
    Wait w;
    w.kind = WaitKind::EndOfFrame;
    Begin(h, std::move(w));
}

void WaitForFixedUpdate::await_suspend(Coroutine::handle_type h) const {
    Wait w;
    w.kind = WaitKind::FixedUpdate;
    Begin(h, std::move(w));
}

void WaitUntil::await_suspend(Coroutine::handle_type h) const {
    Wait w;
    w.kind = WaitKind::Until;
    w.predicate = predicate;
    Begin(h, std::move(w));
}

void WaitWhile::await_suspend(Coroutine::handle_type h) const {
    Wait w;
    w.kind = WaitKind::While;
    w.predicate = predicate;
    Begin(h, std::move(w));
}

void CoroutineHandle::Awaiter::await_suspend(Coroutine::handle_type h) {
    Wait w;
    w.kind = WaitKind::Routine;
    w.routine = state;
    // Not lowered when a waiter is stopped, so a count above zero only means that a search for
    // waiters is worthwhile.
    ++state->waiters;
    Begin(h, std::move(w));
}

// ---- scheduler ----

CoroutineScheduler::~CoroutineScheduler() {
    // Finish lowers the count on each host, so hosts of routines still listed must be alive here.
    StopEverything();
}

void CoroutineScheduler::BeginWait(Coroutine::handle_type h, Wait wait) {
    RoutineTask* t = h.promise().task;
    wait.frame = engine_.time().frameCount();
    // RunPoint raises points_ before stepping: a wait begun during pass 7 records 7, fails the
    // test 7 < 7, and can end from pass 8 on.
    wait.point = points_;
    t->wait = std::move(wait);
}

std::unique_ptr<RoutineTask> CoroutineScheduler::TakeTask() {
    if (spare_tasks_.empty()) return std::make_unique<RoutineTask>();
    std::unique_ptr<RoutineTask> task = std::move(spare_tasks_.back());
    spare_tasks_.pop_back();
    // Finish has already emptied the stack, the wait and the host; the flags and the shared state
    // are what remains.
    task->running = false;
    task->stop_requested = false;
    // The shared state is taken again only when no handle of the ended routine holds it.
    if (task->state && task->state.use_count() == 1) {
        *task->state = detail::RoutineState{};
    } else {
        // A handle to the ended routine must go on reading finished; reusing its state would tie
        // it to the new routine.
        task->state.reset();
    }
    return task;
}

CoroutineHandle CoroutineScheduler::Start(Coroutine routine, Component* host) {
    if (!routine.valid()) return {};
    std::unique_ptr<RoutineTask> task = TakeTask();
    task->stack.push_back(routine.release());
    // Tasks live on the heap behind unique_ptr, so this raw pointer holds while tasks_ grows or is
    // compacted.
    task->stack.back().promise().task = task.get();
    task->host = host;
    task->scheduler = this;
    if (!task->state) task->state = rt::MakePooled<detail::RoutineState>();
    task->state->task = task.get();
    task->state->host = host;
    if (host) ++host->routine_count_;
    RoutineTask& t = *task;
    // Copied before Step, which may end the routine and recycle or free its task. The handle
    // returned then exists but is not running.
    std::shared_ptr<detail::RoutineState> state = t.state;
    t.slot = tasks_.size();
    tasks_.push_back(std::move(task));
    Step(t);
    return CoroutineHandle(std::move(state));
}

// Resumes the top frame until the task really waits or ends. If A awaits B inline, A suspends as
// Nested, B runs next, and once B ends A goes on, all in one call unless B waits.
void CoroutineScheduler::Step(RoutineTask& t) {
    t.running = true;
    while (!t.stack.empty() && !t.stop_requested) {
        // Taken by value, since the resumed routine may push a child and move the stack's storage.
        Coroutine::handle_type h = t.stack.back();
        ClearWait(t.wait);
        h.resume();
        if (t.stop_requested) break;
        if (h.done()) {
            // Read before destroy: the promise lives inside the frame.
            std::exception_ptr error = h.promise().error;
            t.stack.pop_back();
            h.destroy();
            if (t.stack.empty()) {
                if (error) engine_.console().LogException(error, t.host, "coroutine");
                break;
            }
            // Set even when null; await_resume of the parent rethrows it if there is one.
            t.stack.back().promise().child_error = error;
            continue;
        }
        if (t.wait.kind == WaitKind::Nested) continue;  // run the routine it awaits inline now
        break;
    }
    t.running = false;
    if (t.stop_requested || t.stack.empty()) Finish(t);
}

// The task must not be running. It may be freed or reused by the time this returns, so callers
// check a RoutineState they hold instead of t.
void CoroutineScheduler::Finish(RoutineTask& t) {
    // Inner frames first, so that a routine never outlives one it awaits.
    while (!t.stack.empty()) {
        t.stack.back().destroy();
        t.stack.pop_back();
    }
    // From here on every handle to this routine reads finished.
    t.state->task = nullptr;
    if (t.host) --t.host->routine_count_;
    // The ended task keeps its room (its stack, its shared state when nobody else holds it) for the
    // next routine: effects start one at every shot. What it waited on is let go now.
    ClearWait(t.wait);
    t.host = nullptr;
    if (spare_tasks_.size() < kSpareTasksKept) {
        spare_tasks_.push_back(std::move(tasks_[t.slot]));
    } else {
        tasks_[t.slot].reset();  // frees t
    }
    // The list is not shifted here because a loop over it may be under way.
    holes_ = true;
}

// Waiters of a suspended routine are not stepped here; they go on when a pass next finds the state
// finished.
void CoroutineScheduler::Stop(const CoroutineHandle& handle) {
    const auto& state = handle.state();
    if (!state || !state->task) return;
    RoutineTask* t = state->task;
    if (t->running) {
        t->stop_requested = true;  // ends at its next wait
    } else {
        Finish(*t);
    }
}

void CoroutineScheduler::StopAll(const Component* host) {
    if (!host || host->routine_count_ == 0) return;
    // Indexed with the size read anew, since destructors run by Finish could add routines.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask* t = tasks_[i].get();
        if (!t || t->host != host) continue;
        if (t->running) {
            t->stop_requested = true;
        } else {
            Finish(*t);
        }
    }
}

void CoroutineScheduler::StopEverything() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        if (RoutineTask* t = tasks_[i].get()) {
            if (t->running) {
                // A running routine cannot have its frame destroyed under it, so Step finishes it
                // once it suspends.
                t->stop_requested = true;
            } else {
                Finish(*t);
            }
        }
    }
}

std::size_t CoroutineScheduler::runningCount() const {
    // Ended routines leave null slots until Compact, so the list's size would count too many.
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return t != nullptr; }));
}

void CoroutineScheduler::Compact() {
    tasks_.erase(std::remove(tasks_.begin(), tasks_.end(), nullptr), tasks_.end());
    // Finish finds its entry by slot: when A, null, B becomes A, B, the slot of B must go from 2
    // to 1.
    for (std::size_t i = 0; i < tasks_.size(); ++i) tasks_[i]->slot = i;
    holes_ = false;
}

void CoroutineScheduler::RunFixedPoint() {
    RunPoint(Point::Fixed);
}
void CoroutineScheduler::RunFramePoint() {
    RunPoint(Point::Frame);
}
void CoroutineScheduler::RunEndOfFramePoint() {
    RunPoint(Point::EndOfFrame);
}

bool CoroutineScheduler::Ready(RoutineTask& t, Point point, std::uint64_t pointSeq) {
    Wait& w = t.wait;
    // Tested before the point, so this wait can end at any of the three.
    if (w.kind == WaitKind::Routine) return !w.routine || w.routine->finished();
    const int frame = engine_.time().frameCount();
    switch (point) {
        case Point::Fixed: return w.kind == WaitKind::FixedUpdate && w.point < pointSeq;
        case Point::EndOfFrame: return w.kind == WaitKind::EndOfFrame && w.point < pointSeq;
        case Point::Frame: break;
    }
    switch (w.kind) {
        // A wait begun in frame 10 ends in frame 11 at the earliest, even if another frame point
        // runs in frame 10.
        case WaitKind::NextFrame: return frame > w.frame;
        case WaitKind::Seconds: return frame > w.frame && engine_.time().frameTime() >= w.until;
        case WaitKind::Realtime: return frame > w.frame && engine_.realtimeSinceStartup() >= w.until;
        case WaitKind::Operation: return !w.op || w.op->isDone();
        case WaitKind::Until:
        case WaitKind::While: {
            if (frame <= w.frame) return false;
            try {
                // An empty predicate ends either wait: it counts as true for Until and as false
                // for While.
                bool holds = w.predicate ? w.predicate() : (w.kind == WaitKind::Until);
                return w.kind == WaitKind::Until ? holds : !holds;
            } catch (...) {
                engine_.console().LogException(std::current_exception(), t.host, "coroutine wait predicate");
                Finish(t);
                return false;
            }
        }
        // A routine that suspended without recording a wait also lands here and stays until it is
        // stopped.
        default: return false;
    }
}

void CoroutineScheduler::RunPoint(Point point) {
    // Only the outermost pass may compact; a nested one would shift the indices its caller is
    // using.
    if (iterating_ == 0 && holes_) Compact();
    const std::uint64_t seq = ++points_;
    ++iterating_;
    // Routines started during the pass have already run to their first wait, so this loop leaves
    // them out.
    const std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineTask* t = tasks_[i].get();
        if (!t || t->running) continue;
        // Holding the state keeps TakeTask from reusing it, so finished() below still speaks of
        // this routine even if its task is recycled.
        std::shared_ptr<detail::RoutineState> state = t->state;
        if (!Ready(*t, point, seq)) continue;
        if (state->finished()) continue;  // a predicate threw
        Step(*t);
        if (state->finished() && state->waiters > 0) ResumeWaitersOf(state.get(), point, seq);
    }
    --iterating_;
}

void CoroutineScheduler::ResumeWaitersOf(const detail::RoutineState* state, Point point,
                                         std::uint64_t pointSeq) {
    // Searches the whole list, so a waiter placed before the ended routine also goes on in this
    // pass. If B waits on A and C on B, and B ends when resumed, the recursion resumes C too.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask* t = tasks_[i].get();
        if (!t || t->running || t->wait.kind != WaitKind::Routine || t->wait.routine.get() != state) continue;
        std::shared_ptr<detail::RoutineState> own = t->state;
        Step(*t);
        if (own->finished() && own->waiters > 0) ResumeWaitersOf(own.get(), point, pointSeq);
    }
}

}  // namespace fox::engine
