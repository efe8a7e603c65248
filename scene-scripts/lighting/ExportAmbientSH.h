#pragma once

#include <memory>

#include "engine/scene/MonoBehaviour.h"
#include "scene-scripts/lighting/SerailizedSH.h"

namespace fox::scenescripts {

// Authoring: keeps the scene's ambient probe in an asset (and prints it).
class ExportAmbientSH final : public engine::MonoBehaviour {
    FOX_CLASS(ExportAmbientSH, "ExportAmbientSH", engine::MonoBehaviour)
public:
    std::shared_ptr<scenescripts::LigthprobeContainer> LigthprobeContainer;
    bool Export = false;

    // The toggle runs the action once and goes off again.
    void OnValidate();
    void ExportProbe();
};

}  // namespace fox::scenescripts
