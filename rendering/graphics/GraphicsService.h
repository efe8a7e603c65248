#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/contexts/CoreContextService.h"
#include "core/settings/FGSettingsService.h"
#include "runtime/Event.h"
#include "runtime/ScopedSubscription.h"
#include "ui/post-process/IGraphicsFeatures.h"

namespace fox::rendering {

class DevSetShaderLodSignal;

// The device's graphics quality: the "GraphicsLevel" setting (0 to 3) becomes engine quality
// settings, global shader state, the feature flags the post-processing and scene components read and a
// cap on the rendered height; "FPSLevel" (0 to 2) the target frame rate. On a first run the device probe
// proposes the default level, kept under "INITIAL_GRAPHICS_SETTINGS".
class GraphicsService final : public core::CoreContextService, public ui::IGraphicsFeatures {
    FOX_CLASS(GraphicsService, "Common.Core.Features.Graphics.GraphicsService", core::CoreContextService,
              ui::IGraphicsFeatures)
    FOX_DEPENDENCIES(GraphicsService, FOX_DEPENDENCY(_SettingsService))

public:
    static constexpr const char* WIND_ENABLE = "WIND_GLOBAL_ENABLED";
    static constexpr const char* INITIAL_GRAPHICS_SETTINGS = "INITIAL_GRAPHICS_SETTINGS";
    // The screen density taken when the engine reports none.
    static constexpr float DefaultScreenDpi = 340.0f;

    void Load() override;
    void Unload() override;

    bool BloomSupported() const override { return _BloomSupported; }
    bool InstancingSupported() const { return _InstancingSupported; }
    bool PostProcessingSupported() const override { return _PostProcessingSupported; }
    bool AmbientOcclusionSupported() const override { return _AmbientOcclusionSupported; }
    bool HighEnergyConsumption() const { return _HighEnergyConsumption; }
    // Raised with the new value when HighEnergyConsumption changes.
    rt::Event<bool> OnConsumptionFlagChanged;

    // The level the device probe proposed on the first run; 0 when none was stored.
    static std::int32_t DefaultGraphicsSettings();
    // Probes the device and stores the result under INITIAL_GRAPHICS_SETTINGS; a probe that fails is
    // logged and gives 0, storing nothing. A new game settings record takes its level from here.
    static std::int32_t GetDefaultGraphicsLevel();
    // The level the probe proposes (0 to 2); throws when the system text is too short for its cut.
    static std::int32_t ProbeDefaultGraphicsLevel();

    void SetResolution(std::int32_t height);
    void SetLodBiasForce(float bias);
    void ResetToAppliedSettings();

    // The native screen recorded at the first Load of the process; while unrecorded (0) the screen's.
    static std::int32_t OriginalScreenWidth();
    static void SetOriginalScreenWidth(std::int32_t width) { _OriginalScreenWidth = width; }
    static std::int32_t OriginalScreenHeight();
    static void SetOriginalScreenHeight(std::int32_t height) { _OriginalScreenHeight = height; }
    static float OriginalScreenDPI();
    static void SetOriginalScreenDPI(float dpi) { _OriginalScreenDPI = dpi; }

    std::int32_t MaxScreenHeight() const { return _MaxScreenHeight; }

private:
    void OnGraphicsLevelSettingChanged(std::int32_t level);
    void ApplyGraphicsLevel(std::int32_t level);
    void ApplyTargetFrameRate(std::int32_t level);
    void ApplyResolution();
    void OnDevSetShaderLod(const std::shared_ptr<DevSetShaderLodSignal>& signal);

    static inline std::int32_t _OriginalScreenWidth = 0;
    static inline std::int32_t _OriginalScreenHeight = 0;
    static inline float _OriginalScreenDPI = 0.0f;

    std::shared_ptr<core::FGSettingsService> _SettingsService;
    std::int32_t _MaxScreenHeight = 1080;
    bool _BloomSupported = true;
    bool _InstancingSupported = true;
    bool _PostProcessingSupported = true;
    bool _AmbientOcclusionSupported = true;
    bool _HighEnergyConsumption = false;

    rt::ScopedSubscription _graphicsLevelChanged;
    rt::ScopedSubscription _fpsLevelChanged;
    rt::ScopedSubscription _shaderLod;  // stays after Unload, as the developer hook always did
};

}  // namespace fox::rendering
