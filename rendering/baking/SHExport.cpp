/*
 * Samples the scene's interpolated light probes at a probe group's positions and keeps the result
 * in the component's own list and, when the icon settings exist, in theirs.
 */
#include "rendering/baking/SHExport.h"

#include "engine/render/LightProbeGroup.h"
#include "engine/render/LightProbes.h"
#include "rendering/icons/ItemPreviewConfig.h"

namespace fox::rendering::lightprobes {

void SHExport::ExportSH() {
    std::vector<engine::Vector3> positions;
    if (auto* group = GetComponent<engine::LightProbeGroup>()) positions = group->probePositions();
    std::vector<engine::SphericalHarmonicsL2> probes;
    std::vector<engine::Vector4> occlusion;  // asked for with the probes, not kept
    engine::LightProbes::CalculateInterpolatedLightAndOcclusionProbes(positions, probes, occlusion);
    std::vector<SHSerialized> records;
    records.reserve(probes.size());
    for (const auto& probe : probes) records.emplace_back(probe);
    // Copied here, because the same records are moved into the settings on the next line.
    Output = records;
    if (auto* config = ItemPreviewConfig::Instance()) config->SetSHSerialized(std::move(records));
}

void SHExport::OnValidate() {
    if (!Export) return;
    // Cleared before the export, so the next validation does not export again.
    Export = false;
    ExportSH();
}

}  // namespace fox::rendering::lightprobes

FOX_TYPE(fox::rendering::lightprobes::SHExport)
