#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"
#include "runtime/ScopedSubscription.h"

namespace fox::engine {

// How an immediate-mode element is drawn; a size of 0 leaves it to the layout.
struct GUIStyle {
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float fixedHeight = 0.0f;
    float fixedWidth = 0.0f;
};

// One element of an interface pass, in the order it was drawn; a window's elements follow it.
struct GUIElement {
    enum class Kind { Window, Label, Toggle, Slider };
    Kind kind = Kind::Label;
    // The window the element was drawn in (its own id for a window); -1 outside any.
    int windowId = -1;
    std::string text;
    Rect rect;
    bool draggable = false;
    GUIStyle style;
    bool on = false;
    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 0.0f;
    float thumbWidth = 0.0f;
};

// The engine's immediate-mode interface. Headless nothing is drawn: each pass is recorded, and what a
// player would do (click a toggle, move a slider, drag a window) is queued for the next pass. The
// engine runs a pass only while something uses it (AddUser); users, passes and their record are per
// client of the process.
class GUILayout {
public:
    using WindowFunction = std::function<void(int)>;

    // A window that the player may drag: draws the content inside and gives back the rectangle,
    // moved by the drag queued for it.
    static Rect Window(int id, const Rect& rect, const WindowFunction& content, const std::string& title);
    static void Label(const std::string& text, const GUIStyle& style);
    // The value after this pass: a queued click flips it.
    static bool Toggle(bool value, const std::string& text, const GUIStyle& style);
    // The value after this pass, kept within [left, right] either way round.
    static float HorizontalSlider(float value, float left, float right, const GUIStyle& slider,
                                  const GUIStyle& thumb);

    // Draws in every pass (the engine's OnGUI) for as long as the handle lives.
    static rt::ScopedSubscription AddUser(std::function<void()> onGui);
    static bool HasUsers();
    // One pass over the users, once a frame after the late frame: what it draws becomes LastPass and
    // input queued for elements it did not draw is dropped.
    static void RunPass();

    // What the last finished pass drew.
    static const std::vector<GUIElement>& LastPass();
    // Input for the next pass: the index-th toggle or slider it draws (counted over the pass), the
    // window by id.
    static void ClickToggle(std::size_t index);
    static void MoveSlider(std::size_t index, float value);
    static void DragWindow(int id, Vector2 delta);
};

}  // namespace fox::engine
