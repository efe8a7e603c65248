/*
 * Exercises a buffer that holds one action and runs it on a later frame. The fixture registers a
 * routine runner in the container before it makes the buffer; the tests then push actions, step
 * frames of 0.02 s by hand and compare the order in which the actions noted their texts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/frame/CoroutineExecutor.h"
#include "engine/scene/GameObject.h"
#include "ui/background/InvokeBuffer.h"
#include "ui/tests/UiTest.h"

namespace fox::ui {
namespace {

// A buffer on the shared routine runner of the global container.
class InvokeBufferTest : public testing::UiTest {
protected:
    InvokeBufferTest() {
        auto* host = engine::GameObject::Create("Routines")->AddComponent<core::CoroutineExecutor>();
        // The aliasing constructor over an empty shared_ptr gives a pointer that owns nothing, so
        // the container will not delete a component that belongs to its game object.
        container().RegisterInstance<core::ICoroutineExecutor>(
            std::shared_ptr<core::ICoroutineExecutor>(std::shared_ptr<void>(), host));
        buffer_ = std::make_unique<InvokeBuffer>();
    }
    void Frame() { step().Step(0.02f); }
    // The text is captured by value because the action may run frames after the caller's string is
    // gone.
    std::function<void()> Note(std::string text) {
        return [this, text] { runs_.push_back(text); };
    }

    std::unique_ptr<InvokeBuffer> buffer_;
    std::vector<std::string> runs_;
};

TEST_F(InvokeBufferTest, PushesWithinAFrameRunOnlyTheLastOnceOnTheNextFrame) {
    buffer_->Push(Note("first"));
    buffer_->Push(Note("second"));
    buffer_->Push(Note("third"));
    EXPECT_TRUE(runs_.empty());
    Frame();
    EXPECT_EQ(runs_, (std::vector<std::string>{"third"}));
    // Two more frames show that the action was dropped after its run and does not repeat.
    Frame();
    Frame();
    EXPECT_EQ(runs_, (std::vector<std::string>{"third"}));
    EXPECT_FALSE(buffer_->HasPending());
}

TEST_F(InvokeBufferTest, AnIgnoringPushRunsAtOnceAndLeavesThePendingActionAlone) {
    buffer_->Push(Note("pending"));
    buffer_->Push(Note("now"), true);
    EXPECT_EQ(runs_, (std::vector<std::string>{"now"}));
    Frame();
    EXPECT_EQ(runs_, (std::vector<std::string>{"now", "pending"}));
}

TEST_F(InvokeBufferTest, APushMadeByTheRunningActionRunsOnTheFrameAfter) {
    // The pending slot must be free while "outer" runs: a buffer that cleared it after the call
    // would lose the inner push.
    buffer_->Push([this] {
        runs_.push_back("outer");
        buffer_->Push(Note("inner"));
    });
    Frame();
    EXPECT_EQ(runs_, (std::vector<std::string>{"outer"}));
    Frame();
    EXPECT_EQ(runs_, (std::vector<std::string>{"outer", "inner"}));
}

// The buffered action's exception used to leave the routine: it is logged, and the next push runs.
TEST_F(InvokeBufferTest, AThrowingActionIsLoggedAndTheNextPushStillRuns) {
    buffer_->Push([] { throw std::runtime_error("broken redraw"); });
    Frame();
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "broken redraw"));
    buffer_->Push(Note("after"));
    Frame();
    EXPECT_EQ(runs_, (std::vector<std::string>{"after"}));
}

TEST_F(InvokeBufferTest, ABufferDestroyedWhileAnActionIsPendingRunsNothing) {
    buffer_->Push(Note("never"));
    buffer_.reset();
    Frame();
    EXPECT_TRUE(runs_.empty());
}

}  // namespace
}  // namespace fox::ui
