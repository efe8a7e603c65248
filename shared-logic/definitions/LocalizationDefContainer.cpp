/*
 * Binds the container's single list to its page through a one-entry field table, which the loading
 * and hashing code walks through Fields().
 */
#include "shared-logic/definitions/LocalizationDefContainer.h"

#include <array>

#include "shared-logic/definitions/DefinitionsFieldOf.h"
#include "shared-logic/definitions/DefsPageOf.h"

namespace fox::shared {

// Units that see only the declarations in DefsPage.h link against the bodies instantiated here.
template struct DefsPage<LocalizationDef>;

namespace {
using C = LocalizationDefContainer;
const std::array<DefinitionsField, 1> kLocalizationFields{
    {ListField<C, LocalizationDef, &C::LocalizationDef>("LocalizationDef", "Localization")}};
}  // namespace

std::span<const DefinitionsField> LocalizationDefContainer::Fields() const {
    return kLocalizationFields;
}

bool LocalizationDefContainer::Validate(const std::string&, const std::string&,
                                        const LocalizationDefContainer&, std::string& error) {
    // Removes any message the caller's string still held.
    error.clear();
    return true;
}

}  // namespace fox::shared

FOX_TYPE(fox::shared::LocalizationDefContainer)
