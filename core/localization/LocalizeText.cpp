/*
 * Rewrites a text element from the localization on Awake, on SetKey and, through a subscription
 * held from Awake to OnDestroy, on each change of locale.
 */
#include "core/localization/LocalizeText.h"

#include "core/di/ContainerHolder.h"
#include "engine/scene/GameObject.h"

namespace fox::core {

void LocalizeText::Awake() {
    ContainerHolder::Container()->BuildUp<LocalizeText>(*this);
    if (!_text) _text = gameObject()->GetComponent<ITextElement>();
    subscription_.Reset();
    if (_localizationData) subscription_ = _localizationData->SubscribeOnChangeLocale([this] { Refresh(); });
    Refresh();
}

void LocalizeText::OnDestroy() {
    // The callback captures this, so it must not outlive the component.
    subscription_.Reset();
}

void LocalizeText::SetKey(std::string key) {
    _key = std::move(key);
    Refresh();
}

// Does nothing while the element or the localization is missing, so SetKey may come before Awake.
void LocalizeText::Refresh() {
    ITextElement* text = _text.get();
    if (text && _localizationData) text->set_text(_localizationData->Get(_key));
}

}  // namespace fox::core

FOX_TYPE(fox::core::LocalizeText)
