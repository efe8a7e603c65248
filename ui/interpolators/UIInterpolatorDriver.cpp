/*
 * Moves driver fractions towards their targets from one list per engine, walked by a single update
 * hook. Setting a target takes the driver off the list and, if its object is active, appends it
 * again; each later frame then takes one step until the transition counts as complete, when the
 * snap removes the driver and runs its callback. A list entry and the link inside its driver point
 * at each other, so both are set and cleared together, whichever side is destroyed first.
 */
#include "ui/interpolators/UIInterpolatorDriver.h"

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace fox::ui {

namespace detail {

// The running drivers of one engine, in start order, stepped once a frame at the update hook, which
// follows the frame's routines. A driver started during a frame takes its first step in the next.
class DriverRunner {
public:
    static DriverRunner* Of(engine::Engine& engine) {
        auto& runners = ByEngine();
        auto it = runners.find(&engine);
        if (it != runners.end()) return it->second.get();
        // After shutdown no runner is created, and WakeUp leaves the driver idle.
        if (engine.isShutDown()) return nullptr;
        auto runner = std::make_unique<DriverRunner>(engine);
        DriverRunner* raw = runner.get();
        runners.emplace(&engine, std::move(runner));
        // Before the engine destroys its objects: a later engine at the same address starts afresh.
        engine.quitting.Add([e = &engine] { ByEngine().erase(e); });
        return raw;
    }

    explicit DriverRunner(engine::Engine& engine) : engine_(engine) {
        hook_ = engine.AddLoopHook(engine::PlayerLoopPoint::Update, [this] { Step(); });
    }
    ~DriverRunner() {
        engine_.RemoveLoopHook(hook_);
        // Drivers may outlive the runner: without clearing their links, a later StopTask would
        // call into freed memory.
        for (UIInterpolatorDriver* d : drivers_)
            if (d) d->run_.runner = nullptr;
    }
    DriverRunner(const DriverRunner&) = delete;
    DriverRunner& operator=(const DriverRunner&) = delete;

    void Add(UIInterpolatorDriver& d) {
        d.run_.runner = this;
        // The slot is the index of the driver's own entry, which lets Remove work without a
        // search.
        d.run_.slot = drivers_.size();
        d.run_.startFrame = engine_.time().frameCount();
        drivers_.push_back(&d);
    }
    void Remove(UIInterpolatorDriver& d) {
        // Leaves a hole instead of erasing, because Step may be walking the list and shifted
        // entries would be skipped.
        drivers_[d.run_.slot] = nullptr;
        d.run_.runner = nullptr;
        holes_ = true;
    }

private:
    static std::map<const engine::Engine*, std::unique_ptr<DriverRunner>>& ByEngine() {
        static std::map<const engine::Engine*, std::unique_ptr<DriverRunner>> runners;
        return runners;
    }

    void Step() {
        if (!stepping_ && holes_) Compact();
        const int frame = engine_.time().frameCount();
        stepping_ = true;
        // Drivers started meanwhile land past `n`; stopped ones leave a hole.
        const std::size_t n = drivers_.size();
        // Uses an index rather than iterators: a step may start another driver, and the append can
        // reallocate the vector.
        for (std::size_t i = 0; i < n; ++i) {
            UIInterpolatorDriver* d = drivers_[i];
            // A driver started in frame 10 is passed over while the count is 10 and first moves in
            // frame 11.
            if (d == nullptr || d->run_.startFrame >= frame) continue;
            try {
                d->StepFraction();
            } catch (...) {
                // As a routine that throws: this driver stops, the others go on.
                if (drivers_[i] == d) Remove(*d);
                engine_.console().LogException(std::current_exception(), d, "interpolator driver");
            }
        }
        stepping_ = false;
    }
    void Compact() {
        std::size_t kept = 0;
        for (UIInterpolatorDriver* d : drivers_) {
            if (d == nullptr) continue;
            // Order is kept and slots follow: from A, hole, C, the entry C moves to place 1 and
            // its slot becomes 1.
            d->run_.slot = kept;
            drivers_[kept++] = d;
        }
        drivers_.resize(kept);
        holes_ = false;
    }

    engine::Engine& engine_;
    std::vector<UIInterpolatorDriver*> drivers_;
    rt::Subscription hook_;
    bool stepping_ = false;
    bool holes_ = false;
};

}  // namespace detail

UIInterpolatorDriver::~UIInterpolatorDriver() {
    // The list holds a plain pointer, so the driver has to leave it before its memory goes.
    StopTask();
}

float UIInterpolatorDriver::DeltaTime() const {
    return UnscaledDeltaTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

void UIInterpolatorDriver::Awake() {
    // Snapping counts as arriving, so a callback set before this point runs here.
    SnapToTarget();
}

void UIInterpolatorDriver::OnDisable() {
    StopTask();
}

void UIInterpolatorDriver::OnDestroy() {
    StopTask();
}

void UIInterpolatorDriver::StopTask() {
    // Does nothing for a driver that is not running, so the disable, destroy and destructor paths
    // can all call it.
    if (run_.runner) run_.runner->Remove(*this);
}

void UIInterpolatorDriver::OnInitialize() {
    Interpolator = engine::Ref<UIInterpolatorGroup>(GetComponent<UIInterpolatorGroup>());
}

void UIInterpolatorDriver::ApplyFraction() {
    // The group is looked up with the first fraction applied and kept from then on, even if none
    // was found.
    if (!_Initialized) {
        _Initialized = true;
        OnInitialize();
    }
    if (Interpolator) Interpolator->SetFraction(CurrentFraction);
}

bool UIInterpolatorDriver::CheckTransitionComplete() {
    return std::fabs(CurrentFraction - _TargetFraction) < Epsylon();
}

void UIInterpolatorDriver::SnapToTarget() {
    CurrentFraction = _TargetFraction;
    ProcessSnap();
    StopTask();
    ApplyFraction();
    if (_Callback) {
        // Moved out and cleared before the call, so a callback that sets a new target with its own
        // callback does not have that one wiped afterwards.
        std::function<void()> callback = std::move(_Callback);
        _Callback = nullptr;
        callback();
    }
}

void UIInterpolatorDriver::StepFraction() {
    // Tested before moving: the step that comes within the tolerance is still shown, and the snap
    // follows one frame later.
    if (CheckTransitionComplete()) {
        SnapToTarget();  // leaves the list, so a callback that sets a new target starts afresh
        return;
    }
    CurrentFraction = GetNextFraction();
    ApplyFraction();
}

void UIInterpolatorDriver::WakeUp() {
    // Leaving the list first prevents a second entry and gives the restarted driver a new start
    // frame.
    StopTask();
    engine::GameObject* go = gameObject();
    // The target and callback are already stored by now, but an inactive driver is not started,
    // and enabling it later does not start it from here.
    if (!go || IsDestroyed() || !go->activeInHierarchy() || go->isPrefabAsset()) return;
    engine::Engine* e = engine();
    if (detail::DriverRunner* runner = e ? detail::DriverRunner::Of(*e) : nullptr) runner->Add(*this);
}

void UIInterpolatorDriver::SetTargetFraction(float targetFraction) {
    _Callback = nullptr;
    _AnimationTimeScale = 1.0f;
    _TargetFraction = targetFraction;
    WakeUp();
}

void UIInterpolatorDriver::SetTargetFraction(float targetFraction, std::function<void()> callback,
                                             bool resetScale) {
    _Callback = std::move(callback);
    // Without the reset, a speed of 0.5 set for the previous move also applies to this one.
    if (resetScale) _AnimationTimeScale = 1.0f;
    _TargetFraction = targetFraction;
    WakeUp();
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::UIInterpolatorDriver)
