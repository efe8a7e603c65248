/*
 * Connects a text component to the localization: Awake injects the service and finds the element,
 * and RefreshText then writes the subclass's text into it.
 */
#include "core/localization/LocalizableTextBase.h"

#include "core/di/ContainerHolder.h"
#include "engine/scene/GameObject.h"

namespace fox::core {

void LocalizableTextBase::Awake() {
    ContainerHolder::Container()->BuildUp<LocalizableTextBase>(*this);
    _Text = gameObject()->GetComponent<ITextElement>();
}

void LocalizableTextBase::RefreshText() {
    std::string text = ApplyCaps(GetTextBase(), _ForceCase, _InjectSpaces);
    // Without a text element the built text is dropped.
    if (ITextElement* element = _Text.get()) element->set_text(std::move(text));
}

}  // namespace fox::core

FOX_TYPE(fox::core::LocalizableTextBase)
