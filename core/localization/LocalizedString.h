#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/di/DependencyTable.h"
#include "core/localization/LocalizationData.h"

namespace fox::core {

// A key's text, looked up again only when the locale has changed since the last read.
class LocalizedString : public rt::Object {
    FOX_CLASS(LocalizedString, "CorvidLib.Localization.LocalizedString", rt::Object)
    FOX_DEPENDENCIES(LocalizedString, FOX_DEPENDENCY(_LocalizationData))
public:
    // Injected from the global container.
    explicit LocalizedString(std::string key);

    std::string Key;

    // The key itself while no localization is registered.
    const std::string& Value();
    static std::string GetValue(const std::string& key);

private:
    std::optional<std::string> _CachedLocale;
    std::string _CachedValue;
    std::shared_ptr<LocalizationData> _LocalizationData;
};

}  // namespace fox::core
