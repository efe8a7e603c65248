#pragma once

#include "engine/render/SphericalHarmonicsL2.h"

namespace fox::engine {

// Where the scene's ambient light comes from, numbered as the engine numbers it.
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };

// The scene's lighting state that renderers without probes of their own read, per client of the
// process.
class RenderSettings {
public:
    static AmbientMode ambientMode();
    static void set_ambientMode(AmbientMode mode);
    // The ambient light as one probe; all zero unless set.
    static SphericalHarmonicsL2 ambientProbe();
    static void set_ambientProbe(const SphericalHarmonicsL2& probe);
};

}  // namespace fox::engine
