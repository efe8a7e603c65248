/*
 * Turns off light probe sampling on the renderers below, sets the ambient mode and puts the stored
 * probe back as the scene's ambient probe.
 */
#include "scene-scripts/lighting/ImportAmbientSH.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace fox::scenescripts {

void ImportAmbientSH::OnValidate() {
    if (!Import) return;
    Import = false;
    ImportProbe();
}

void ImportAmbientSH::ImportProbe() {
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>())
        renderer->set_lightProbeUsage(engine::LightProbeUsage::Off);
    engine::RenderSettings::set_ambientMode(engine::AmbientMode::Skybox);
    // From here on a missing container or a refused probe leaves only the ambient probe as it was.
    if (!LigthprobeContainer) return;
    if (const auto probe = LigthprobeContainer->LightProbe.Get())
        engine::RenderSettings::set_ambientProbe(*probe);
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::ImportAmbientSH)
