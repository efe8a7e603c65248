/*
 * Turns the stored graphics and frame-rate levels into engine settings, and picks a starting level
 * from the device's hardware. Load records the native screen, applies both levels and then follows
 * their changes. A graphics level selects a row of a fixed table, which sets quality values,
 * feature flags and a height cap for the resolution. The resolution is worked out from the
 * recorded native size, so repeated changes don't build on each other.
 */
#include "rendering/graphics/GraphicsService.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "core/logging/ConsoleLog.h"
#include "core/logging/ILoggerExtensions.h"
#include "core/scene-settings/GraphicFeatures.h"
#include "core/signals/SignalBus.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/app/SystemInfo.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "rendering/graphics/GraphicsSignals.h"
#include "runtime/Format.h"
#include "ui/background/UIBackgroundSignals.h"

namespace fox::rendering {

namespace {

// One row of the level table.
struct GraphicsLevelRow {
    float FixedStep;  // 0: the step the previous level set stays
    // A cap and not a target: a smaller native screen keeps its own height.
    std::int32_t MaxScreenHeight;
    bool PostProcessing;
    bool Bloom;
    bool Instancing;
    bool TextureFog;
    float LodBias;
    int ShaderLod;
    bool Wind;
};

// The row index is the graphics level, so the order matters, and ApplyGraphicsLevel's range check
// has to match the number of rows.
constexpr GraphicsLevelRow kGraphicsLevels[] = {
    {0.08f, 720, false, false, false, false, 0.9f, 200, false},
    {0.05f, 720, true, false, false, false, 1.15f, 400, false},
    {0.025f, 1080, true, true, true, false, 1.5f, 600, true},
    {0.0f, 1080, true, true, true, true, 1.15f, 600, true},
};

// int.TryParse of the probe's cut: blanks around an optional sign and digits.
bool TryParseApiLevel(std::string_view text, int& value) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    int parsed = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        // There is no overflow check; the one caller passes three characters, so the value stays
        // below 1000.
        parsed = parsed * 10 + (c - '0');
    }
    // Written on success only; a failed parse leaves the caller's value untouched.
    value = negative ? -parsed : parsed;
    return true;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           }) != text.end();
}

}  // namespace

void GraphicsService::Load() {
    // Recorded once: a later Load (another client of the process) must not take a reduced screen
    // for the native one.
    if (_OriginalScreenWidth == 0) _OriginalScreenWidth = engine::Screen::width();
    if (_OriginalScreenHeight == 0) _OriginalScreenHeight = engine::Screen::height();
    // A density of 0 counts as not yet recorded. A screen that reports none gets DefaultScreenDpi,
    // so later Loads skip this step.
    if (std::fabs(_OriginalScreenDPI) < 1e-6f)
        _OriginalScreenDPI = engine::Screen::dpi() > 0.0f ? engine::Screen::dpi() : DefaultScreenDpi;
    if (!_SettingsService) throw std::logic_error("GraphicsService needs _SettingsService");
    auto graphicsLevel = _SettingsService->GetValue<std::int32_t>("GraphicsLevel");
    auto fpsLevel = _SettingsService->GetValue<std::int32_t>("FPSLevel");
    // Both levels are applied once here, as the subscriptions below serve later changes.
    ApplyGraphicsLevel(graphicsLevel->Value());
    ApplyTargetFrameRate(fpsLevel->Value());
    _graphicsLevelChanged =
        graphicsLevel->Changed().Subscribe<&GraphicsService::OnGraphicsLevelSettingChanged>(this);
    _fpsLevelChanged = fpsLevel->Changed().Subscribe<&GraphicsService::ApplyTargetFrameRate>(this);
    if (_SignalBus) _shaderLod = _SignalBus->Subscribe<&GraphicsService::OnDevSetShaderLod>(this);
}

void GraphicsService::Unload() {
    _graphicsLevelChanged.Reset();
    _fpsLevelChanged.Reset();
}

// Reads what GetDefaultGraphicsLevel stored, or 0 if no probe has succeeded yet.
std::int32_t GraphicsService::DefaultGraphicsSettings() {
    return engine::PlayerPrefs::Current().GetInt(INITIAL_GRAPHICS_SETTINGS, 0);
}

std::int32_t GraphicsService::GetDefaultGraphicsLevel() {
    try {
        const std::int32_t level = ProbeDefaultGraphicsLevel();
        // Comes after the probe, so a probe that throws stores nothing and the caller gets level
        // 0.
        engine::PlayerPrefs::Current().SetInt(INITIAL_GRAPHICS_SETTINGS, level);
        return level;
    } catch (const std::exception& e) {
        core::ConsoleLog::LogError(e.what());
        return 0;
    }
}

