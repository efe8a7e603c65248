/*
 * Forwards the static input and cursor calls to the InputState of whichever engine is current at
 * that moment and keeps no input of its own. The lookup through CurrentInput is repeated on every
 * call, and a null result turns into a neutral answer, or into no action for the setters.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"

namespace fox::engine {
namespace {

// Null when no engine is current. Otherwise an engine without input gets it here, so even a plain
// read can be the call that hooks the state into the frame loop.
InputState* CurrentInput() {
    Engine* engine = Engine::Current();
    return engine ? &InputState::Of(*engine) : nullptr;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    InputState* s = CurrentInput();
    return s && s->GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
    InputState* s = CurrentInput();
    return s && s->GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    InputState* s = CurrentInput();
    return s && s->GetKeyUp(key);
}

bool Input::GetButton(std::string_view name) {
    InputState* s = CurrentInput();
    return s && s->GetButton(name);
}

bool Input::GetButtonDown(std::string_view name) {
    InputState* s = CurrentInput();
    return s && s->GetButtonDown(name);
}

bool Input::GetButtonUp(std::string_view name) {
    InputState* s = CurrentInput();
    return s && s->GetButtonUp(name);
}

float Input::GetAxis(std::string_view name) {
    InputState* s = CurrentInput();
    return s ? s->GetAxis(name) : 0.0f;
}

float Input::GetAxisRaw(std::string_view name) {
    InputState* s = CurrentInput();
    return s ? s->GetAxisRaw(name) : 0.0f;
}

CursorLockMode Cursor::lockState() {
    InputState* s = CurrentInput();
    return s ? s->cursorLockState() : CursorLockMode::None;
}

void Cursor::set_lockState(CursorLockMode mode) {
    if (InputState* s = CurrentInput()) s->set_cursorLockState(mode);
}

bool Cursor::visible() {
    InputState* s = CurrentInput();
    return !s || s->cursorVisible();
}

void Cursor::set_visible(bool visible) {
    if (InputState* s = CurrentInput()) s->set_cursorVisible(visible);
}

// The result is a reference, so the empty fallback is static to outlive the call. With an engine
// it is the live list, which the next BeginFrame edits in place.
const std::vector<Touch>& Input::touches() {
    static const std::vector<Touch> none;
    InputState* s = CurrentInput();
    return s ? s->touches() : none;
}

int Input::touchCount() {
    return static_cast<int>(touches().size());
}

// An index outside the list gives a default Touch, which looks like finger 0 beginning at (0, 0);
// touchCount() tells the two apart.
Touch Input::GetTouch(int index) {
    const std::vector<Touch>& all = touches();
    return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)]
                                                              : Touch{};
}

Vector3 Input::mousePosition() {
    InputState* s = CurrentInput();
    return s ? s->mousePosition() : Vector3{0, 0, 0};
}

}  // namespace fox::engine
