#pragma once

namespace fox::engine {

// The display's width in pixels and its horizontal dots per inch. Headless there is no display:
// they are what the host (or a test) sets, by default a 1920-pixel-wide screen of 400 dpi.
class DisplayMetrics {
public:
    static float widthPixels() { return Values().widthPixels; }
    static float xdpi() { return Values().xdpi; }
    static void Set(float widthPixels, float xdpi) { Values() = {widthPixels, xdpi}; }
    // The screen's width in inches; 0 for a display without a density.
    static float widthInches() { return xdpi() > 0 ? widthPixels() / xdpi() : 0.0f; }

private:
    struct Metrics {
        float widthPixels = 1920;
        float xdpi = 400;
    };
    static Metrics& Values() {
        static Metrics metrics;
        return metrics;
    }
};

}  // namespace fox::engine
