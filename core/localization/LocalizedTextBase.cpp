/*
 * Awake injects and finds the text element; RefreshText then looks up the subclass's key, applies
 * the case and blanks, and writes the result.
 */
#include "core/localization/LocalizedTextBase.h"

#include "core/di/ContainerHolder.h"
#include "engine/scene/GameObject.h"

namespace fox::core {

void LocalizedTextBase::Awake() {
    ContainerHolder::Container()->BuildUp<LocalizedTextBase>(*this);
    _Text = gameObject()->GetComponent<ITextElement>();
}

void LocalizedTextBase::RefreshText() {
    // Built anew on each refresh, so a changed key or locale is never answered from an old cache.
    _LocalizedString.emplace(LocalizationKey());
    std::string text = ApplyCaps(_LocalizedString->Value(), _ForceCase, _InjectSpaces);
    if (ITextElement* element = _Text.get()) element->set_text(std::move(text));
}

}  // namespace fox::core

FOX_TYPE(fox::core::LocalizedTextBase)
