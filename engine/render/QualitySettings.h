#pragma once

namespace fox::engine {

// The engine's quality switches that rendering reads, per client of the process.
class QualitySettings {
public:
    // How many lights light a pixel; at 0 cameras draw without their key light.
    static int pixelLightCount();
    static void set_pixelLightCount(int count);
};

}  // namespace fox::engine
