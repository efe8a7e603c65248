/*
 * Scans the options in list order and stops at the first name match, so a later duplicate is not
 * consulted even when that option's substitute is empty.
 */
#include "ui/desaturation/MaterialSubstituteSettings.h"

namespace fox::ui {

std::shared_ptr<engine::Material> MaterialSubstituteSettings::TrySubstitute(
    const std::shared_ptr<engine::Material>& original) const {
    if (!original) return original;
    for (const SubstituteOption& option : _Substitutes) {
        if (option.OriginalName == original->name()) return option.Sustitute ? option.Sustitute : original;
    }
    return original;
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::MaterialSubstituteSettings)
