/*
 * Writes a message box's texts to its labels and decides which icon and buttons are visible. The
 * text setters act at once, while the icon and button A change only in UpdateView, which therefore
 * has to run after them. Unset scene references are skipped.
 */
#include "core/ui/GenericMessageBoxView.h"

#include "core/logging/ConsoleLog.h"
#include "engine/app/Application.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::core {

namespace {
void SetLabel(engine::Text* label, const std::string& value) {
    if (label) label->set_text(value);
}
bool HasText(const engine::Ref<engine::Text>& label) {
    return label && !label->text().empty();
}
}  // namespace

void GenericMessageBoxView::Caption(const std::string& value) {
    SetLabel(_caption.get(), value);
}

void GenericMessageBoxView::Description(const std::string& value) {
    SetLabel(_description.get(), value);
}

void GenericMessageBoxView::ButtonA(const std::string& value) {
    SetLabel(_buttonLabelA.get(), value);
}

void GenericMessageBoxView::ButtonB(const std::string& value) {
    SetLabel(_buttonLabelB.get(), value);
    // Button B follows its label at once; UpdateView repeats the test for both buttons.
    if (_buttonB) _buttonB->SetActive(!value.empty());
}

void GenericMessageBoxView::ShowDescription(bool show) {
    if (_description) _description->gameObject()->SetActive(show);
}

// Looks up the stored icon name among _sprites. If several sprites share the name, the last one
// wins, because the loop does not stop at a match. Without a match the icon object is hidden.
void GenericMessageBoxView::UpdateView() {
    bool matched = false;
    for (const engine::Ref<engine::Sprite>& sprite : _sprites) {
        if (!sprite || sprite->name() != _sprite) continue;
        matched = true;
        if (_icon) {
            _icon->gameObject()->SetActive(true);
            _icon->set_overrideSprite(sprite.get());
        }
    }
    if (!matched && _icon) _icon->gameObject()->SetActive(false);
    if (_buttonA) _buttonA->SetActive(HasText(_buttonLabelA));
    if (_buttonB) _buttonB->SetActive(HasText(_buttonLabelB));
}

// Tests activeInHierarchy, so a button under an inactive parent does not count.
bool GenericMessageBoxView::HaveActiveBtn() const {
    if (_buttonA && _buttonA->activeInHierarchy()) return true;
    return _buttonB && _buttonB->activeInHierarchy();
}

// Matters only for a box marked as one that cannot be closed: losing it ends the application with
// exit code 1.
void GenericMessageBoxView::OnDestroy() {
    if (!cantClose_) return;
    engine::Application& app = engine::Application::Current();
    // Destroyed as the run ends: the run's own exit stands.
    if (app.isQuitRequested()) return;
    ConsoleLog::LogError(QuitLogLine);
    app.Quit(1);
}

void GenericMessageBoxView::RemapReferences(const engine::ObjectRemap& remap) {
    remap(_caption);
    remap(_description);
    remap(_buttonLabelA);
    remap(_buttonLabelB);
    remap(_icon);
    remap(_buttonA);
    remap(_buttonB);
}

}  // namespace fox::core

FOX_TYPE(fox::core::GenericMessageBoxView)