std::int32_t GraphicsService::ProbeDefaultGraphicsLevel() {
    const engine::SystemInfo::Facts& device = engine::SystemInfo::Current();
    const std::string& os = device.operatingSystem;
    // Takes the three characters after the first dash, or the first three if there is none.
    // "Android OS 10 / API-29 (X)" gives "29 ", and the parser trims the blank. Fewer than three
    // characters left throws, which GetDefaultGraphicsLevel turns into level 0.
    const std::size_t dash = os.find('-');
    const std::size_t from = dash == std::string::npos ? 0 : dash + 1;
    if (from + 3 > os.size())
        throw std::out_of_range("The system text \"" + os + "\" is too short for its API level");
    int apiLevel = 0;
    const bool parsed = TryParseApiLevel(std::string_view(os).substr(from, 3), apiLevel);
    if (!parsed) apiLevel = 0;
    // Needs a successful parse: a system text without a number leaves apiLevel at 0, which would
    // otherwise count as an old API.
    const bool lowApi = parsed && apiLevel < 29;

    // The longer side is used, so the result is the same in portrait and landscape.
    const int screenSide = std::max(OriginalScreenWidth(), OriginalScreenHeight());
    const bool mali = ContainsIgnoringCase(device.graphicsDeviceName, "Mali");

    std::string report =
        "Device model: " + device.deviceModel + " - " + device.deviceName + "\nOS Info: " + os + "\n";
    report += rt::Format("API Level: {0}\n", apiLevel);
    report += rt::Format("Screen Width: {0}\n", OriginalScreenWidth());
    report += rt::Format("Screen hight: {0}\n", OriginalScreenHeight());
    report += rt::Format("Shader Level: {0}\n", device.graphicsShaderLevel);
    report += rt::Format("Instancing support: {0}\n", device.supportsInstancing);
    report += rt::Format("\xD0\xA1ompute shader support: {0}\n", device.supportsComputeShaders);
    report += "Graphics name: " + device.graphicsDeviceName + "\n";
    report += rt::Format("Graphics type: {0}\n", device.graphicsDeviceType);
    report += rt::Format("Graphics renderingThreadingMode: {0}\n", device.renderingThreadingMode);
    report += rt::Format("Graphics memory size: {0}\n", device.graphicsMemorySize);
    report += rt::Format("System memory size: {0}\n", device.systemMemorySize);
    report += "Processor name: " + device.processorType + "\n";
    report += rt::Format("Processors count: {0}\n", device.processorCount);
    report += rt::Format("Processors freq: {0}", device.processorFrequency);
    core::ConsoleLog::Log(report);

    // A shader level under 30 settles on the lowest level, whatever the other facts say.
    if (device.graphicsShaderLevel < 30) return 0;
    // Starts at 2 and loses one per weak point, then stops at 0. A Mali device with a 1600-pixel
    // long side and nothing else against it gets 2 - 2 = 0. Level 3 is never picked here, and a
    // memory size of 2048 still counts as low.
    int level = 2;
    for (bool penalty :
         {lowApi, screenSide < 1920, !device.supportsInstancing, device.graphicsShaderLevel < 45,
          !device.supportsComputeShaders, device.systemMemorySize < 2049, mali})
        if (penalty) --level;
    return std::clamp(level, 0, 2);
}

void GraphicsService::SetResolution(std::int32_t height) {
    // The cap holds until the next ApplyGraphicsLevel with a valid level replaces it with the
    // table's.
    _MaxScreenHeight = height;
    ApplyResolution();
}

void GraphicsService::SetLodBiasForce(float bias) {
    engine::QualitySettings::set_lodBias(bias);
}

// Applies the stored level again, which undoes SetResolution, SetLodBiasForce and a shader LOD set
// by signal, since the table writes all three.
void GraphicsService::ResetToAppliedSettings() {
    if (_SettingsService)
        ApplyGraphicsLevel(_SettingsService->GetValue<std::int32_t>("GraphicsLevel")->Value());
}

std::int32_t GraphicsService::OriginalScreenWidth() {
    // Before Load has recorded a size, the live screen stands in for it.
    return _OriginalScreenWidth == 0 ? engine::Screen::width() : _OriginalScreenWidth;
}

std::int32_t GraphicsService::OriginalScreenHeight() {
    return _OriginalScreenHeight == 0 ? engine::Screen::height() : _OriginalScreenHeight;
}

