/*
 * Turns a map's Look.json into a MapLook. Read locates the file, checks its size and passes the
 * text to Parse, which starts from the struct's defaults and overwrites only what the JSON names.
 * JSON exceptions leave Parse as std::runtime_error, so callers need not know the JSON library.
 */
#include "battle/match-flow/spawn/MapLook.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/codec/JsonReader.h"
#include "runtime/Json.h"

namespace fox::battle {

namespace {

// 1,048,576 bytes, compared before the file is opened, so a larger one is never read into memory;
// a file of exactly this size passes.
constexpr std::uintmax_t kMaxLookFileBytes = 1u << 20;

// Three numbers give an opaque colour: [0.2, 0.4, 0.6] gets alpha 1. Components are not clamped,
// and one that is not a number throws a JSON exception that Parse converts.
engine::Color ReadLookColor(const nlohmann::json& value) {
    if (!value.is_array() || value.size() < 3 || value.size() > 4)
        throw std::runtime_error("a colour is [r, g, b] or [r, g, b, a]");
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
            value.size() == 4 ? value[3].get<float>() : 1.0f};
}

// Each entry is a [name, value] pair. Order and repeated names are kept, and at() makes an entry
// that is too short throw instead of being read past its end.
MapLook::GodMode ReadGodMode(const nlohmann::json& value) {
    MapLook::GodMode look;
    for (const auto& entry : value.value("Floats", nlohmann::json::array()))
        look.Floats.emplace_back(entry.at(0).get<std::string>(), entry.at(1).get<float>());
    for (const auto& entry : value.value("Colors", nlohmann::json::array()))
        look.Colors.emplace_back(entry.at(0).get<std::string>(), ReadLookColor(entry.at(1)));
    return look;
}

}  // namespace

MapLook MapLook::Parse(std::string_view json) {
    MapLook look;
    try {
        const nlohmann::json root = platform::ParseUntrustedJson(json);
        if (auto fog = root.find("Fog"); fog != root.end()) {
            Fog& f = look.FogSettings;
            // The member's own default is the fallback, so a missing key changes nothing, while a
            // value of the wrong type throws.
            f.DistanceExponent = fog->value("DistanceExponent", f.DistanceExponent);
            f.HeightExponent = fog->value("HeightExponent", f.HeightExponent);
            f.HeightOffset = fog->value("HeightOffset", f.HeightOffset);
            f.MaxFogValue = fog->value("MaxFogValue", f.MaxFogValue);
            f.FogBloom = fog->value("FogBloom", f.FogBloom);
            if (fog->contains("FogColor")) f.FogColor = ReadLookColor(fog->at("FogColor"));
            f.UseFogTex = fog->value("UseFogTex", f.UseFogTex);
            f.EnableFog = fog->value("EnableFog", f.EnableFog);
        }
        if (root.contains("AlbedoColor")) look.SceneAlbedoColor = ReadLookColor(root.at("AlbedoColor"));
        // value() throws on a root that is not an object, where find() and contains() merely find
        // nothing; such text therefore cannot pass as a look full of defaults.
        look.Emission = root.value("Emission", look.Emission);
        for (const auto& wave : root.value("Wind", nlohmann::json::array()))
            look.Wind.push_back({wave.value("Amplitude", 1.0f), wave.value("Length", 1.0f),
                                 wave.value("Speed", 1.0f), wave.value("Steepness", 0.0f),
                                 wave.value("Yaw", 0.0f)});
        if (auto halo = root.find("Halo"); halo != root.end()) {
            look.HaloHorizontalOffset = halo->value("HorizontalOffset", 0.0f);
            look.HaloVerticalOffset = halo->value("VerticalOffset", 0.0f);
        }
        look.ProjectedShadows = root.value("ProjectedShadows", look.ProjectedShadows);
        if (root.contains("SkyColor")) look.SkyColor = ReadLookColor(root.at("SkyColor"));
        for (const auto& vignette : root.value("Vignettes", nlohmann::json::array()))
            look.Vignettes.push_back({vignette.at("Name").get<std::string>(), vignette.value("Amount", 0.0f),
                                      vignette.value("Power", 0.0f)});
        look.VignetteSwitchSpeed = root.value("VignetteSwitchSpeed", look.VignetteSwitchSpeed);
        if (auto grade = root.find("ColorGrade"); grade != root.end()) {
            // The key's presence alone switches grading on: an empty ColorGrade object sets the
            // flag and keeps the neutral lift, gain and saturation.
            look.HasColorGrade = true;
            if (grade->contains("Lift")) look.GradeLift = ReadLookColor(grade->at("Lift"));
            if (grade->contains("Gain")) look.GradeGain = ReadLookColor(grade->at("Gain"));
            look.GradeSaturation = grade->value("Saturation", look.GradeSaturation);
        }
        if (auto god = root.find("GodMode"); god != root.end()) {
            // A name's position is its index in GodModes, which MapSceneBuilder reads by number,
            // so Win must stay 1 and None 4.
            static constexpr const char* kinds[5] = {"Standard", "Win", "Defeat", "Draw", "None"};
            for (int k = 0; k < 5; ++k)
                if (god->contains(kinds[k])) look.GodModes[k] = ReadGodMode(god->at(kinds[k]));
        }
        if (auto minimap = root.find("Minimap"); minimap != root.end()) {
            look.MinimapResolution = minimap->value("TargetResolution", look.MinimapResolution);
            // Both ends are allowed: 16 and 4096 pass, 15 throws.
            if (look.MinimapResolution < 16 || look.MinimapResolution > 4096)
                throw std::runtime_error("a minimap picture is 16 to 4096 pixels a side");
            if (minimap->contains("BackgroundColor"))
                look.MinimapBackground = ReadLookColor(minimap->at("BackgroundColor"));
            for (const auto& layer : minimap->value("Layers", nlohmann::json::array()))
                look.MinimapLayers.push_back({layer.value("Name", std::string()),
                                              layer.value("Altitude", 0.0f), layer.value("Depth", 10.0f)});
        }
    } catch (const nlohmann::json::exception& e) {
        // Only JSON exceptions get this prefix; the std::runtime_errors thrown above for colours
        // and the picture size pass through with their own text.
        throw std::runtime_error(std::string("not a map look: ") + e.what());
    }
    return look;
}

MapLook MapLook::Read(const std::string& mapsDir, const std::string& sceneName) {
    const std::filesystem::path file = std::filesystem::path(mapsDir) / sceneName / FileName;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // Any failure to get the size counts as no file, not just a missing one. An empty file does
    // have a size and goes on to Parse.
    if (error) return {};
    if (size > kMaxLookFileBytes) throw std::runtime_error(file.string() + " is larger than 1 MiB");
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(text);
}

}  // namespace fox::battle
