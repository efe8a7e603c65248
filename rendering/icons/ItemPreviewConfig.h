#pragma once

#include <optional>
#include <vector>

#include "core/config/SingletonScriptableObject.h"
#include "engine/render/SphericalHarmonicsL2.h"
#include "match-network/items/ItemRenderType.h"
#include "rendering/icons/RenderProcessorData.h"
#include "rendering/icons/SHSerialized.h"

namespace fox::rendering {

// The icon settings asset ("Config/ItemPreviewConfig"): the settings of each render type and the
// spherical-harmonics lighting every icon is drawn under.
class ItemPreviewConfig : public core::SingletonScriptableObject<ItemPreviewConfig> {
    FOX_CLASS(ItemPreviewConfig, "ItemPreviewConfig", core::SingletonScriptableObject<ItemPreviewConfig>)
public:
    static constexpr const char* kMissingProbes =
        "<color=red><b>Cant get SHSerialized</b></color> so fake it...";

    // Set by edits in the editor; the item render tool reads and clears it.
    bool IsDirty = false;
    // A new asset holds one entry of the default settings.
    std::vector<rendering::RenderProcessorData> RenderProcessorData{rendering::RenderProcessorData{}};

    // The stored probes; absent when the asset has none.
    const std::optional<std::vector<lightprobes::SHSerialized>>& SHSerialized() const {
        return _SHSerialized;
    }
    // Assigning the list marks it changed, so GetSH converts it again.
    void SetSHSerialized(std::optional<std::vector<lightprobes::SHSerialized>> probes);

    // The first settings entry of the type, or null.
    const rendering::RenderProcessorData* GetData(matchnet::ItemRenderType type) const;
    // The probes as coefficient sets, converted once per change. Without stored probes one all-zero
    // probe is made (kept in the asset), with an error.
    const std::vector<engine::SphericalHarmonicsL2>& GetSH();

    // {"SHSerialized": [{"Values": [27 floats]}], "RenderProcessorData": [{"Type": int, "Size": {"x",
    // "y"}, "AlphaPadding", "AlphaSmoothness", "UseSolidColor", "SolidColor": {"r", "g", "b", "a"}}]}
    void ReadJson(const nlohmann::json& data) override;

private:
    std::optional<std::vector<lightprobes::SHSerialized>> _SHSerialized;
    bool _SHChanged = true;
    std::optional<std::vector<engine::SphericalHarmonicsL2>> _SH;
};

}  // namespace fox::rendering
