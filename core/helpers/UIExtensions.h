#pragma once

namespace fox::engine {
class RectTransform;
}

namespace fox::core {

// Whether an interface rectangle (its world corners read as screen pixels) is on the screen.
struct UIExtensions {
    // Active in the hierarchy and at least one corner on the screen.
    static bool IsVisible(const engine::RectTransform* rectangle);
    // Active in the hierarchy and all four corners on the screen.
    static bool IsOnScreen(const engine::RectTransform* rectangle);
};

}  // namespace fox::core