float GraphicsService::OriginalScreenDPI() {
    return std::fabs(_OriginalScreenDPI) < 1e-6f ? engine::Screen::dpi() : _OriginalScreenDPI;
}

void GraphicsService::OnGraphicsLevelSettingChanged(std::int32_t level) {
    core::ILoggerExtensions::ConditionalLog(_Logger,
                                            rt::Format("Try apply grpahics settings for: {0}", level));
    ApplyGraphicsLevel(level);
}

void GraphicsService::ApplyGraphicsLevel(std::int32_t level) {
    core::ILoggerExtensions::ConditionalLog(
        _Logger, rt::Format("Apply graphics settings for level: <b>{0}</b>", level));
    engine::Screen::set_sleepTimeout(engine::SleepTimeout::NeverSleep);
    // A level outside the table changes nothing but the sleep timeout set above.
    if (level < 0 || level > 3) return;
    const GraphicsLevelRow& row = kGraphicsLevels[level];
    engine::QualitySettings::set_pixelLightCount(2);
    engine::QualitySettings::set_maximumLODLevel(0);
    // Level 3 has 0 here, so coming from level 2 it keeps 0.025, and from level 0 it keeps 0.08.
    if (row.FixedStep > 0.0f) engine::Time::set_fixedDeltaTime(row.FixedStep);
    _MaxScreenHeight = row.MaxScreenHeight;
    _PostProcessingSupported = row.PostProcessing;
    _BloomSupported = row.Bloom;
    _InstancingSupported = row.Instancing;
    // Cleared at every level, as the table has no column for it.
    _AmbientOcclusionSupported = false;
    core::GraphicFeatures::TextureFogSupported = row.TextureFog;
    engine::QualitySettings::set_lodBias(row.LodBias);
    engine::Shader::set_globalMaximumLOD(row.ShaderLod);
    if (row.Wind)
        engine::Shader::EnableKeyword(WIND_ENABLE);
    else
        engine::Shader::DisableKeyword(WIND_ENABLE);
    // Sent after the flags and quality values are set, so a listener that reads them finds the new
    // level's.
    if (_SignalBus) _SignalBus->FireSignal(ui::UIBackgroundUpdateIntentSignal{});
    ApplyResolution();
}

void GraphicsService::ApplyTargetFrameRate(std::int32_t level) {
    // Levels 0, 1 and 2 give 30, 60 and 200; any other level gives -1.
    const int target = level == 0 ? 30 : level == 1 ? 60 : level == 2 ? 200 : -1;
    // The unsigned cast turns -1 into a huge number, so a target of -1 counts as high consumption,
    // like 60 and 200.
    const bool high = static_cast<unsigned>(target) > 59u;
    // Listeners hear only a flip of the flag: going from 60 to 200 stays silent. The field is set
    // first, so a handler reading it sees the new value.
    if (high != _HighEnergyConsumption) {
        _HighEnergyConsumption = high;
        OnConsumptionFlagChanged.Invoke(high);
    }
    core::ILoggerExtensions::ConditionalLog(_Logger, rt::Format("Set target fps to: <b>{0}</b> ", target));
    engine::Application::Current().SetTargetFrameRate(target);
}

void GraphicsService::ApplyResolution() {
    const std::int32_t original = OriginalScreenHeight();
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds cross. A cap of 1080 leaves a 720 screen at 720.
    const std::int32_t h = std::clamp(original, 0, std::max(_MaxScreenHeight, 0));
    // Skips the resolution switch when the height already fits.
    if (h == engine::Screen::height()) return;
    // Scales the native width by the same ratio to keep the picture's shape: 2400 x 1080 under a
    // cap of 720 becomes 1600 x 720.
    const auto w =
        static_cast<std::int32_t>(std::lround(static_cast<double>(h) / original * OriginalScreenWidth()));
    engine::Screen::SetResolution(w, h, true);
    core::ILoggerExtensions::ConditionalLog(
        _Logger, rt::Format("Set screen params: OriginalWidth:{0}; OriginalHeight:{1}; CurrentWidth:{2}; "
                            "CurrentHeight:{3};",
                            OriginalScreenWidth(), original, w, h));
}

void GraphicsService::OnDevSetShaderLod(const std::shared_ptr<DevSetShaderLodSignal>& signal) {
    // Lasts until a graphics level is applied, which writes the table's value over it.
    if (signal) engine::Shader::set_globalMaximumLOD(signal->Lod);
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::GraphicsService)
