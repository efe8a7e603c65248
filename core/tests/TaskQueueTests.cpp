/*
 * Checks how a task queue injects, starts, finishes and fails its tasks, using small tasks whose
 * end the test controls. The tasks and the queue's callbacks write into one shared log, so a
 * single vector comparison pins the order across both. Some tasks complete inside their own run,
 * which makes the queue start the next one on the same call stack; others stay pending until the
 * test ends them by hand. The fixture has to install a fresh container and clear the log first,
 * since both are global state.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/di/ContainerHolder.h"
#include "core/tasks/AutoCompletedTask.h"
#include "core/tasks/TaskQueue.h"
#include "core/tasks/TasksExtensions.h"
#include "runtime/DescribeException.h"

namespace fox::core {
namespace {

std::vector<std::string> g_log;
// Number of StepTask runs now on the call stack.
int g_depth = 0;

// Completes inside Run when `sync`, else when told; records its runs and the nesting depth.
class StepTask : public Task {
    FOX_INLINE_CLASS(StepTask, "Test.Tasks.StepTask", Task)
public:
    StepTask() = default;
    StepTask(std::string name, bool sync) : name(std::move(name)), sync(sync) {}

    // The depth is logged before it is raised, so an outermost run logs 0. Complete is called
    // while it is raised, so a task the queue starts from there logs 1.
    void Run() override {
        g_log.push_back("run " + name + " at depth " + std::to_string(g_depth));
        ++g_depth;
        // Without `sync` the run returns with the task still pending, and the test ends it later
        // through Finish or Break.
        if (sync) Complete();
        --g_depth;
    }
    void Finish() { Complete(); }
    void Break(const std::string& why) { Fail(std::runtime_error(why)); }

    std::string name;
    bool sync = true;
};

struct Marker : rt::Object {
    FOX_INLINE_CLASS(Marker, "Test.Tasks.Marker", rt::Object)
};

// Registers the marker only while it runs, so a task injected earlier in the same list can't have
// it.
class RegisterMarkerTask : public AutoCompletedTask {
    FOX_INLINE_CLASS(RegisterMarkerTask, "Test.Tasks.RegisterMarkerTask", AutoCompletedTask)
protected:
    void AutoCompletedRun() override {
        ContainerHolder::Container()->RegisterInstance(std::make_shared<Marker>());
    }
};

class UseMarkerTask : public AutoCompletedTask {
    FOX_INLINE_CLASS(UseMarkerTask, "Test.Tasks.UseMarkerTask", AutoCompletedTask)
    FOX_DEPENDENCIES(UseMarkerTask, FOX_DEPENDENCY(_Marker))
public:
    std::shared_ptr<Marker> seen;

protected:
    // Copies the injected dependency out for the test to read; it is null when no marker could be
    // resolved.
    void AutoCompletedRun() override { seen = _Marker; }

private:
    std::shared_ptr<Marker> _Marker;
};

class TaskQueueTest : public ::testing::Test {
protected:
    TaskQueueTest() {
        g_log.clear();
        g_depth = 0;
        ContainerHolder::SetContainer(std::make_shared<Container>());
        // One test injects UseMarkerTask before a Marker is registered and expects a null field
        // there, not an error.
        ContainerHolder::Container()->IgnoreResolveErrors = true;
    }
    ~TaskQueueTest() override { ContainerHolder::SetContainer(nullptr); }

    // A queue that logs injections, completion and failure into g_log.
    static std::shared_ptr<TaskQueue> LoggingQueue(const std::vector<std::shared_ptr<Task>>& tasks) {
        auto q = std::make_shared<TaskQueue>();
        for (const auto& t : tasks) q->AddTask(t);
        // The cast is unchecked, so only StepTask or classes derived from it may go into a
        // LoggingQueue.
        q->OnBeforeTaskStart = [](Task& t) { g_log.push_back("inject " + static_cast<StepTask&>(t).name); };
        q->OnQueueComplete = [] { g_log.emplace_back("complete"); };
        q->OnQueueFailed = [](Task& t, const std::exception_ptr& e) {
            g_log.push_back("failed " + static_cast<StepTask&>(t).name + ": " + rt::DescribeException(e));
        };
        // The queue is handed back idle: each test calls RunQueue itself, after any set-up of its
        // own.
        return q;
    }
};

TEST_F(TaskQueueTest, AnEmptyListCompletesBeforeRunReturns) {
    bool completed = false;
    auto q = TasksExtensions::RunTasksListAsQueue(
        {}, [&] { completed = true; }, [](Task&, const std::exception_ptr&) {});
    EXPECT_TRUE(completed);
}

TEST_F(TaskQueueTest, SynchronousTasksRunInOrderNestedEachInjectedJustBeforeItRuns) {
    // The same kind of task sits on both sides of the registration. If the whole list were
    // injected up front, both would see null.
    auto use_before = std::make_shared<UseMarkerTask>();
    auto use_after = std::make_shared<UseMarkerTask>();
    auto a = std::make_shared<StepTask>("a", true);
    auto b = std::make_shared<StepTask>("b", true);
    bool completed = false;
    // The helper also starts the queue, so everything has already run when it returns.
    auto q = TasksExtensions::RunTasksListAsQueue(
        {use_before, std::make_shared<RegisterMarkerTask>(), use_after, a, b}, [&] { completed = true; },
        [](Task&, const std::exception_ptr&) {});
    EXPECT_TRUE(completed);
    EXPECT_EQ(use_before->seen, nullptr);  // injected before the marker was registered
    EXPECT_NE(use_after->seen, nullptr);
    // Each synchronous completion starts the next task inside the previous one's Run.
    EXPECT_EQ(g_log, (std::vector<std::string>{"run a at depth 0", "run b at depth 1"}));
}

TEST_F(TaskQueueTest, AFailureStopsTheQueueBeforeTheNextTaskIsInjected) {
    auto failing = std::make_shared<StepTask>("f", false);
    // "a" completes inside its run at depth 0, so "f" is injected and run at depth 1 and stays
    // pending. Break then reports the failure, and "c" is never injected.
    auto q =
        LoggingQueue({std::make_shared<StepTask>("a", true), failing, std::make_shared<StepTask>("c", true)});
    q->RunQueue();
    failing->Break("no server");
    EXPECT_EQ(g_log, (std::vector<std::string>{"inject a", "run a at depth 0", "inject f", "run f at depth 1",
                                               "failed f: no server"}));
    // Only "c" is left; the failed task no longer counts as pending.
    EXPECT_EQ(q->PendingCount(), 1u);
}

TEST_F(TaskQueueTest, ATaskWhoseContainerIsGoneFailsInsteadOfRunningUninjected) {
    // Left pending on purpose: the queue halts here, which lets the test remove the container
    // before the next task is injected.
    auto waiting = std::make_shared<StepTask>("waiting", false);
    auto use = std::make_shared<UseMarkerTask>();
    std::string failure;
    bool completed = false;
    auto q = TasksExtensions::RunTasksListAsQueue(
        {waiting, use}, [&] { completed = true; },
        [&](Task& t, const std::exception_ptr& e) {
            failure = t.GetType().Name() + ": " + rt::DescribeException(e);
        });
    // The expected failure shows that the queue doesn't keep the container alive by itself.
    ContainerHolder::SetContainer(nullptr);
    waiting->Finish();
    EXPECT_FALSE(completed);
    EXPECT_EQ(use->seen, nullptr);
    EXPECT_NE(failure.find("UseMarkerTask: The container of the task list is gone: Test.Tasks.UseMarkerTask"),
              std::string::npos)
        << failure;
}

TEST_F(TaskQueueTest, ATaskThatReportsTwiceMovesTheQueueOnce) {
    auto first = std::make_shared<StepTask>("first", false);
    // "second" never completes, so a queue that moved twice would show up as an extra "complete"
    // entry. It logs depth 0 because Finish is called from the test, outside any run.
    auto q = LoggingQueue({first, std::make_shared<StepTask>("second", false)});
    q->RunQueue();
    first->Finish();
    first->Finish();
    first->Break("late failure");
    EXPECT_EQ(g_log, (std::vector<std::string>{"inject first", "run first at depth 0", "inject second",
                                               "run second at depth 0"}));
}

class ListenerTask : public StepTask {
    FOX_INLINE_CLASS(ListenerTask, "Test.Tasks.ListenerTask", StepTask)
public:
    ListenerTask() : StepTask("listener", false) {}
    void Run() override {
        // Subscribes during the run, by which time the queue is already listening, so this
        // listener is called after the queue's.
        OnComplete += [](Task&) { g_log.emplace_back("own listener"); };
        StepTask::Run();
    }
};

TEST_F(TaskQueueTest, EarlierListenersRunBeforeTheQueueMovesOnAndOwnOnesAfter) {
    auto task = std::make_shared<ListenerTask>();
    task->OnComplete += [](Task&) { g_log.emplace_back("earlier listener"); };
    auto q = LoggingQueue({task, std::make_shared<StepTask>("next", true)});
    q->RunQueue();
    // Drops the entries from the start, leaving only what Finish causes.
    g_log.clear();
    // "next" is synchronous, so it runs and the whole queue completes inside this call, before the
    // task's own listener gets its turn.
    task->Finish();
    EXPECT_EQ(g_log, (std::vector<std::string>{"earlier listener", "inject next", "run next at depth 0",
                                               "complete", "own listener"}));
}

TEST_F(TaskQueueTest, AnErrorThrownOutOfRunReachesTheCaller) {
    class Throwing : public StepTask {
    public:
        void Run() override { throw std::runtime_error("thrown, not reported"); }
    };
    auto q = LoggingQueue({std::make_shared<Throwing>()});
    // An exception leaving Run isn't turned into a reported failure: it passes through RunQueue to
    // whoever called it.
    EXPECT_THROW(q->RunQueue(), std::runtime_error);
}

TEST_F(TaskQueueTest, ADestroyedQueueIgnoresLateReports) {
    auto waiting = std::make_shared<StepTask>("waiting", false);
    auto q = LoggingQueue({waiting, std::make_shared<StepTask>("never", true)});
    q->RunQueue();
    // Releases the queue while the test still holds the waiting task. Its later completion must
    // neither reach the destroyed queue nor start "never".
    q.reset();
    waiting->Finish();
    EXPECT_EQ(g_log, (std::vector<std::string>{"inject waiting", "run waiting at depth 0"}));
}

TEST_F(TaskQueueTest, AFailureWithoutAFailureCallbackIsAProgrammingError) {
    auto failing = std::make_shared<StepTask>("f", false);
    TaskQueue q;
    q.AddTask(failing);
    q.RunQueue();
    // The error surfaces from the call that reported the failure, here Break, because RunQueue
    // returned long before.
    EXPECT_THROW(failing->Break("x"), std::logic_error);
    EXPECT_THROW(q.AddTask(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace fox::core
