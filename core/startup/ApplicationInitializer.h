#pragma once

#include <memory>

#include "core/localization/LocalizationSettings.h"
#include "core/startup/InitializerBase.h"

namespace fox::core {

// The start scene's initializer: the back-end with its services, then the choice of the first scene.
class ApplicationInitializer : public InitializerBase {
    FOX_CLASS(ApplicationInitializer, "ApplicationInitializer", InitializerBase)

public:
    std::shared_ptr<LocalizationSettings> _LocalizationSettings = std::make_shared<LocalizationSettings>();

    // Builds the list now, from the entries bound at this point.
    ApplicationInitializer();

    TaskList ServicesInitializationTasks() override { return servicesInitializationTasks_; }

protected:
    void RegisterSettings() override;

private:
    TaskList servicesInitializationTasks_;
};

}  // namespace fox::core
