#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/coroutine/CoroutineScheduler.h"
#include "engine/log/LogConsole.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/LayerTable.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/World.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/time/IClock.h"
#include "engine/time/TimeState.h"
#include "runtime/Event.h"

namespace fox::engine {

class Camera;
class PhysicsWorld;
class TweenRunner;
class WebRequests;

// Points of the frame where engine services (physics, animation, tweens, web requests, cameras)
// hook their own per-frame work.
enum class PlayerLoopPoint {
    EarlyUpdate,     // frame start, after scene and resource loads: input, polled requests
    FixedUpdate,     // each fixed step, after the components' FixedUpdate: physics
    PreUpdate,       // before Update
    Update,          // after Update and the routines: animation, tweens
    PostLateUpdate,  // after LateUpdate: cameras, rendering
};

// One headless engine: its clock and frame loop, scene objects, routines, scenes, resources and
// console. Everything lives per instance; the static facades (Time, Debug, Resources,
// SceneManager, GameObject::Create ...) reach the current engine, which the newest engine becomes
// on construction.
class Engine {
public:
    struct Options {
        std::shared_ptr<IClock> clock;                  // the system clock when none
        std::filesystem::path contentRoot = "content";  // Resources root folder
        bool consoleToSpdlog = true;                    // an SpdlogSink on the console
        float fixedDeltaTime = TimeState::kDefaultFixedDeltaTime;
        float maximumDeltaTime = TimeState::kDefaultMaximumDeltaTime;
        std::string persistentDataPath;  // the environment's folder when empty
    };

    Engine();
    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    void MakeCurrent();

    // Runs one frame at the clock's current reading.
    void RunFrame();
    // Between the frames of a real-time loop: spends up to `seconds` on the sockets of the web
    // requests in flight and returns as soon as one has finished, so that the request's owner sees
    // it in the next frame rather than a frame's sleep later; asleep when none is in flight.
    void WaitBetweenFrames(double seconds);

    // Application notices; the messages go to the components of active objects.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocus(bool focused);
    bool isPaused() const { return paused_; }
    bool isFocused() const { return focused_; }
    // Asks the loop to stop after this frame (what quitting the application does).
    void RequestQuit() { quit_requested_ = true; }
    bool quitRequested() const { return quit_requested_; }
    // OnApplicationQuit, the quitting event, then every object is destroyed. Runs once; the
    // destructor runs it when nobody did.
    void Shutdown();
    bool isShutDown() const { return shut_down_; }

    rt::Event<bool> applicationPaused;
    rt::Event<bool> applicationFocused;
    rt::Event<> quitting;

    // Engine services hook per-frame work here; hooks run in the order added, each guarded.
    rt::Subscription AddLoopHook(PlayerLoopPoint point, std::function<void()> hook);
    bool RemoveLoopHook(rt::Subscription subscription);

    IClock& clock() const { return *clock_; }
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    double realtimeSinceStartup() const { return clock_->MonotonicSeconds() - time_.startupMonotonic(); }
    LogConsole& console() { return console_; }
    World& world() { return world_; }
    CoroutineScheduler& coroutines() { return coroutines_; }
    SceneSystem& scenes() { return scenes_; }
    ResourceStore& resources() { return resources_; }
    LayerTable& layers() { return layers_; }
    Application& application() { return *application_; }
    // Stored settings, loaded from the persistent data folder on first use.
    PlayerPrefs& playerPrefs();
    // The tween scheduler, made on first use.
    TweenRunner& tweens();
    // Web requests, polled at the start of every frame; made on first use.
    WebRequests& webRequests();
    // The physics world, made on first use; physicsIfMade() is null until then.
    PhysicsWorld& physics();
    PhysicsWorld* physicsIfMade() const { return physics_.get(); }

    bool inFrame() const { return in_frame_; }

    // The cameras enabled on active objects, in the order they became so: Camera::main reads these
    // rather than walking the scene, as the markers ask for it every frame.
    std::vector<Camera*>& enabledCameras() { return enabled_cameras_; }

private:
    void RunHooks(PlayerLoopPoint point);

    std::shared_ptr<IClock> clock_;
    TimeState time_;
    LogConsole console_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<PlayerPrefs> prefs_;
    LayerTable layers_;
    // Before the world: the cameras leave it as the world tears them down.
    std::vector<Camera*> enabled_cameras_;
    // Order matters for teardown: routines reference components, components the world.
    World world_;
    CoroutineScheduler coroutines_;
    SceneSystem scenes_;
    ResourceStore resources_;

    struct Hook {
        PlayerLoopPoint point;
        rt::Subscription id;
        // Shared, so that a frame holds a hook that removes itself without copying it.
        std::shared_ptr<const std::function<void()>> fn;
    };
    std::vector<Hook> hooks_;
    std::uint64_t next_hook_ = 1;
    bool paused_ = false;
    bool focused_ = true;
    bool quit_requested_ = false;
    bool shut_down_ = false;
    bool in_frame_ = false;
    std::unique_ptr<TweenRunner> tweens_;    // last: it removes its loop hook when destroyed
    std::unique_ptr<WebRequests> web_;       // likewise
    std::unique_ptr<PhysicsWorld> physics_;  // likewise
};

}  // namespace fox::engine
