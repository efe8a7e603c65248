/*
 * Resolves the key once on Awake and writes the result to the element found on the same object.
 */
#include "core/localization/LocalizedText.h"

#include "core/di/ContainerHolder.h"
#include "engine/scene/GameObject.h"

namespace fox::core {

void LocalizedText::Awake() {
    ContainerHolder::Container()->BuildUp<LocalizedText>(*this);
    _Text = gameObject()->GetComponent<ITextElement>();
    // Built only now, since its constructor takes a copy of the key.
    _LocalizedString.emplace(_Key);
    if (ITextElement* text = _Text.get()) text->set_text(_LocalizedString->Value());
}

}  // namespace fox::core

FOX_TYPE(fox::core::LocalizedText)
