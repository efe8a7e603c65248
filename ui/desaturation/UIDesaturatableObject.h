#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "ui/desaturation/MaterialSubstituteSettings.h"

namespace fox::ui {

// Greys a branch of the interface: every graphic under the root draws with its own copy of its
// material (one copy per distinct material, so graphics that shared one share its copy), whose
// "_Desaturation" follows SetDesaturationValue; at 0 or below the originals come back. The copies
// are this object's: a rebuild or the object's end releases them (a graphic still drawing with one
// keeps it alive).
class UIDesaturatableObject {
public:
    UIDesaturatableObject(engine::GameObject* root, MaterialSubstituteSettings* settings);

    // Re-reads the branch's graphics and swaps each to a fresh copy of the material it uses now.
    void Rebuild();
    // Every graphic back on the material it had at the last rebuild.
    void Reset();
    void SetDesaturationValue(float value);

    // The copy made for `original`, null when there is none.
    std::shared_ptr<engine::Material> ReplacementOf(const std::shared_ptr<engine::Material>& original) const;
    size_t ReplacementCount() const { return _ReplacedMaterials.size(); }

private:
    std::vector<engine::Ref<engine::Graphic>> _Graphics;
    // Graphic i had _OriginalMaterials[i] at the last rebuild.
    std::vector<std::shared_ptr<engine::Material>> _OriginalMaterials;
    // Each distinct original with its copy, in first-use order.
    std::vector<std::pair<std::shared_ptr<engine::Material>, std::shared_ptr<engine::Material>>>
        _ReplacedMaterials;
    engine::Ref<engine::GameObject> _Root;
    int _DesaturationField = 0;
    engine::Ref<MaterialSubstituteSettings> _SubstituteSettings;
};

}  // namespace fox::ui
