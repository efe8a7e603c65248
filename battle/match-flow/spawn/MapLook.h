#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace fox::battle {

// How a battle map looks, from content/maps/<scene name>/Look.json: what its scene settings push into
// the global shader state (fog, albedo tint, emission, wind waves, sun halo, shadows, sky, vignettes,
// the five god-mode looks) and how its minimap is baked. Every part is optional; a map without the file
// has the defaults and no minimap bake.
struct MapLook {
    static constexpr const char* FileName = "Look.json";

    struct Fog {
        float DistanceExponent = 0.01f;
        float HeightExponent = 0.05f;
        float HeightOffset = 0;
        float MaxFogValue = 0.5f;
        float FogBloom = 0;
        engine::Color FogColor{0.6f, 0.7f, 0.8f, 1.0f};
        bool UseFogTex = false;
        bool EnableFog = true;
    };
    struct WindWave {
        float Amplitude = 1;
        float Length = 1;
        float Speed = 1;
        float Steepness = 0;
        // The wave's direction: degrees about the vertical axis.
        float Yaw = 0;
    };
    struct Vignette {
        std::string Name;
        float Amount = 0;
        float Power = 0;
    };
    // A god-mode look's global floats and colours, in order.
    struct GodMode {
        std::vector<std::pair<std::string, float>> Floats;
        std::vector<std::pair<std::string, engine::Color>> Colors;
    };
    struct MinimapLayer {
        std::string Name;
        float Altitude = 0;
        float Depth = 10;
    };

    Fog FogSettings;
    engine::Color SceneAlbedoColor{0.5f, 0.5f, 0.5f, 1.0f};
    float Emission = 1;
    std::vector<WindWave> Wind;
    float HaloHorizontalOffset = 0;
    float HaloVerticalOffset = 0;
    bool ProjectedShadows = false;
    engine::Color SkyColor{0.45f, 0.6f, 0.85f, 1.0f};
    std::vector<Vignette> Vignettes;
    float VignetteSwitchSpeed = 5;
    // The colour grade the scene's lookup table is made from; none keeps the colours.
    bool HasColorGrade = false;
    engine::Color GradeLift{0, 0, 0, 1};
    engine::Color GradeGain{1, 1, 1, 1};
    float GradeSaturation = 1;
    // Standard, Win, Defeat, Draw, None.
    GodMode GodModes[5];
    // The minimap bake: none without layers.
    std::vector<MinimapLayer> MinimapLayers;
    int MinimapResolution = 1024;
    engine::Color MinimapBackground{0, 0, 0, 1};

    // std::runtime_error on text that is no look, or on a picture size outside 16 to 4096.
    static MapLook Parse(std::string_view json);
    // The defaults when the map has no file; throws as Parse does on a file that is no look.
    static MapLook Read(const std::string& mapsDir, const std::string& sceneName);
};

}  // namespace fox::battle
