/*
 * Turns the scene's current ambient probe into stored floats, logs them on one line and, when a
 * container is assigned, overwrites the probe it holds.
 */
#include "scene-scripts/lighting/ExportAmbientSH.h"

#include <string>

#include "core/logging/ConsoleLog.h"
#include "engine/render/RenderSettings.h"

namespace fox::scenescripts {

void ExportAmbientSH::OnValidate() {
    if (!Export) return;
    // Cleared before the export, so that a later validation does not repeat it.
    Export = false;
    ExportProbe();
}

void ExportAmbientSH::ExportProbe() {
    const engine::SphericalHarmonicsL2 probe = engine::RenderSettings::ambientProbe();
    SerailizedSH stored;
    stored.Set(probe);
    std::string line = "Ambient probe:";
    for (float value : stored.LightCoeffs) line += " " + std::to_string(value);
    core::ConsoleLog::Log(line, this);
    if (LigthprobeContainer) LigthprobeContainer->LightProbe = stored;
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::ExportAmbientSH)
