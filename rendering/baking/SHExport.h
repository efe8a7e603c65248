#pragma once

#include <vector>

#include "engine/scene/MonoBehaviour.h"
#include "rendering/icons/SHSerialized.h"

namespace fox::rendering::lightprobes {

// The icon lighting's authoring step: the scene's probes sampled at the places of the light-probe
// group on the same object, kept as records and handed to the icon settings.
class SHExport : public engine::MonoBehaviour {
    FOX_CLASS(SHExport, "Tools.Lightprobes.SHExport", engine::MonoBehaviour)
public:
    std::vector<SHSerialized> Output;
    // The inspector's toggle: an edit with it set exports once.
    bool Export = false;

    // One record per place of the group, in its order; without a group nothing is sampled and an empty
    // list is handed on.
    void ExportSH();
    void OnValidate();
};

}  // namespace fox::rendering::lightprobes
