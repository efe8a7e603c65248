/*
 * Shows message boxes through the screen manager and runs their button actions. The Show calls
 * that take contents ask Gui for a dialog screen; Setup then fills its view, stores the actions
 * and records the contents in _def. A press first hides the box, if auto-hide is on and no
 * animation blocks it, and then runs its action. Hiding keeps the object for the next box, so
 * Setup has to overwrite what the last use left behind. Close removes the box for good.
 */
#include "core/ui/GenericMessageBoxScreen.h"

#include "core/di/ContainerHolder.h"
#include "core/di/EngineObjectPtr.h"
#include "core/logging/ConsoleLog.h"
#include "core/ui/Gui.h"
#include "engine/app/Application.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/time/Time.h"

namespace fox::core {

std::string GenericMessageBoxScreen::DefaultTemplateOverride;
std::string GenericMessageBoxScreen::DefaultTemplatePlayerIdOverride;

namespace {

// Checks the registration before resolving, so a missing container or service comes back as null.
// Callers test for that: ShowScreen then shows nothing, and Setup falls back to the device's
// identifier.
template <class T>
std::shared_ptr<T> FromGlobalContainer() {
    const std::shared_ptr<Container>& container = ContainerHolder::Container();
    if (!container || !container->IsRegistred<T>()) return nullptr;
    return container->Resolve<T>();
}

// Calling an empty std::function throws, so an absent button action is replaced by one that does
// nothing. The tap action does not pass through here, because an empty one there means that taps
// are ignored.
std::function<void()> OrNothing(std::function<void()> action) {
    return action ? std::move(action) : [] {};
}

}  // namespace

// Only the default name is replaced, and only while an override is set. With the override "Box2",
// "GenericMessageBoxScreen" becomes "Box2", but "Custom" stays "Custom".
std::string GenericMessageBoxScreen::GetTemplateName(const std::string& screenTemplate) {
    if (screenTemplate == GenericMessageBoxDef::DefaultTemplateName && !DefaultTemplateOverride.empty())
        return DefaultTemplateOverride;
    return screenTemplate;
}

GenericMessageBoxScreen* GenericMessageBoxScreen::ShowScreen(const std::string& screenTemplate) {
    std::shared_ptr<Gui> gui = FromGlobalContainer<Gui>();
    if (!gui) return nullptr;
    return gui->Show<GenericMessageBoxScreen>(GetTemplateName(screenTemplate), GuiScreenType::Dialog, false);
}

GenericMessageBoxScreen* GenericMessageBoxScreen::Show(const std::string& screenTemplate) {
    return ShowScreen(screenTemplate);
}

GenericMessageBoxScreen* GenericMessageBoxScreen::Show(const GenericMessageBoxDef& def) {
    GenericMessageBoxScreen* screen =
        Show(def.Caption, def.Description, def.Icon, def.ButtonALabel, def.ButtonBLabel, def.ButtonAAction,
             def.ButtonBAction, def.TapAnywhereAction, def.Template, def.ShowIdentity, def.CantClose);
    // Setup has already copied the box's earlier auto-hide value into _def, so the requested value
    // has to be written to both places afterwards.
    if (screen) {
        screen->_isAutoHide = def.AutoHide;
        screen->_def.AutoHide = def.AutoHide;
    }
    return screen;
}

GenericMessageBoxScreen* GenericMessageBoxScreen::Show(
    const std::string& caption, const std::string& description, const std::string& icon,
    const std::string& buttonALabel, const std::string& buttonBLabel, std::function<void()> buttonAAction,
    std::function<void()> buttonBAction, std::function<void()> tapAnywhereAction,
    const std::string& screenTemplate, bool showIdentity, bool cantClose) {
    GenericMessageBoxScreen* screen = ShowScreen(screenTemplate);
    if (screen == nullptr) {
        // Nothing to fill: the caller gets nothing.
        ConsoleLog::LogError("Screen is null!!!");
        return nullptr;
    }
    // Keeps the name that was asked for, not the override GetTemplateName may have put in its
    // place.
    screen->_def.Template = screenTemplate;
    screen->Setup(caption, description, icon, buttonALabel, buttonBLabel, OrNothing(std::move(buttonAAction)),
                  OrNothing(std::move(buttonBAction)), std::move(tapAnywhereAction), showIdentity, cantClose);
    return screen;
}

GenericMessageBoxScreen* GenericMessageBoxScreen::ShowError(
    const std::string& caption, const std::string& description, const std::string& icon,
    const std::string& buttonALabel, const std::string& buttonBLabel, std::function<void()> buttonAAction,
    std::function<void()> buttonBAction, std::function<void()> tapAnywhereAction,
    const std::string& screenTemplate) {
    GenericMessageBoxScreen* screen =
        Show(caption, description, icon, buttonALabel, buttonBLabel, std::move(buttonAAction),
             std::move(buttonBAction), std::move(tapAnywhereAction), screenTemplate, false, false);
    // With auto-hide off, the press handlers skip HideSelf and Close returns at once, until
    // something turns auto-hide on again.
    if (screen) {
        screen->_isAutoHide = false;
        screen->_def.AutoHide = false;
    }
    return screen;
}

void GenericMessageBoxScreen::Awake() {
    _isAutoHide = true;
    CreateContext();
}

// Looks for the view on the box's own object. There may be none, so each later use tests
// _viewModel first.
void GenericMessageBoxScreen::CreateContext() {
    _viewModel = gameObject()->GetComponent<IMessageBoxView>();
}

void GenericMessageBoxScreen::Setup(const std::string& caption, const std::string& description,
                                    const std::string& icon, const std::string& buttonALabel,
                                    const std::string& buttonBLabel, std::function<void()> buttonAAction,
                                    std::function<void()> buttonBAction,
                                    std::function<void()> tapAnywhereAction, bool showIdentity,
                                    bool cantClose) {
    _gui = engine::Ref<Gui>(FromGlobalContainer<Gui>().get());
    identity_ = FromGlobalContainer<IPlayerIdentity>();
    if (_viewModel) {
        // A reused box may still have its description label hidden by an earlier empty text, so
        // the label is shown first and hidden again only if the new text is empty.
        _viewModel->ShowDescription(true);
        _viewModel->Caption(caption);
        _viewModel->Description(description);
        if (description.empty()) _viewModel->ShowDescription(false);
        _viewModel->Icon(icon);
        _viewModel->ButtonA(buttonALabel);
        _viewModel->ButtonB(buttonBLabel);
        _viewModel->CantClose(cantClose);
    }
    _onPressA = std::move(buttonAAction);
    _onPressB = std::move(buttonBAction);
    _onTapAnywhere = std::move(tapAnywhereAction);

    _def.Caption = caption;
    _def.Description = description;
    _def.Icon = icon;
    _def.ButtonALabel = buttonALabel;
    _def.ButtonBLabel = buttonBLabel;
    _def.ShowIdentity = showIdentity;
    _def.CantClose = cantClose;
    _def.AutoHide = _isAutoHide;

    // The device identity is the starting value and stays if nothing better is found. With
    // showIdentity on, a short id of 42 gives "42"; a short id of 0 gives the part of the player
    // id before its first dash; an empty player id changes nothing.
    identityText_ =
        identity_ ? identity_->DeviceIdentity() : engine::Application::Current().deviceUniqueIdentifier();
    if (showIdentity && identity_) {
        const int shortId = identity_->ShortIdentity();
        const rt::Guid playerId = identity_->PlayerIdentity();
        if (shortId >= 1) {
            identityText_ = std::to_string(shortId);
        } else if (!playerId.IsEmpty()) {
            // The full player id is a credential of the back-end: its first group names the player.
            const std::string full = playerId.ToString();
            identityText_ = full.substr(0, full.find('-'));
        }
    }
    // Needs _def.ShowIdentity from above, since SetIdentityText reads it to show or hide the
    // container.
    SetIdentityText(identityText_);
    // Comes last, because the view works out its icon and button visibility from the values set
    // above.
    if (_viewModel) _viewModel->UpdateView();
    // The headless layout groups lay out nothing: there is no rebuild to force.
}

// The text is taken by value, so Setup can pass identityText_ itself. The container is switched
// only when its state differs, and the label is written only if both container and label are set.
void GenericMessageBoxScreen::SetIdentityText(std::string text) {
    identityText_ = std::move(text);
    if (_playerIdContainer && _playerIdContainer->activeSelf() != _def.ShowIdentity)
        _playerIdContainer->SetActive(_def.ShowIdentity);
    if (_playerIdContainer && _playerId) _playerId->set_text("ID: " + identityText_);
}

std::string GenericMessageBoxScreen::PlayerIdLine() const {
    return _def.ShowIdentity ? "ID: " + identityText_ : std::string();
}

// The invariant culture keeps number formatting independent of the device's locale. "{0} of {1}"
// with 2 and 5 gives "2 of 5".
void GenericMessageBoxScreen::SetComplexCaption(const std::string& format,
                                                const std::vector<rt::FormatArg>& args) {
    _def.Caption = rt::FormatList(rt::Culture::Invariant(), format, args);
    if (_viewModel) _viewModel->Caption(_def.Caption);
}

// Changes the text only: a label that Setup hid for an empty description is not shown again by
// this call.
void GenericMessageBoxScreen::SetComplexDescription(const std::string& format,
                                                    const std::vector<rt::FormatArg>& args) {
    _def.Description = rt::FormatList(rt::Culture::Invariant(), format, args);
    if (_viewModel) _viewModel->Description(_def.Description);
}

void GenericMessageBoxScreen::SetAutoHide(bool isAutoHide, float delayToInvert) {
    _isAutoHide = isAutoHide;
    if (delayToInvert > 0.0f) autoHideRoutine_ = StartCoroutine(InvertAutoHide(delayToInvert));
}

engine::Coroutine GenericMessageBoxScreen::InvertAutoHide(float delay) {
    float timer = delay;
    while (timer > 0.0f) {
        timer -= engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame{};
    }
    _isAutoHide = !IsAutoHide();
}

// Without a manager the object is simply switched off. OnClose runs in both cases, after the
// hiding.
void GenericMessageBoxScreen::HideSelf() {
    if (Gui* gui = _gui.get()) {
        gui->Hide(gameObject(), false);
    } else {
        gameObject()->SetActive(false);
    }
    if (OnClose) OnClose();
}

// Hides before running the action. In the other order, an action that shows this box again would
// have it hidden straight afterwards.
void GenericMessageBoxScreen::OnPressA() {
    if (_isAutoHide && !IsHIdeBlockedByAnim()) HideSelf();
    // A copy: the action may show this box again, which replaces the member.
    if (auto action = _onPressA) action();
}

void GenericMessageBoxScreen::OnPressB() {
    if (_isAutoHide && !IsHIdeBlockedByAnim()) HideSelf();
    if (auto action = _onPressB) action();
}

// Without a tap action the press is dropped before the auto-hide test, so it does not hide the box
// either.
void GenericMessageBoxScreen::OnPointerClick(engine::PointerEventData&) {
    if (!_onTapAnywhere) return;
    if (_isAutoHide && !IsHIdeBlockedByAnim()) HideSelf();
    if (auto action = _onTapAnywhere) action();
}

void GenericMessageBoxScreen::Close() {
    if (!_isAutoHide || IsHIdeBlockedByAnim()) return;
    if (Gui* gui = _gui.get()) {
        gui->Close(gameObject());
    } else {
        engine::Object::Destroy(gameObject());
    }
    if (OnClose) OnClose();
}

void GenericMessageBoxScreen::OnDisable() {
    OnHide.Invoke(this);
}

void GenericMessageBoxScreen::RemapReferences(const engine::ObjectRemap& remap) {
    remap(_horizontalLayout);
    remap(_playerId);
    remap(_playerIdContainer);
}

}  // namespace fox::core

FOX_TYPE(fox::core::GenericMessageBoxScreen)
