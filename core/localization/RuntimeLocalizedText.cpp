/*
 * Supplies the base class with the override key, or the default one while the override is empty,
 * and refreshes on Awake and UpdateText.
 */
#include "core/localization/RuntimeLocalizedText.h"

namespace fox::core {

void RuntimeLocalizedText::Awake() {
    // Must come first: it finds the element that RefreshText writes to.
    LocalizedTextBase::Awake();
    RefreshText();
}

void RuntimeLocalizedText::UpdateText(std::string key) {
    _OverrideKey = std::move(key);
    RefreshText();
}

std::string RuntimeLocalizedText::LocalizationKey() {
    return _OverrideKey.empty() ? _DefaultKey : _OverrideKey;
}

}  // namespace fox::core

FOX_TYPE(fox::core::RuntimeLocalizedText)
