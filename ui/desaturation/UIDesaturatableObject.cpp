/*
 * Swaps a branch's graphics onto material copies and drives the grey property on those copies.
 * Rebuild fills the graphic and original lists in step, plus the pairs from original to copy.
 * SetDesaturationValue writes to every copy, while Reset walks the two lists by index. Only
 * Rebuild puts graphics on copies.
 */
#include "ui/desaturation/UIDesaturatableObject.h"

#include "engine/render/Shader.h"

namespace fox::ui {

UIDesaturatableObject::UIDesaturatableObject(engine::GameObject* root, MaterialSubstituteSettings* settings)
    : _Root(root),
      _DesaturationField(engine::Shader::PropertyToID("_Desaturation")),
      _SubstituteSettings(settings) {
    Rebuild();
}

std::shared_ptr<engine::Material> UIDesaturatableObject::ReplacementOf(
    const std::shared_ptr<engine::Material>& original) const {
    for (const auto& [from, copy] : _ReplacedMaterials) {
        if (from == original) return copy;
    }
    return nullptr;
}

void UIDesaturatableObject::Rebuild() {
    _Graphics.clear();
    _OriginalMaterials.clear();
    _ReplacedMaterials.clear();
    // The lists are emptied before this test, so with the root gone the other methods loop over
    // nothing.
    if (!_Root) return;
    for (engine::Graphic* graphic : _Root->GetComponentsInChildren<engine::Graphic>(true)) {
        std::shared_ptr<engine::Material> material = graphic->material();
        if (!ReplacementOf(material)) {
            const std::shared_ptr<engine::Material> source =
                _SubstituteSettings ? _SubstituteSettings->TrySubstitute(material) : material;
            // Keyed on the graphic's own material, not the substitute, because the pass below
            // looks copies up by it. Graphics on materials A, A and B make two copies.
            _ReplacedMaterials.emplace_back(material, std::make_shared<engine::Material>(*source));
        }
        _Graphics.emplace_back(graphic);
        _OriginalMaterials.push_back(std::move(material));
    }
    for (size_t i = 0; i < _Graphics.size(); ++i)
        _Graphics[i]->set_material(ReplacementOf(_OriginalMaterials[i]));
}

void UIDesaturatableObject::SetDesaturationValue(float value) {
    for (const auto& pair : _ReplacedMaterials) pair.second->SetFloat(_DesaturationField, value);
    if (value <= 0) Reset();
}

void UIDesaturatableObject::Reset() {
    for (size_t i = 0; i < _Graphics.size(); ++i) {
        // A graphic destroyed since the rebuild is skipped but keeps its slot, so the indexes
        // still match.
        if (_Graphics[i]) _Graphics[i]->set_material(_OriginalMaterials[i]);
    }
}

}  // namespace fox::ui
