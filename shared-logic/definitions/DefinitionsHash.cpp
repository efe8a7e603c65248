/*
 * Computes a table's checksum from its runtime type alone: the type selects a field entry, and
 * that entry's writer produces the page text that is hashed.
 */
#include "shared-logic/definitions/DefinitionsHash.h"

#include <stdexcept>

#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/definitions/LocalizationDefContainer.h"
#include "shared-logic/definitions/json/PageJsonText.h"

namespace fox::shared {
namespace {

// Matches types by address, so it relies on one rt::Type object per list type. Map fields are
// passed over because only list fields have a page form.
const DefinitionsField* FieldOf(const DefinitionsPages& container, const rt::Type& type) {
    for (const DefinitionsField& field : container.Fields())
        if (!field.IsMap && &field.FieldType() == &type) return &field;
    return nullptr;
}

}  // namespace

std::string DefinitionsHash::GetHash(const rt::Object& list) {
    // The field tables are the same for every container of a class.
    static const Definitions definitions;
    static const LocalizationDefContainer localization;
    const DefinitionsField* field = FieldOf(definitions, list.GetType());
    if (!field) field = FieldOf(localization, list.GetType());
    if (!field)
        throw std::invalid_argument("GetHash: " + list.GetType().FullName() + " is no definitions table");
    return pagejson::PageHash(field->WritePage(list));
}

}  // namespace fox::shared
