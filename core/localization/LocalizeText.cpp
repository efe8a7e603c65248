#include "core/localization/LocalizeText.h"

#include "core/di/ContainerHolder.h"
#include "engine/scene/GameObject.h"

namespace fox::core {

LocalizeText::~LocalizeText() {
    Unsubscribe();
}

void LocalizeText::Awake() {
    ContainerHolder::Container()->BuildUp<LocalizeText>(*this);
    if (!_text) _text = gameObject()->GetComponent<ITextElement>();
    Unsubscribe();
    if (_localizationData) {
        _subscription = _localizationData->AddOnChangeLocale([this] { Refresh(); });
        _subscribedTo = _localizationData;
    }
    Refresh();
}

void LocalizeText::OnDestroy() {
    Unsubscribe();
}

void LocalizeText::SetKey(std::string key) {
    _key = std::move(key);
    Refresh();
}

void LocalizeText::Refresh() {
    ITextElement* text = _text.get();
    if (text && _localizationData) text->set_text(_localizationData->Get(_key));
}

void LocalizeText::Unsubscribe() {
    if (auto localization = _subscribedTo.lock()) localization->RemoveOnChangeLocale(_subscription);
    _subscribedTo.reset();
    _subscription = {};
}

}  // namespace fox::core
