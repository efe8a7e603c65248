#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/localization/LocalizationData.h"
#include "core/localization/LocalizationSettings.h"

namespace fox::core {

// The localization that takes its locale from the device's system language on every start (and
// stores it as the current locale for the localization built after it).
class LocalizationService : public LocalizationData {
    FOX_CLASS(LocalizationService, "CorvidLib.Localization.LocalizationService", LocalizationData)
    FOX_DEPENDENCIES(LocalizationService, FOX_DEPENDENCY(_LocalizationSettings))
public:
    static constexpr std::string_view DefaultLanguage = "en_US";

    LocalizationService();

protected:
    void ResolveDependencies() override;
    std::string ChooseCurrentLocale() override;

private:
    std::shared_ptr<LocalizationSettings> _LocalizationSettings;
    std::map<engine::SystemLanguage, std::string> _LanguagesNamesMap;
};

}  // namespace fox::core
