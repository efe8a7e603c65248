#pragma once

namespace fox::engine {

// The screen's size in pixels. Headless there is no display: the size is what the host (or a
// test) sets, 1920 x 1080 by default like the cameras' default target.
class Screen {
public:
    static int width() { return Size().w; }
    static int height() { return Size().h; }
    static void SetResolution(int width, int height) { Size() = {width, height}; }

private:
    struct WH {
        int w = 1920;
        int h = 1080;
    };
    static WH& Size() {
        static WH size;
        return size;
    }
};

}  // namespace fox::engine
