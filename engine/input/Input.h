#pragma once

#include <string_view>
#include <vector>

#include "engine/input/InputState.h"

namespace fox::engine {

// The current engine's input, as game code reads it (see InputState); without an engine nothing
// is pressed and no finger is down.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static Vector3 mousePosition();
    static bool GetMouseButton(int button) { return GetKey(MouseKey(button)); }
    static bool GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
    static bool GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

private:
    static KeyCode MouseKey(int button) {
        return button >= 0 && button <= 2 ? static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button)
                                          : KeyCode::None;
    }
};

// The current engine's cursor state; without an engine it is free and shown, and setting it does
// nothing.
class Cursor {
public:
    static CursorLockMode lockState();
    static void set_lockState(CursorLockMode mode);
    static bool visible();
    static void set_visible(bool visible);
};

}  // namespace fox::engine
