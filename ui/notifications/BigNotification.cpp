/*
 * Runs a modal notification from its request to its disposal. The constructor finds the window's
 * parts, ShowNotification fills them and starts the effects, HideNotification announces the close
 * and waits for the closing effect, and Dispose gives up the pop-up. Three flags keep the order:
 * the show guard holds hides off, hiding_ lets one through, and hidden_ lets one hidden event out.
 * The derived kinds differ in the parts they leave visible and in what starts the hide. Timers and
 * effect callbacks carry a weak token, since they may fire after the notification is gone.
 */
#include "ui/notifications/BigNotification.h"

#include <string>
#include <utility>

#include "core/localization/CapsMode.h"
#include "core/logging/ConsoleLog.h"
#include "core/resources/ResourceAssetsLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "ui/background/UIBackgroundSignals.h"
#include "ui/notifications/ItemWidgetPoolService.h"
#include "ui/views/PictureViews.h"
#include "ui/views/UiEffectsUtil.h"

namespace fox::ui::GlobalNotification {
namespace {

// The true includes inactive children, which matters because ConfigurateParts switches parts off.
// The result is null without a window or without the part.
template <class V>
engine::Ref<V> WindowPart(GamePlay::GlobalNotificationView* window) {
    return engine::Ref<V>(window ? window->GetComponentInChildren<V>(true) : nullptr);
}

// Takes a null view, so a window that lacks a part can still be configured.
void SetPartActive(core::View* view, bool active) {
    if (view && view->gameObject()) view->gameObject()->SetActive(active);
}

// An absent text and a present but empty one count the same: both hide their part.
bool IsEmptyText(const rt::Nullable<std::string>& text) {
    return !text || text->empty();
}

// When there is a loader its answer is final, even a null one; the engine's resources serve only
// when there is none.
template <class T>
T* LoadNotificationAsset(core::IResourceLoaderService* loader, const std::string& path) {
    if (loader) return loader->LoadResource<T>(path);
    return engine::Resources::Load<T>(path);
}

// The window's first effect: only it is given the end action of a group's switch-off.
bool FirstEffectIsOfGroup(GamePlay::GlobalNotificationView& window, const char* group) {
    // No effects, another group in front, or a first effect without an animator all answer false,
    // and then the caller must not wait for an end action.
    const auto effects = window.GetComponentsInChildren<UiEffectAnimatableView>();
    return !effects.empty() && effects.front()->Group() == group && effects.front()->_Animator;
}

}  // namespace

// A null panel, or one without the window, leaves all the parts null. The later steps check for
// that, so the notification can still be shown, and its hide completes at once.
BigNotification::BigNotification(core::Panel* panel, GlobalNotificationSignalPtr request,
                                 std::shared_ptr<GlobalNotificationSettings> settings)
    : GlobalNotificationBase(std::move(request), std::move(settings)), _Panel(panel) {
    GamePlay::GlobalNotificationView* window =
        panel ? panel->GetComponentInChildren<GamePlay::GlobalNotificationView>(true) : nullptr;
    _View = engine::Ref<GamePlay::GlobalNotificationView>(window);
    _HeaderView = WindowPart<GlobalNotificationHeaderView>(window);
    _SubHeaderView = WindowPart<GlobalNotificationSubHeaderView>(window);
    _BackgroundView = WindowPart<GlobalNotificationContentBackgroundView>(window);
    _ContentContainer = WindowPart<GlobalNotificationContentView>(window);
    _ButtonsRoot = WindowPart<GlobalNotificationButtonsView>(window);
    _RemindContainer = WindowPart<GlobalNotificationRemindView>(window);
    _GlobalNotificationLabelView = WindowPart<GlobalNotificationLabelView>(window);
    _FooterContainer = WindowPart<GlobalNotificationFooterView>(window);
    _CloseView = WindowPart<GlobalNotificationCloseView>(window);
}

BigNotification::~BigNotification() {
    // Stops the guard's timer if the notification goes before its 0.2 s are over.
    engine::Tweens::Kill(showGuardTween_);
}

// The four plain text styles share one template. There is no default label, so a compiler can warn
// about a style left out; a value outside the enum gets the empty name, which ConfigurateParts
// takes as no content.
const char* BigNotification::PopupTemplateName(NotificationStyle style) {
    switch (style) {
        case NotificationStyle::Message:
        case NotificationStyle::Error:
        case NotificationStyle::Common:
        case NotificationStyle::Usual: return "TextPopup";
        case NotificationStyle::AvatarChange: return "ChangeAvatarPopup";
        case NotificationStyle::Warning: return "WarningTextPopup";
        case NotificationStyle::Buy: return "BuyPopup";
        case NotificationStyle::CasePreview: return "CasePreviewPopup";
        case NotificationStyle::InGameSettingsPopup: return "InGameSettingsPopup";
        case NotificationStyle::UpdateClient: return "UpdateClientPopup";
        case NotificationStyle::Caching: return "CachingPopup";
    }
    return "";
}

void BigNotification::ShowNotification() {
    const GlobalNotificationSignal& request = *_Signal;
    if (auto* buttons = _ButtonsRoot.get()) buttons->SetArrows(request.Arrows);
    if (auto* header = _HeaderView.get())
        header->set_Text(
            core::ApplyCaps(request.Header ? *request.Header : std::string(), core::CapsMode::Upper, 0));
    if (auto* subHeader = _SubHeaderView.get())
        subHeader->set_Text(request.SubHeader ? *request.SubHeader : "");
    if (auto* label = _GlobalNotificationLabelView.get()) {
        // The label is switched here and not in ConfigurateParts. Its text is read only when there
        // is one, since the nullable may hold nothing.
        SetPartActive(label, !IsEmptyText(request.HeaderLabel));
        if (!IsEmptyText(request.HeaderLabel)) label->set_Text(*request.HeaderLabel);
    }
    if (auto* background = _BackgroundView.get())
        if (engine::Image* image = background->Image()) image->set_color(GetBackgroundColor());
    // Only a forced hide runs the request's CloseAction; the automatic hide and a button click
    // pass false and leave it out.
    closeIntentLink_ = OnNotificationCloseIntent.Subscribe([this](BigNotification*, bool force) {
        if (force && _Signal->CloseAction) _Signal->CloseAction();
    });
    // A virtual call: the derived kind's choice of parts and the content pop-up are in place
    // before the effects start.
    ConfigurateParts();
    if (auto* window = _View.get())
        UiEffectsUtil::SetActiveEffectsByGroup(*window, true, EffectGroup, nullptr);
    // From here AcceptsHide refuses every hide until the timer below clears the flag.
    _ShowAnimationActive = true;
    // Runs twice, now and at the end of the guard, so the background and the item's raw image are
    // refreshed again after 0.2 s.
    auto redraw = [this] {
        if (SignalBus) SignalBus->FireSignal(UIBackgroundUpdateIntentSignal{});
        auto* window = _View.get();
        if (auto* raw = window ? window->GetComponentInChildren<ItemRawView>(true) : nullptr)
            if (engine::RawImage* image = raw->Image()) image->SetVerticesDirty();
    };
    redraw();
    // The lambda holds a weak copy of the token and tests it before touching any member, as the
    // raw `this` cannot tell whether the object still exists.
    std::weak_ptr<bool> alive = alive_;
    showGuardTween_ = engine::Tweens::DelayedCall(
                          ShowGuardSeconds,
                          [this, alive, redraw] {
                              if (alive.expired()) return;
                              _ShowAnimationActive = false;
                              redraw();
                          },
                          true)
                          ->id();
}

// Shows the parts the request has something for, then puts the style's pop-up into the content
// area. The early returns leave a window without content, which can still be shown and hidden.
void BigNotification::ConfigurateParts() {
    const GlobalNotificationSignal& request = *_Signal;
    SetPartActive(_FooterContainer.get(), true);
    SetPartActive(_HeaderView.get(), !IsEmptyText(request.Header));
    SetPartActive(_SubHeaderView.get(), !IsEmptyText(request.SubHeader));
    SetPartActive(_CloseView.get(), request.CanClose);
    SetPartActive(_RemindContainer.get(), request.ReminderActive);
    if (request.ReminderActive) SetUpRemindSwitch();

    const std::string name = PopupTemplateName(request.NotificationStyle);
    if (name.empty()) return;
    auto* popupTemplate = LoadNotificationAsset<PopupBase>(_ResourceLoaderService.get(), PopupFolder + name);
    if (!popupTemplate) return;
    engine::Transform* area = _ContentContainer ? _ContentContainer->transform() : nullptr;
    // Kept for Dispose, which decides by this key whether the pop-up goes back to the pool or is
    // destroyed.
    _PoolKey = request.PoolKey;
    PopupBase* popup = nullptr;
    if (UIPoolService) {
        popup = UIPoolService->GetPopupContentFromPoolById(popupTemplate, area, _PoolKey);
    } else {
        _PoolKey = {};  // nothing keeps it: it goes with the notification
        popup = engine::Object::Instantiate(popupTemplate, area);
    }
    _PopupContent = engine::Ref<PopupBase>(popup);
    if (!popup) return;
    popup->Prepare();
    popup->SetParameters(request);
}

void BigNotification::SetUpRemindSwitch() {
    GlobalNotificationRemindView* remind = _RemindContainer.get();
    if (!remind || !_SettingsService) return;
    const auto confirmation = _SettingsService->GetValue<bool>("PurchaseConfirmation");
    // The toggle is the opposite of the setting: with PurchaseConfirmation true it starts off, and
    // turning it on stores false. It is set before the subscription, so this first state is not
    // saved as the player's choice.
    remind->SetToggleState(!confirmation->Value());
    // The handler holds the settings service itself and not the notification. Each change is
    // applied and saved at once, without waiting for the close.
    remindLink_ = remind->OnValueSelected.Subscribe([settings = _SettingsService](bool dontAskAgain) {
        settings->SetValue("PurchaseConfirmation", !dontAskAgain);
        settings->ApplySettings();
        settings->Save();
    });
}

void BigNotification::HideNotification(bool force) {
    if (!AcceptsHide()) return;
    // Set before the event goes out, so a listener that asks for another hide from inside it is
    // refused.
    hiding_ = true;
    OnNotificationCloseIntent.Invoke(this, force);
    GamePlay::GlobalNotificationView* window = _View.get();
    // The request's ForceClose is what skips the closing effect. The force argument does not: it
    // only goes to the listeners of the close intent.
    if (_Signal->ForceClose || !window) {
        RaiseHidden();
        return;
    }
    if (!FirstEffectIsOfGroup(*window, EffectGroup)) {
        // Without the group's effect first no end action would ever come, and the queue would stop here.
        core::ConsoleLog::LogWarning(
            "The notification window has no \"GlobalNotification\" effect first: hidden at once");
        UiEffectsUtil::SetActiveEffectsByGroup(*window, false, EffectGroup, nullptr);
        RaiseHidden();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    // The hidden event waits for the effect's end action, which may come after the notification is
    // destroyed; the token then drops it.
    UiEffectsUtil::SetActiveEffectsByGroup(*window, false, EffectGroup, [this, alive] {
        if (!alive.expired()) RaiseHidden();
    });
}

// Raises the event once, however many paths lead here. The flag is set before the call, so a
// listener that comes back in does not raise it again.
void BigNotification::RaiseHidden() {
    if (hidden_) return;
    hidden_ = true;
    OnNotificationHide.Invoke(this);
}

// Gives a pop-up with a poolable key back to the pool service and destroys any other.
// ConfigurateParts clears the key when it makes the pop-up without the service, so that one is
// destroyed here. Clearing the reference keeps a second call from destroying it again.
void BigNotification::Dispose() {
    remindLink_.Reset();
    closeIntentLink_.Reset();
    if (_PoolKey.IsPoolable() && UIPoolService) {
        UIPoolService->PopupContentRelease(_PoolKey);
    } else if (PopupBase* popup = _PopupContent.get()) {
        engine::Object::Destroy(popup->gameObject());
    }
    _PopupContent = {};
}

// --- the three kinds ----------------------------------------------------------------------------------

void SimpleNotification::ConfigurateParts() {
    // The base goes first because it switches parts too; the lines after it have the last word.
    BigNotification::ConfigurateParts();
    SetPartActive(_ButtonsRoot.get(), false);
    SetPartActive(_FooterContainer.get(), true);
}

void SimpleNotification::ShowNotification() {
    BigNotification::ShowNotification();
    std::weak_ptr<bool> alive = AliveToken();
    // At 3 s the 0.2 s guard is long over, so this hide is accepted, unless an earlier one has
    // already been and AcceptsHide drops it.
    _TweenId = engine::Tweens::DelayedCall(
                   AutoHideSeconds,
                   [this, alive] {
                       if (!alive.expired()) HideNotification(false);
                   },
                   true)
                   ->id();
}

void SimpleNotification::Dispose() {
    BigNotification::Dispose();
    // Stops the automatic hide when the notification is disposed of before its time is up.
    engine::Tweens::Kill(_TweenId);
}

// The button list is read from _Signal because the request parameter has already been moved into
// the base by then.
NotificationWithButtons::NotificationWithButtons(core::Panel* panel, GlobalNotificationSignalPtr request,
                                                 std::shared_ptr<GlobalNotificationSettings> settings)
    : BigNotification(panel, std::move(request), std::move(settings)), _ButtonTypes(_Signal->ButtonTypes) {
    _ButtonsContainer = engine::Ref<GamePlay::GlobalNotificationButtonsContainer>(
        _View ? _View->GetComponentInChildren<GamePlay::GlobalNotificationButtonsContainer>(true) : nullptr);
}

// Buttons and footer take turns: this kind shows the buttons and hides the footer, the other two
// do the reverse.
void NotificationWithButtons::ConfigurateParts() {
    BigNotification::ConfigurateParts();
    SetPartActive(_ButtonsRoot.get(), true);
    SetPartActive(_FooterContainer.get(), false);
}

// Makes the buttons before the base show, so they are in their row when the window's effects
// start.
void NotificationWithButtons::ShowNotification() {
    auto* buttonTemplate = LoadNotificationAsset<CommonButtonView>(
        _ResourceLoaderService.get(), core::ResourceAssetsLibrary::CommonButtonView.FullPath());
    engine::Transform* row = _ButtonsContainer ? _ButtonsContainer->transform() : nullptr;
    // Logged once, and only if the request has buttons; the loop then skips them all and the
    // window is shown without them.
    if (!buttonTemplate && !_ButtonTypes.empty())
        core::ConsoleLog::LogError("No button template at " +
                                   core::ResourceAssetsLibrary::CommonButtonView.FullPath());
    for (const std::shared_ptr<NotificationButton>& button : _ButtonTypes) {
        if (!button || !buttonTemplate) continue;
        CommonButtonView* view = engine::Object::Instantiate(buttonTemplate, row);
        // The handler shares ownership of the button's data, so the data lasts as long as the
        // link.
        if (engine::Button* clickable = view->Button())
            buttonLinks_.push_back(clickable->onClick.Subscribe([this, button] { OnButtonClick(button); }));
        view->SetText(button->Text ? *button->Text : std::string());
        if (button->Type) button->Type.Add(*view->gameObject());
        view->SetState(button->ButtonColorType, button->ButtonIcoColorType);
        view->SetIcoByType(button->ButtonType);
        view->SetCurrency(static_cast<std::int32_t>(button->CurrencyType), button->CurrencyAmount,
                          button->IsNotEnoughCurrency,
                          button->CurrencyIconPath ? *button->CurrencyIconPath : "");
        view->SetBlurState(false);
        // Remembered so that the hide can destroy what this show made.
        _Buttons.emplace_back(view);
    }
    BigNotification::ShowNotification();
}

void NotificationWithButtons::OnButtonClick(const std::shared_ptr<NotificationButton>& button) {
    // A click in the show guard, or a second click (a double tap on a buy), does nothing.
    if (clicked_ || !AcceptsHide()) return;
    clicked_ = true;
    // The hide comes before the action, so the close intent is already out when the action runs,
    // for example one that asks for another notification.
    HideNotification(false);
    if (button->OnClickAction) button->OnClickAction();
}

void NotificationWithButtons::HideNotification(bool force) {
    // Checked here as well, because the base does not report a refusal: without this, a hide
    // during the show guard would leave the window open but strip its buttons.
    if (!AcceptsHide()) return;
    BigNotification::HideNotification(force);
    buttonLinks_.clear();
    for (const engine::Ref<CommonButtonView>& view : _Buttons)
        if (CommonButtonView* made = view.get()) engine::Object::Destroy(made->gameObject());
    _Buttons.clear();
}

void OnlyContentNotification::ConfigurateParts() {
    BigNotification::ConfigurateParts();
    SetPartActive(_ButtonsRoot.get(), false);
    SetPartActive(_FooterContainer.get(), true);
    // Switched on even when the request has no header text, overriding the base, which would hide
    // it.
    SetPartActive(_HeaderView.get(), true);
    SetPartActive(_SubHeaderView.get(), false);
}

}  // namespace fox::ui::GlobalNotification

FOX_TYPE(fox::ui::GlobalNotification::BigNotification)
FOX_TYPE(fox::ui::GlobalNotification::SimpleNotification)
FOX_TYPE(fox::ui::GlobalNotification::NotificationWithButtons)
FOX_TYPE(fox::ui::GlobalNotification::OnlyContentNotification)
