/*
 * Builds one engine, runs its frames and tears it down. The constructor wires clock, console and
 * application together and makes the engine current; RunFrame then runs loads, hooks, component
 * messages and routines in a fixed order, with this engine current for the frame and the former
 * one restored afterwards. Preferences, tweens, physics and web requests are made on first
 * request. Shutdown sends the quit notices while the objects still exist, then destroys them, and
 * later frames do nothing.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/log/SpdlogSink.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/SystemClock.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/GUILayout.h"
#include "engine/web/WebRequests.h"

namespace fox::engine {

namespace {
// Null before the first engine is made and after the current one is destroyed.
Engine* g_current_engine = nullptr;
}

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options)
    : clock_(options.clock ? std::move(options.clock) : std::make_shared<SystemClock>()),
      world_(*this),
      coroutines_(*this),
      scenes_(*this),
      resources_(*this) {
    time_.set_fixedDeltaTime(options.fixedDeltaTime);
    time_.set_maximumDeltaTime(options.maximumDeltaTime);
    time_.Start(clock_->MonotonicSeconds());
    console_.set_frame_source(time_.frameCountPtr());
    if (options.consoleToSpdlog) console_.AddSink(std::make_shared<SpdlogSink>());
    resources_.set_root(std::move(options.contentRoot));
    application_ = std::make_unique<Application>();
    if (!options.persistentDataPath.empty()) application_->SetPersistentDataPath(options.persistentDataPath);
    application_->SetErrorHook([this](const std::string& message) { console_.Log(LogType::Error, message); });
    application_->quitRequested += [this](int) { RequestQuit(); };
    MakeCurrent();
}

PlayerPrefs& Engine::playerPrefs() {
    if (!prefs_) {
        prefs_ = std::make_unique<PlayerPrefs>(
            application_->persistentDataPath(),
            [this](const std::string& message) { console_.Log(LogType::Error, message); });
        // Published only for the current engine, so that asking another engine for its settings
        // does not switch the static facade; MakeCurrent publishes them later.
        if (g_current_engine == this) PlayerPrefs::SetCurrent(prefs_.get());
    }
    return *prefs_;
}

TweenRunner& Engine::tweens() {
    if (!tweens_) tweens_ = std::make_unique<TweenRunner>(*this);
    return *tweens_;
}

PhysicsWorld& Engine::physics() {
    if (!physics_) physics_ = std::make_unique<PhysicsWorld>(*this);
    return *physics_;
}

void Engine::WaitBetweenFrames(double seconds) {
    // Tests the member rather than calling webRequests(), so that waiting does not create the
    // service.
    if (web_) {
        web_->WaitForFinished(seconds);
    } else if (seconds > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
}

WebRequests& Engine::webRequests() {
    if (!web_) web_ = std::make_unique<WebRequests>(*this);
    return *web_;
}

Engine::~Engine() {
    Engine* keep = g_current_engine;
    g_current_engine = this;  // messages sent on the way out reach this engine
    Shutdown();
    // An engine destroyed while another was current hands the place back; if it was current
    // itself, none is.
    g_current_engine = keep == this ? nullptr : keep;
    if (&Application::Current() == application_.get()) Application::SetCurrent(nullptr);
    // MakeCurrent also restores the application and preferences pointers, which the pointer
    // assignment above leaves untouched.
    if (g_current_engine) g_current_engine->MakeCurrent();
}

Engine* Engine::Current() {
    return g_current_engine;
}

void Engine::MakeCurrent() {
    g_current_engine = this;
    Application::SetCurrent(application_.get());
    // None yet: PlayerPrefs::Current() then makes this engine's rather than keep another's.
    PlayerPrefs::SetCurrent(prefs_.get());
    // The source captures nothing and looks up the engine at each call, so it holds no pointer to
    // an engine that may be destroyed.
    Mathf::SetDeltaTimeSource(
        [] { return g_current_engine ? static_cast<float>(g_current_engine->time().deltaTime()) : 0.0f; });
}

rt::Subscription Engine::AddLoopHook(PlayerLoopPoint point, std::function<void()> hook) {
    if (!hook) return {};
    rt::Subscription id{next_hook_++};
    hooks_.push_back(Hook{point, id, std::make_shared<const std::function<void()>>(std::move(hook))});
    return id;
}

bool Engine::RemoveLoopHook(rt::Subscription subscription) {
    auto it = std::find_if(hooks_.begin(), hooks_.end(), [&](const Hook& h) { return h.id == subscription; });
    if (it == hooks_.end()) return false;
    hooks_.erase(it);
    return true;
}

void Engine::RunHooks(PlayerLoopPoint point) {
    if (hooks_.empty()) return;
    // Indexed with the size read anew, because a hook may add another and make the vector
    // reallocate; one added for the same point runs in this same pass.
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].point != point) continue;
        const std::shared_ptr<const std::function<void()>> fn = hooks_[i].fn;  // a hook may remove itself
        try {
            (*fn)();
        } catch (...) {
            console_.LogException(std::current_exception(), nullptr, "engine loop hook");
        }
    }
}

void Engine::RunFrame() {
    if (shut_down_) return;
    Engine* keep = g_current_engine;
    g_current_engine = this;
    in_frame_ = true;
    time_.BeginFrame(clock_->MonotonicSeconds());

    // Loads come before the starts, so that components they bring in are started ahead of this
    // frame's fixed steps and Update.
    if (scenes_.hasPending()) scenes_.ProcessPending();
    if (resources_.hasPending()) resources_.ProcessRequests();
    RunHooks(PlayerLoopPoint::EarlyUpdate);
    world_.RunStarts();

    // Runs as many steps as the time state grants, possibly none. The flag covers the hooks and
    // routines of the step too, not just the components.
    while (time_.NextFixedStep()) {
        time_.set_inFixedTimeStep(true);
        world_.RunFixedUpdate();
        RunHooks(PlayerLoopPoint::FixedUpdate);
        coroutines_.RunFixedPoint();
        time_.set_inFixedTimeStep(false);
    }

    world_.RunStarts();  // components enabled during the fixed steps
    RunHooks(PlayerLoopPoint::PreUpdate);
    world_.RunUpdate();
    coroutines_.RunFramePoint();
    RunHooks(PlayerLoopPoint::Update);
    world_.RunLateUpdate();
    // The immediate-mode interface pass comes after the late frame, and only for a client that uses it.
    if (GUILayout::HasUsers()) GUILayout::RunPass();
    RunHooks(PlayerLoopPoint::PostLateUpdate);
    // End-of-frame routines run before the flush, while objects whose destruction is still pending
    // exist; garbage is collected only after it.
    coroutines_.RunEndOfFramePoint();
    world_.FlushDestroys();
    world_.CollectGarbage();
    in_frame_ = false;
    g_current_engine = keep;
}

void Engine::SetApplicationPaused(bool paused) {
    // A repeated notice sends nothing: two calls with true give one message. The field changes
    // before the broadcast, so receivers already read the new state.
    if (paused_ == paused || shut_down_) return;
    paused_ = paused;
    world_.BroadcastApplicationPause(paused);
    try {
        applicationPaused.Invoke(paused);
    } catch (...) {
        console_.LogException(std::current_exception(), nullptr, "applicationPaused");
    }
}

void Engine::SetApplicationFocus(bool focused) {
    // focused_ starts as true, so a first notice of true is no change and sends nothing.
    if (focused_ == focused || shut_down_) return;
    focused_ = focused;
    world_.BroadcastApplicationFocus(focused);
    try {
        applicationFocused.Invoke(focused);
    } catch (...) {
        console_.LogException(std::current_exception(), nullptr, "applicationFocused");
    }
}

void Engine::Shutdown() {
    if (shut_down_) return;
    world_.BroadcastApplicationQuit();
    try {
        quitting.Invoke();
    } catch (...) {
        console_.LogException(std::current_exception(), nullptr, "quitting");
    }
    application_->NotifyQuitting();
    // Set after the notices and before the destruction: components torn down below can see it, as
    // VirtualCameraUpdater does to skip removing its hook.
    shut_down_ = true;
    // Flushed after the quit handlers, so the settings they wrote are included.
    if (prefs_) prefs_->Flush();
    world_.DestroyAll();
    coroutines_.StopEverything();
}

}  // namespace fox::engine
