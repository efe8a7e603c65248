#pragma once

#include <memory>

#include "core/data/IDataProvider.h"
#include "core/di/Container.h"
#include "runtime/Object.h"
#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/definitions/LocalizationDefContainer.h"

namespace fox::backend {

namespace detail {
// One provider interface each, so that the service can answer both with the same Data name.
class DefinitionsDataProvider : public core::IDataProvider<shared::Definitions> {
public:
    std::shared_ptr<shared::Definitions> Data() const final { return DefinitionsData(); }

protected:
    virtual std::shared_ptr<shared::Definitions> DefinitionsData() const = 0;
};
class LocalizationDataProvider : public core::IDataProvider<shared::LocalizationDefContainer> {
public:
    std::shared_ptr<shared::LocalizationDefContainer> Data() const final { return LocalizationData(); }

protected:
    virtual std::shared_ptr<shared::LocalizationDefContainer> LocalizationData() const = 0;
};
}  // namespace detail

// Publishes the loaded definitions: the provider of the definitions and of the localization table,
// and every definition table by injection (the list of PlayerLevelsDef, ...).
class DefinitionsProviderService : public rt::Object,
                                   public detail::DefinitionsDataProvider,
                                   public detail::LocalizationDataProvider {
    FOX_CLASS(DefinitionsProviderService, "DefinitionsProviderService", rt::Object,
              core::IDataProvider<shared::Definitions>, core::IDataProvider<shared::LocalizationDefContainer>)
public:
    // Registers each table of `definitions` (empty ones included) in the global container as the
    // instance of its declared type.
    DefinitionsProviderService(std::shared_ptr<shared::Definitions> definitions,
                               std::shared_ptr<shared::LocalizationDefContainer> localizationDefinitions);

    // Each table of `definitions` as the instance of its declared type in `container`.
    static void RegisterTables(core::Container& container, const shared::Definitions& definitions);

protected:
    std::shared_ptr<shared::Definitions> DefinitionsData() const override { return _Definitions; }
    std::shared_ptr<shared::LocalizationDefContainer> LocalizationData() const override {
        return _LocalizationDefinitions;
    }

private:
    std::shared_ptr<shared::Definitions> _Definitions;
    std::shared_ptr<shared::LocalizationDefContainer> _LocalizationDefinitions;
};

}  // namespace fox::backend
