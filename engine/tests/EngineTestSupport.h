/*
 * Gives engine tests a fixture with a hand-driven clock and a captured log, and a component that
 * writes its lifecycle messages into one shared trace. A test acts on objects or steps the engine,
 * then takes the trace, which also empties it, and compares the lines with the expected order.
 * Since the recorders share one list, the order between objects shows as well as the order within
 * one.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "engine/core/Engine.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/time/ManualClock.h"
#include "engine/time/ManualStepper.h"
#include "engine/time/Time.h"

namespace fox::engine::testing {

// What the recorders saw, in order ("A.Awake", "B.Update"...).
inline std::vector<std::string>& Trace() {
    // A static inside an inline function is one object for the whole program, so test sources
    // including this header share the list.
    static std::vector<std::string> lines;
    return lines;
}

// Records every message it gets as "<object name>.<message>"; hooks let a test act inside one.
class Recorder : public MonoBehaviour {
    FOX_INLINE_CLASS(Recorder, "Tests.Recorder", MonoBehaviour)
public:
    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onLateUpdate, onFixedUpdate, onDestroy;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", nullptr); }
    void Start() override { Note("Start", onStart); }
    void FixedUpdate() override { Note("FixedUpdate", onFixedUpdate); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void OnDisable() override { Note("OnDisable", nullptr); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)", nullptr); }
    void OnApplicationFocus(bool focused) override {
        Note(focused ? "Focus(true)" : "Focus(false)", nullptr);
    }
    void OnApplicationQuit() override { Note("Quit", nullptr); }

private:
    // The line is added before the hook runs, so whatever the hook causes is listed after it. The
    // name is read at that moment: a recorder on a clone of "Proto" writes "Proto(Clone).Awake". A
    // nullptr hook becomes an empty function and is skipped.
    void Note(const char* what, const std::function<void(Recorder&)>& hook) {
        Trace().push_back(name() + "." + what);
        if (hook) hook(*this);
    }
};

// A fresh engine on a manual clock with a captured console for every test.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        // The previous test's engine is destroyed after that test's last Take(), so its recorders
        // may have left lines behind.
        Trace().clear();
        Engine::Options options;
        options.clock = clock_;
        options.consoleToSpdlog = false;
        options.contentRoot = std::string(FOX_TEST_FIXTURES) + "/content";
        engine_ = std::make_unique<Engine>(options);
        engine_->console().AddSink(log_);
        step_ = std::make_unique<ManualStepper>(*engine_, *clock_);
    }
    ~EngineTest() override {
        // The stepper is built on the engine, so it goes first. The clock and the sink are still
        // held by the fixture while the engine shuts down.
        step_.reset();
        engine_.reset();
    }

    Engine& engine() { return *engine_; }
    ManualStepper& step() { return *step_; }
    CaptureLogSink& log() { return *log_; }
    ManualClock& clock() { return *clock_; }

    // The trace since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(Trace());
        return out;
    }

    // Initialised before the constructor body runs, which hands both the clock and the sink to the
    // engine.
    std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
    std::shared_ptr<CaptureLogSink> log_ = std::make_shared<CaptureLogSink>();
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<ManualStepper> step_;
};

using Lines = std::vector<std::string>;

}  // namespace fox::engine::testing
