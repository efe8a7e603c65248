#pragma once

#include "engine/app/Screen.h"

namespace fox::engine {

// The display's width in pixels (the screen's) and its horizontal dots per inch. Headless there is
// no display: the density is what the host (or a test) sets, by default 400 dpi.
class DisplayMetrics {
public:
    static float widthPixels() { return static_cast<float>(Screen::width()); }
    static float xdpi() { return Xdpi(); }
    static void SetXdpi(float xdpi) { Xdpi() = xdpi; }
    // The screen's width in inches; 0 for a display without a density.
    static float widthInches() { return xdpi() > 0 ? widthPixels() / xdpi() : 0.0f; }

private:
    static float& Xdpi() {
        static float xdpi = 400;
        return xdpi;
    }
};

}  // namespace fox::engine
