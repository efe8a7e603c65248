#pragma once

#include <memory>

#include "core/localization/LocalizationSettings.h"
#include "core/startup/InitializerBase.h"

namespace fox::core {

// A battle scene played without a matchmaker: the offline list, then the scene is built as the
// current scene type and its loading screen told that the menu, unit and weapon are in place.
class OfflineGameInitializer : public InitializerBase {
    FOX_CLASS(OfflineGameInitializer, "OfflineGameInitializer", InitializerBase)

public:
    std::shared_ptr<LocalizationSettings> _LocalizationSettings = std::make_shared<LocalizationSettings>();

    TaskList ServicesInitializationTasks() override;

protected:
    void RegisterSettings() override;
    void ServicesInitializationComplete() override;
};

}  // namespace fox::core
