#pragma once

#include <memory>

#include "engine/scene/MonoBehaviour.h"
#include "scene-scripts/lighting/SerailizedSH.h"

namespace fox::scenescripts {

// Authoring: lights a scene by one stored probe. The renderers below it stop sampling probes of their
// own and the scene's ambient light becomes the stored probe.
class ImportAmbientSH final : public engine::MonoBehaviour {
    FOX_CLASS(ImportAmbientSH, "ImportAmbientSH", engine::MonoBehaviour)
public:
    std::shared_ptr<scenescripts::LigthprobeContainer> LigthprobeContainer;
    bool Import = false;

    // The toggle runs the action once and goes off again.
    void OnValidate();
    void ImportProbe();
};

}  // namespace fox::scenescripts
