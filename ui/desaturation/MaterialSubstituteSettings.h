#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::ui {

// One substitution: graphics whose material has this name are greyed through a copy of `Sustitute`.
struct SubstituteOption {
    std::string OriginalName;
    std::shared_ptr<engine::Material> Sustitute;
};

// Materials to grey through instead of a graphic's own (a shader without the grey property, say).
class MaterialSubstituteSettings : public engine::ScriptableObject {
    FOX_CLASS(MaterialSubstituteSettings, "Tools.UI.Desaturation.MaterialSubstituteSettings",
              engine::ScriptableObject)
public:
    std::vector<SubstituteOption> _Substitutes;

    // The substitute of the first option naming the original exactly; the original when none does
    // or that option's substitute is empty.
    std::shared_ptr<engine::Material> TrySubstitute(const std::shared_ptr<engine::Material>& original) const;
};

}  // namespace fox::ui
