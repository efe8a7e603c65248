/*
 * Holds the loaded definitions and localization table and makes each definition table injectable
 * by its type. The constructor does the registration, so code that injects a table has to be built
 * up after this service exists.
 */
#include "backend/definitions/DefinitionsProviderService.h"

#include <stdexcept>
#include <utility>

#include "core/di/ContainerHolder.h"
#include "core/di/providers/InstanceProviderNonGeneric.h"

namespace fox::backend {

DefinitionsProviderService::DefinitionsProviderService(
    std::shared_ptr<shared::Definitions> definitions,
    std::shared_ptr<shared::LocalizationDefContainer> localizationDefinitions)
    : _Definitions(std::move(definitions)), _LocalizationDefinitions(std::move(localizationDefinitions)) {
    // Checked before RegisterTables dereferences the pointer.
    if (!_Definitions) throw std::invalid_argument("DefinitionsProviderService: no definitions");
    RegisterTables(*core::ContainerHolder::Container(), *_Definitions);
}

void DefinitionsProviderService::RegisterTables(core::Container& container,
                                                const shared::Definitions& definitions) {
    // The field list drives the registration, so a table added to Fields() needs no change here.
    for (const shared::DefinitionsField& field : definitions.Fields()) {
        container.RegisterTypeProvider(
            field.FieldType(), std::make_shared<core::InstanceProviderNonGeneric>(field.Get(definitions)));
    }
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::DefinitionsProviderService)
