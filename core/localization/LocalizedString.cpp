/*
 * Caches a key's text together with the locale it was read in, and asks the injected localization
 * again once the two locales differ.
 */
#include "core/localization/LocalizedString.h"

#include <utility>

#include "core/di/ContainerHolder.h"

namespace fox::core {

LocalizedString::LocalizedString(std::string key) {
    ContainerHolder::Container()->BuildUp<LocalizedString>(*this);
    Key = std::move(key);
}

const std::string& LocalizedString::Value() {
    if (!_LocalizationData) {
        _CachedLocale.reset();
        _CachedValue = Key;
        return _CachedValue;
    }
    const std::string& locale = _LocalizationData->CurrentLocale();
    // An empty optional equals no string, so the first read always does the lookup.
    if (_CachedLocale != locale) {
        _CachedValue = _LocalizationData->Get(Key);
        _CachedLocale = locale;
    }
    return _CachedValue;
}

std::string LocalizedString::GetValue(const std::string& key) {
    LocalizedString text(key);
    // Returned as a copy, because Value refers to a member of the local object.
    return text.Value();
}

}  // namespace fox::core

FOX_TYPE(fox::core::LocalizedString)
