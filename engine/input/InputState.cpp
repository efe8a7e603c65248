/*
 * Queues injected key and touch changes, applies them in one batch at frame start, and answers
 * reads from the result. Of ties one InputState to each engine through a shared map, an
 * EarlyUpdate hook that runs BeginFrame, and a quitting handler that undoes both. Named buttons
 * and axes come from maps filled on first need and resolve to the same key bits and mouse delta,
 * so they carry no per-frame state of their own.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/InputSettings.h"
#include "engine/resources/Resources.h"

namespace fox::engine {
namespace {

// The frame hook holds the raw address of `state`, so an entry must not be erased while its hook
// is still registered.
struct EngineInput {
    std::unique_ptr<InputState> state = std::make_unique<InputState>();
    rt::Subscription frameStart;
};

std::map<const Engine*, EngineInput>& InputByEngine() {
    static std::map<const Engine*, EngineInput> inputs;
    return inputs;
}

}  // namespace

InputState& InputState::Of(Engine& engine) {
    auto& inputs = InputByEngine();
    auto it = inputs.find(&engine);
    if (it != inputs.end()) return *it->second.state;
    EngineInput& input = inputs[&engine];
    InputState* state = input.state.get();
    input.frameStart = engine.AddLoopHook(PlayerLoopPoint::EarlyUpdate, [state] { state->BeginFrame(); });
    // Shutting down runs once, before the engine goes: a later engine at the same address starts afresh.
    engine.quitting.Add([engine = &engine] {
        auto found = InputByEngine().find(engine);
        if (found == InputByEngine().end()) return;
        // Removed before the erase, which destroys the state the hook points to.
        engine->RemoveLoopHook(found->second.frameStart);
        InputByEngine().erase(found);
    });
    return *state;
}

// Dropping invalid keys here, such as the None of an unknown mouse button, is what lets BeginFrame
// index the bitsets unchecked.
void InputState::PressKey(KeyCode key) {
    if (Valid(key)) pending_.push_back({Change::KeyDown, key});
}

void InputState::ReleaseKey(KeyCode key) {
    if (Valid(key)) pending_.push_back({Change::KeyUp, key});
}

void InputState::TouchDown(int fingerId, Vector2 position) {
    pending_.push_back({Change::TouchDown, KeyCode::None, fingerId, position});
}

void InputState::TouchMove(int fingerId, Vector2 position) {
    pending_.push_back({Change::TouchMove, KeyCode::None, fingerId, position});
}

void InputState::TouchUp(int fingerId) {
    pending_.push_back({Change::TouchUp, KeyCode::None, fingerId});
}

void InputState::SetMousePosition(Vector3 position) {
    mouse_ = position;
}

void InputState::SetButtons(std::map<std::string, std::vector<KeyCode>, std::less<>> buttons) {
    // Loading first fills both maps, so replacing one leaves the other as the asset has it, and
    // later lookups need no load.
    LoadSettingsOnce();
    buttons_ = std::move(buttons);
}

void InputState::SetAxes(std::map<std::string, InputAxis, std::less<>> axes) {
    LoadSettingsOnce();
    axes_ = std::move(axes);
}

// The pointer goes stale once touches_ gains or loses an element, so use it at once.
Touch* InputState::FindTouch(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

void InputState::BeginFrame() {
    // Must run before the old position is overwritten: x going from 100 to 130 gives a delta of
    // 30, however many positions were set in between.
    mouse_delta_ = {mouse_.x - mouse_at_frame_start_.x, mouse_.y - mouse_at_frame_start_.y};
    mouse_at_frame_start_ = mouse_;
    down_.reset();
    up_.reset();
    // A touch is removed at the frame start after the one that ended it, so its Ended phase stays
    // readable for a whole frame.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {0, 0};
    }
    // Taken out first: nothing injected while applying belongs to this frame.
    const std::vector<Pending> pending = std::exchange(pending_, {});
    // Applied in the order injected: a released key that is pressed and let go between two frames
    // reads as both down and up in this frame, yet not as held.
    for (const Pending& p : pending) {
        switch (p.change) {
            case Change::KeyDown:
                // Only the step from released to held counts, so pressing a held key again gives
                // no second down.
                if (!held_[Index(p.key)]) down_[Index(p.key)] = true;
                held_[Index(p.key)] = true;
                break;
            case Change::KeyUp:
                if (held_[Index(p.key)]) up_[Index(p.key)] = true;
                held_[Index(p.key)] = false;
                break;
            case Change::TouchDown:
                if (!FindTouch(p.fingerId))
                    touches_.push_back({p.fingerId, p.position, {0, 0}, TouchPhase::Began});
                break;
            case Change::TouchMove:
                if (Touch* touch = FindTouch(p.fingerId)) {
                    // Several moves in one frame add up: x going 10, 14, 20 gives 4 + 6 = 10.
                    touch->deltaPosition = touch->deltaPosition + (p.position - touch->position);
                    touch->position = p.position;
                    // Began and Ended are left alone, so a finger that lands and moves in the same
                    // frame still reads as Began.
                    if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
                }
                break;
            case Change::TouchUp:
                if (Touch* touch = FindTouch(p.fingerId)) touch->phase = TouchPhase::Ended;
                break;
        }
    }
}

// Each map is filled only while unset. A missing asset gives an empty map, which counts as set and
// so stops further load attempts.
void InputState::LoadSettingsOnce() {
    if (buttons_ && axes_) return;
    const InputSettings* settings = Resources::Load<InputSettings>(InputSettings::kResourcePath);
    if (!buttons_) buttons_ = settings ? settings->Buttons : decltype(buttons_)::value_type{};
    if (!axes_) axes_ = settings ? settings->Axes : decltype(axes_)::value_type{};
}

// The result points into buttons_, so SetButtons invalidates it. An unknown name gives null and a
// button without keys an empty list; AnyKeyOf reads both as not pressed.
const std::vector<KeyCode>* InputState::KeysOf(std::string_view name) {
    LoadSettingsOnce();
    auto it = buttons_->find(name);
    return it == buttons_->end() ? nullptr : &it->second;
}

// A mouse direction takes precedence over the keys: a delta of 30 at sensitivity 0.1 gives 3, with
// no clamping. Keys give -1, 0 or 1 and ignore the sensitivity.
float InputState::GetAxisRaw(std::string_view name) {
    LoadSettingsOnce();
    auto it = axes_->find(name);
    if (it == axes_->end()) return 0;
    const InputAxis& axis = it->second;
    switch (axis.Mouse) {
        case InputAxis::MouseMotion::X: return mouse_delta_.x * axis.Sensitivity;
        case InputAxis::MouseMotion::Y: return mouse_delta_.y * axis.Sensitivity;
        case InputAxis::MouseMotion::None: break;
    }
    const auto held = [this](KeyCode k) { return GetKey(k); };
    const bool positive = std::any_of(axis.Positive.begin(), axis.Positive.end(), held);
    const bool negative = std::any_of(axis.Negative.begin(), axis.Negative.end(), held);
    return static_cast<float>(positive) - static_cast<float>(negative);
}

template <class Test>
bool InputState::AnyKeyOf(std::string_view name, Test test) {
    const std::vector<KeyCode>* keys = KeysOf(name);
    return keys && std::any_of(keys->begin(), keys->end(), test);
}

bool InputState::GetButton(std::string_view name) {
    return AnyKeyOf(name, [this](KeyCode k) { return GetKey(k); });
}

bool InputState::GetButtonDown(std::string_view name) {
    return AnyKeyOf(name, [this](KeyCode k) { return GetKeyDown(k); });
}

bool InputState::GetButtonUp(std::string_view name) {
    return AnyKeyOf(name, [this](KeyCode k) { return GetKeyUp(k); });
}

}  // namespace fox::engine
