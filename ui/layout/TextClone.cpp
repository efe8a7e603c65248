/*
 * Start builds the copy and switches the original text component off; LateUpdate then carries
 * position and text across, after the frame's Update calls have moved or changed the label.
 * Enabling and disabling this component shows and hides the copy.
 */
#include "ui/layout/TextClone.h"

#include "core/helpers/TagRegistry.h"
#include "engine/scene/Transform.h"

namespace fox::ui {

void TextClone::Start() {
    if (!_text) return;
    engine::GameObject* copy = engine::Object::Instantiate(_text->gameObject());
    // The copy must not clone itself again.
    if (auto* self = copy->GetComponent<TextClone>()) engine::Object::DestroyImmediate(self);
    _clone = engine::Ref<engine::GameObject>(copy);
    // An assigned canvas wins; the tag is looked up only without one. If neither yields a canvas,
    // the copy goes to the scene root.
    if (!_textCanvas) {
        _textCanvas = engine::Ref<engine::RectTransform>(
            core::TagRegistry::GetObjectByTag<engine::RectTransform>(_textCanvasCustomTag));
    }
    _textClone = engine::Ref<engine::Text>(copy->GetComponent<engine::Text>());
    _textCloneRectTransform = engine::Ref<engine::RectTransform>(copy->GetComponent<engine::RectTransform>());
    _originalTextRectTransform =
        engine::Ref<engine::RectTransform>(_text->GetComponent<engine::RectTransform>());
    copy->transform()->SetParent(_textCanvas ? _textCanvas->transform() : nullptr, true);
    // Must follow the instantiation, or the copy would start with its text disabled too.
    _text->set_enabled(false);
}

void TextClone::LateUpdate() {
    if (!_clone || !_text) return;
    _clone->transform()->set_position(_text->transform()->position());
    // Compared first, so that an unchanged text is not set again each frame.
    if (_textClone && _textClone->text() != _text->text()) _textClone->set_text(_text->text());
}

void TextClone::OnEnable() {
    // The copy does not exist until Start has run, so an earlier enable has nothing to show.
    if (_clone) _clone->SetActive(true);
}

void TextClone::OnDisable() {
    if (_clone) _clone->SetActive(false);
}

void TextClone::OnDestroy() {
    if (_textClone) engine::Object::Destroy(_textClone.get());
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::TextClone)
