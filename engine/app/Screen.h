#pragma once

namespace fox::engine {

// The engine's sleep time-out values (seconds otherwise).
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// The screen's size in pixels, full-screen flag, density and sleep time-out. Headless there is no
// display: each is what the host (or a test) sets, 1920 x 1080 by default like the cameras' default
// target, and a density of 0 (unknown) like a desktop's.
class Screen {
public:
    static int width() { return State().w; }
    static int height() { return State().h; }
    static bool fullScreen() { return State().fullScreen; }
    static void SetResolution(int width, int height) {
        State().w = width;
        State().h = height;
    }
    static void SetResolution(int width, int height, bool fullScreen) {
        SetResolution(width, height);
        State().fullScreen = fullScreen;
    }
    static float dpi() { return State().dpi; }
    static void SetDpi(float dpi) { State().dpi = dpi; }
    static int sleepTimeout() { return State().sleepTimeout; }
    static void set_sleepTimeout(int timeout) { State().sleepTimeout = timeout; }

private:
    struct ScreenState {
        int w = 1920;
        int h = 1080;
        bool fullScreen = true;
        float dpi = 0.0f;
        int sleepTimeout = SleepTimeout::SystemSetting;
    };
    static ScreenState& State() {
        static ScreenState state;
        return state;
    }
};

}  // namespace fox::engine
