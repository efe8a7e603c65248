#pragma once

#include <bitset>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputSettings.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace fox::engine {

class Engine;

// Whether the mouse cursor is held to the window's centre or kept inside it.
enum class CursorLockMode { None = 0, Locked = 1, Confined = 2 };

// One engine's input devices. Headless nothing presses anything: tests and hosts inject key,
// touch and mouse changes, which take effect together at the next frame's start, so that a key
// pressed between two frames reads as down (and the touches as moved) for exactly one frame. The
// mouse's motion is the change of its position from one frame start to the next.
class InputState {
public:
    // The engine's input, made on first use; it becomes current at each of the engine's frame starts
    // and goes when the engine shuts down.
    static InputState& Of(Engine& engine);

    // --- injection: seen from the next frame on ---
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void TouchDown(int fingerId, Vector2 position);
    // The finger's new position; its delta is the distance from where it was last frame.
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId);
    void SetMousePosition(Vector3 position);
    // 0 left, 1 right, 2 middle.
    void PressMouseButton(int button) { PressKey(MouseKey(button)); }
    void ReleaseMouseButton(int button) { ReleaseKey(MouseKey(button)); }
    // The named buttons in place of the settings asset's.
    void SetButtons(std::map<std::string, std::vector<KeyCode>, std::less<>> buttons);
    // The named axes in place of the settings asset's.
    void SetAxes(std::map<std::string, InputAxis, std::less<>> axes);

    // The frame loop's step at each frame start.
    void BeginFrame();

    // --- reading, as of this frame ---
    bool GetKey(KeyCode key) const { return Valid(key) && held_[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return Valid(key) && down_[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return Valid(key) && up_[Index(key)]; }
    bool GetButton(std::string_view name);
    bool GetButtonDown(std::string_view name);
    bool GetButtonUp(std::string_view name);
    const std::vector<Touch>& touches() const { return touches_; }
    Vector3 mousePosition() const { return mouse_; }
    // How far the mouse moved between the last two frame starts.
    Vector2 mouseDelta() const { return mouse_delta_; }
    // A named axis as of this frame; 0 for a name the settings lack. Headless nothing smooths a key
    // axis, so both read the same.
    float GetAxis(std::string_view name) { return GetAxisRaw(name); }
    float GetAxisRaw(std::string_view name);

    // The cursor as the game left it: a state only, headless there is no cursor to draw.
    CursorLockMode cursorLockState() const { return cursor_lock_; }
    void set_cursorLockState(CursorLockMode mode) { cursor_lock_ = mode; }
    bool cursorVisible() const { return cursor_visible_; }
    void set_cursorVisible(bool visible) { cursor_visible_ = visible; }

private:
    enum class Change { KeyDown, KeyUp, TouchDown, TouchMove, TouchUp };
    struct Pending {
        Change change;
        KeyCode key = KeyCode::None;
        int fingerId = 0;
        Vector2 position{0, 0};
    };
    using Keys = std::bitset<static_cast<std::size_t>(KeyCode::Count)>;

    static bool Valid(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    static KeyCode MouseKey(int button) {
        return button >= 0 && button <= 2 ? static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button)
                                          : KeyCode::None;
    }
    Touch* FindTouch(int fingerId);
    template <class Test>
    bool AnyKeyOf(std::string_view name, Test test);
    const std::vector<KeyCode>* KeysOf(std::string_view name);
    void LoadSettingsOnce();

    Keys held_, down_, up_;
    std::vector<Touch> touches_;
    std::vector<Pending> pending_;
    Vector3 mouse_{0, 0, 0};
    Vector3 mouse_at_frame_start_{0, 0, 0};
    Vector2 mouse_delta_{0, 0};
    CursorLockMode cursor_lock_ = CursorLockMode::None;
    bool cursor_visible_ = true;
    std::optional<std::map<std::string, std::vector<KeyCode>, std::less<>>> buttons_;
    std::optional<std::map<std::string, InputAxis, std::less<>>> axes_;
};

}  // namespace fox::engine
