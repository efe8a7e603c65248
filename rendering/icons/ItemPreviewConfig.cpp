/*
 * Loads the icon settings and lighting probes from JSON and converts the probes when they are
 * first asked for. A new probe list goes in through SetSHSerialized, which raises a changed flag;
 * GetSH converts while that flag is up and then lowers it. ReadJson uses the same setter, so a
 * reload takes effect at the next GetSH call.
 */
#include "rendering/icons/ItemPreviewConfig.h"

#include "core/logging/ConsoleLog.h"
#include "rendering/icons/IconSettingsJson.h"
#include "runtime/Json.h"

namespace fox::rendering {

void ItemPreviewConfig::SetSHSerialized(std::optional<std::vector<lightprobes::SHSerialized>> probes) {
    _SHSerialized = std::move(probes);
    _SHChanged = true;
}

const rendering::RenderProcessorData* ItemPreviewConfig::GetData(matchnet::ItemRenderType type) const {
    // The returned pointer leads into the vector, so it must not be kept across a change to the
    // list such as ReadJson makes.
    for (const auto& data : RenderProcessorData) {
        if (data.Type == type) return &data;
    }
    return nullptr;
}

const std::vector<engine::SphericalHarmonicsL2>& ItemPreviewConfig::GetSH() {
    if (_SH && !_SHChanged) return *_SH;
    if (!_SHSerialized) {
        core::ConsoleLog::LogError(kMissingProbes, this);
        SetSHSerialized(std::vector<lightprobes::SHSerialized>{
            lightprobes::SHSerialized(engine::SphericalHarmonicsL2())});
    }
    std::vector<engine::SphericalHarmonicsL2> sh;
    sh.reserve(_SHSerialized->size());
    for (const auto& probe : *_SHSerialized) sh.push_back(probe.ExtractSH());
    _SH = std::move(sh);
    _SHChanged = false;
    return *_SH;
}

void ItemPreviewConfig::ReadJson(const nlohmann::json& data) {
    if (const auto probes = data.find("SHSerialized"); probes != data.end() && !probes->is_null()) {
        std::vector<lightprobes::SHSerialized> list;
        for (const nlohmann::json& p : *probes) {
            lightprobes::SHSerialized probe;
            // A probe without "Values" throws here, before the setter is reached, so the earlier
            // probes stay in place.
            probe.Values = p.at("Values").get<std::vector<float>>();
            list.push_back(std::move(probe));
        }
        SetSHSerialized(std::move(list));
    } else {
        // A missing or null key clears the stored probes, unlike a missing "RenderProcessorData",
        // which leaves the current entries alone.
        SetSHSerialized(std::nullopt);
    }
    if (const auto entries = data.find("RenderProcessorData"); entries != data.end()) {
        // A list in the data replaces the old one whole, including the default entry of a new
        // asset.
        RenderProcessorData.clear();
        for (const nlohmann::json& e : *entries) {
            rendering::RenderProcessorData entry;
            entry.Type = static_cast<matchnet::ItemRenderType>(e.value("Type", 0));
            json::Read(e, "Size", entry.Size);
            json::Read(e, "AlphaPadding", entry.AlphaPadding);
            json::Read(e, "AlphaSmoothness", entry.AlphaSmoothness);
            entry.UseSolidColor = e.value("UseSolidColor", entry.UseSolidColor);
            json::Read(e, "SolidColor", entry.SolidColor);
            RenderProcessorData.push_back(entry);
        }
    }
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::ItemPreviewConfig)
