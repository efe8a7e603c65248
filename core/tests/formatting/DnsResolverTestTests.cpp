/*
 * Checks that DnsResolverTest looks a host up on a worker thread and reports the outcome on the
 * main thread. The fixture builds an engine on a manual clock and collects its log, while each
 * fixture test installs its own resolver function through SetResolver. Promises act as gates that
 * hold the worker inside the lookup until the test wants it to go on, so the order of events does
 * not depend on timing. The component starts its worker in Start, so nothing is looked up until a
 * frame has been stepped.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/formatting/DnsResolverTest.h"
#include "core/logging/EngineLogBridge.h"
#include "engine/core/Engine.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/time/ManualClock.h"
#include "engine/time/ManualStepper.h"

namespace fox::core {
namespace {

class DnsResolverTestTest : public ::testing::Test {
protected:
    // clock_ and log_ are built by their member initialisers before this body runs, so they can be
    // handed to the engine here. The bridge and the stepper hold on to the engine and must come
    // after it.
    DnsResolverTestTest() {
        engine::Engine::Options options;
        options.clock = clock_;
        options.consoleToSpdlog = false;
        options.persistentDataPath = (std::filesystem::temp_directory_path() / "fox-core-dns-tests").string();
        engine_ = std::make_unique<engine::Engine>(options);
        engine_->console().AddSink(log_);
        bridge_ = std::make_unique<ScopedEngineLog>(*engine_);
        step_ = std::make_unique<engine::ManualStepper>(*engine_, *clock_);
    }
    // Tears down in reverse: the stepper and the bridge refer to the engine, so they go first. The
    // resolver is static and the lambdas capture locals of a test by reference, so it is cleared
    // to keep the next test from calling a stale one.
    ~DnsResolverTestTest() override {
        step_.reset();
        bridge_.reset();
        engine_.reset();
        DnsResolverTest::SetResolver({});
    }

    // Frames until the callback has run; the worker ends on its own time, so frames are stepped
    // (no waiting on the clock) until the main thread sees it.
    void StepUntilReported() {
        for (int i = 0; i < 1'000'000 && !result_; ++i) {
            step_->Step();
            if (!result_) std::this_thread::yield();
        }
        ASSERT_TRUE(result_.has_value()) << "no report";
    }

    // The fields written here are not atomic. They rely on the callback running on the thread that
    // steps the engine, which callback_thread_ lets a test verify.
    DnsResolverTest::Callback Record() {
        return [this](bool ok) {
            result_ = ok;
            callback_thread_ = std::this_thread::get_id();
            ++calls_;
        };
    }

    std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
    std::shared_ptr<engine::CaptureLogSink> log_ = std::make_shared<engine::CaptureLogSink>();
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<ScopedEngineLog> bridge_;
    std::unique_ptr<engine::ManualStepper> step_;
    // Empty means that no report has come yet, which is different from a report of false.
    std::optional<bool> result_;
    std::thread::id callback_thread_;
    int calls_ = 0;
};

TEST_F(DnsResolverTestTest, ReportsSuccessOnTheMainThreadOnlyAfterTheLookupEnded) {
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::atomic<std::thread::id> lookup_thread{};
    // A plain string is enough: the worker writes it before waiting at the gate, and the test
    // reads it only after the report.
    std::string looked_up;
    DnsResolverTest::SetResolver([&](const std::string& host) {
        lookup_thread = std::this_thread::get_id();
        looked_up = host;
        opened.wait();
    });

    DnsResolverTest::TestHost("backend.example", Record());
    // The object exists as soon as TestHost returns, before any frame has run.
    ASSERT_NE(engine::GameObject::Find("DnsResolverTest"), nullptr);
    step_->StepFrames(5);
    EXPECT_FALSE(result_.has_value());

    gate.set_value();
    StepUntilReported();
    EXPECT_EQ(*result_, true);
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(callback_thread_, std::this_thread::get_id());
    EXPECT_NE(lookup_thread.load(), std::this_thread::get_id());
    EXPECT_EQ(looked_up, "backend.example");
    EXPECT_EQ(log_->Count(engine::LogType::Error), 0u);

    // Further frames show that the object removes itself and that the callback is not repeated.
    step_->StepFrames(3);
    EXPECT_EQ(engine::GameObject::Find("DnsResolverTest"), nullptr);
    EXPECT_EQ(calls_, 1);
}

TEST_F(DnsResolverTestTest, AFailedLookupIsLoggedAsAnErrorAndReportsFalse) {
    DnsResolverTest::SetResolver(
        [](const std::string& host) { throw std::runtime_error("no such host " + host); });
    DnsResolverTest::TestHost("nowhere.example", Record());
    StepUntilReported();
    EXPECT_EQ(*result_, false);
    // The text of the exception thrown on the worker has to reach the log on its way to the false
    // result.
    EXPECT_TRUE(log_->Contains(engine::LogType::Error, "no such host nowhere.example"));
    step_->Step();
    EXPECT_EQ(engine::GameObject::Find("DnsResolverTest"), nullptr);
}

TEST_F(DnsResolverTestTest, DisablingWhileTheLookupRunsWaitsForTheWorker) {
    // entered can be set only once, as a second set_value would throw, so this resolver allows for
    // exactly one lookup.
    std::promise<void> entered, gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::atomic<bool> finished{false};
    DnsResolverTest::SetResolver([&](const std::string&) {
        entered.set_value();
        opened.wait();
        finished = true;
    });
    DnsResolverTest* test = DnsResolverTest::TestHost("slow.example", Record());
    step_->Step();  // Start launches the worker

    // set_enabled(false) blocks the main thread until the worker ends, so another thread has to
    // open the gate; opening it after that call would deadlock. Waiting for entered makes sure the
    // lookup has begun.
    std::thread opener([&] {
        entered.get_future().wait();
        gate.set_value();
    });
    test->set_enabled(false);
    EXPECT_TRUE(finished.load());
    opener.join();
    step_->StepFrames(3);
    // The lookup succeeded, but a disabled component gets no frame in which to report it.
    EXPECT_FALSE(result_.has_value());

    // Enabled again, it reports what the worker found.
    test->set_enabled(true);
    step_->Step();
    EXPECT_EQ(result_, std::optional<bool>(true));
}

TEST_F(DnsResolverTestTest, DestroyingTheObjectMidLookupJoinsTheWorker) {
    std::promise<void> entered, gate;
    std::shared_future<void> opened = gate.get_future().share();
    DnsResolverTest::SetResolver([&](const std::string&) {
        entered.set_value();
        opened.wait();
    });
    DnsResolverTest::TestHost("slow.example", Record());
    step_->Step();
    std::thread opener([&] {
        entered.get_future().wait();
        gate.set_value();
    });
    // Destroys at once instead of at the end of the frame, so the join happens inside this call.
    // The worker uses promises on this stack and must be done before they go out of scope.
    engine::Object::DestroyImmediate(engine::GameObject::Find("DnsResolverTest"));
    opener.join();
    step_->Step();
    EXPECT_FALSE(result_.has_value());
}

// Uses no fixture, since ResolveWithSystem needs neither an engine nor an installed resolver.
// Numeric loopback addresses need no name server.
TEST(DnsResolverSystem, ResolvesLoopbackNamesLocally) {
    EXPECT_NO_THROW(DnsResolverTest::ResolveWithSystem("127.0.0.1"));
    EXPECT_NO_THROW(DnsResolverTest::ResolveWithSystem("::1"));
    EXPECT_THROW(DnsResolverTest::ResolveWithSystem(""), std::runtime_error);
}

}  // namespace
}  // namespace fox::core
