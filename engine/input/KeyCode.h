#pragma once

#include <string_view>

namespace fox::engine {

// The keys the client reads, by the engine's names; a device's back button is Escape.
enum class KeyCode {
    None = 0,
    Escape,
    Space,
    Return,
    Tab,
    LeftShift,
    RightShift,
    LeftControl,
    LeftAlt,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Mouse0,
    Mouse1,
    Mouse2,
    JoystickButton0,
    JoystickButton1,
    JoystickButton2,
    JoystickButton3,
    JoystickButton4,
    JoystickButton5,
    Count
};

// The key of an engine name ("Escape", "Z", "Alpha1", "JoystickButton0"); None when unknown.
KeyCode KeyCodeFromName(std::string_view name);

}  // namespace fox::engine
