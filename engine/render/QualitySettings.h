#pragma once

namespace fox::engine {

enum class ColorSpace { Uninitialized = -1, Gamma = 0, Linear = 1 };

// The engine's quality switches that rendering reads, per client of the process.
class QualitySettings {
public:
    // How many lights light a pixel; at 0 cameras draw without their key light.
    static int pixelLightCount();
    static void set_pixelLightCount(int count);
    // How far level-of-detail switches are pushed out (1: as authored).
    static float lodBias();
    static void set_lodBias(float bias);
    // The most detailed level of detail used (0: all).
    static int maximumLODLevel();
    static void set_maximumLODLevel(int level);
    // How many of each texture's top mip levels are skipped (0: full size).
    static int masterTextureLimit();
    static void set_masterTextureLimit(int limit);
    // The colour space the project renders in (gamma, as phones do, unless set).
    static ColorSpace activeColorSpace();
    static void set_activeColorSpace(ColorSpace space);
};

}  // namespace fox::engine
