/*
 * Turns a typed signal and its designed content into ResultSignal, either a modal window with
 * buttons or a small notice. A Visit usually runs StandartVisit first, which builds a new request
 * from the content, and then changes the fields and buttons its signal needs; changes made to the
 * request before that call would be lost. Buttons are held by shared pointers, so a click kind or
 * action added after the request was built still reaches it. Button actions run later, on a click,
 * so they capture their own copies of the bus and of the signal's values.
 */
#include "menu/notifications/NotificationVisitors.h"

#include <cctype>
#include <string_view>

#include "battle/common/match-flow/BattleClickSources.h"
#include "core/di/InvalidCastException.h"
#include "core/logging/ConsoleLog.h"
#include "engine/app/Application.h"
#include "runtime/Format.h"
#include "shared-logic/base/EnumNames.h"
#include "ui/signals/ClickSignalSources.h"
#include "ui/signals/ClickSignals.h"

namespace fox::menu {

namespace {

using ui::GlobalNotification::ButtonSourceKind;
using ui::GlobalNotification::NotificationButton;
using ui::GlobalNotification::NotificationType;

std::string NotificationVisitorUpper(std::string text) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Called instead of StandartVisit, so ResultSignal stays unset when this throws. For
// "BuyItemPopupSignal" the message reads "Can't make Notificator for -=BuyItemPopupSignal=-".
[[noreturn]] void RefuseNotificator(std::string_view signalClass) {
    throw core::InvalidCastException("Can't make Notificator for -=" + std::string(signalClass) + "=-");
}

}  // namespace

bool IsStoreAddress(const std::string& uri) {
    return uri.starts_with("https://") || uri.starts_with("market://");
}

// Without a localization service the key itself becomes the shown text.
std::string NotificationVisitor::Localize(const std::string& key) const {
    return Localization ? Localization->Get(key) : key;
}

// Starts from an empty list on each call, and leaves it empty without content; every later
// AddButtonClickType or AddButtonAction is then dropped. Each button is a new object, so changing
// its kind or action does not touch the shared designed content.
void NotificationVisitor::SetNotificationButtons(const Content& content) {
    ResultedButtons.clear();
    if (!content) return;
    for (const ui::NotificationButtonContent& designed : content->ButtonContents) {
        auto button = std::make_shared<NotificationButton>();
        // Upper case is applied to the localized text, not to the key, which must reach the lookup
        // unchanged.
        button->Text = NotificationVisitorUpper(Localize(designed.ButtonTextKey));
        button->ButtonType = designed.ButtonType;
        button->ButtonColorType = designed.ButtonColorType;
        button->ButtonIcoColorType = designed.ButtonIcoColorType;
        button->CurrencyType = designed.CurrencyType;
        button->CurrencyAmount = designed.CurrencyAmount;
        button->IsNotEnoughCurrency = designed.IsNotEnoughCurrency;
        button->CurrencyIconPath = designed.CurrencyIconPath;
        ResultedButtons.push_back(std::move(button));
    }
}

// The index is the button's place in the designed content, so the order of the designed buttons
// decides which one gets the kind. With one button, id 0 is set while 1 and -1 are ignored.
void NotificationVisitor::AddButtonClickType(std::int32_t buttonId, ButtonSourceKind type) {
    if (buttonId < 0 || static_cast<std::size_t>(buttonId) >= ResultedButtons.size()) return;
    ResultedButtons[static_cast<std::size_t>(buttonId)]->Type = type;
}

void NotificationVisitor::AddButtonAction(std::int32_t buttonId, std::function<void()> action) {
    if (buttonId < 0 || static_cast<std::size_t>(buttonId) >= ResultedButtons.size()) return;
    ResultedButtons[static_cast<std::size_t>(buttonId)]->OnClickAction = std::move(action);
}

std::string NotificationVisitor::LocalizeFormat(const std::string& key, std::int32_t value) const {
    if (!Localization) return key;
    // Only a format failure falls back to the plain text, and the number is then left out. Other
    // exceptions pass on to the caller.
    try {
        return Localization->Format(key, value);
    } catch (const rt::FormatException&) {
        return Localization->Get(key);
    }
}

// ---- modal windows ----

void NormalNotificationVisitor::StandartVisit(const Content& content) {
    SetNotificationButtons(content);
    // Missing content is read as a default-constructed one, so a request always exists afterwards
    // and the Visit methods can write to ResultSignal without a null check.
    const ui::GlobalNotificationContent empty;
    const ui::GlobalNotificationContent& c = content ? *content : empty;
    // These flags are the defaults of a window: closable, also by a side click, deletable and
    // without arrows. A Visit that needs something else overrides them after this call.
    ResultSignal = std::make_shared<Request>(
        Localize(c.NotificationTextKey), Localize(c.NotificationHeaderKey),
        Localize(c.NotificationSubHeaderKey), c.NotificationStyle,
        /*arrows*/ false, /*canClose*/ true, /*canCloseBySideClick*/ true,
        /*isDeletable*/ true, [] {}, /*forceClose*/ false, ResultedButtons);
}

// Button 0 carries the cancel kind and button 1 the purchase. The action is copied out of the
// signal, and the item, price and count travel with the request.
void NormalNotificationVisitor::Visit(const ui::BuyItemPopupSignal& signal, const Content& content) {
    StandartVisit(content);
    AddButtonClickType(0, ButtonSourceKind::Of<ui::GlobalNotificationCancelSignalSource>());
    AddButtonAction(1, signal.BuyAction);
    ResultSignal->ButtonTypes = ResultedButtons;
    ResultSignal->Item = ui::GlobalNotification::ItemContainer{signal.Item, signal.Price, signal.Count};
    ResultSignal->ReminderActive = true;
}

void NormalNotificationVisitor::Visit(const ui::NotEnoughCurrencySignal& signal, const Content& content) {
    StandartVisit(content);
    // The tab is a string literal, which lives as long as the program, so the click action may
    // keep the bare pointer. A currency that is neither hard nor soft opens "Default".
    const char* tab = signal.CurrencyType == shared::CurrencyType::CURRENCY_HARD   ? "Hard"
                      : signal.CurrencyType == shared::CurrencyType::CURRENCY_SOFT ? "Soft"
                                                                                   : "Default";
    // Captures the bus and not the visitor, so the action still works after the visitor is gone.
    // The shared pointer keeps the bus alive until then, and a null bus makes the click do
    // nothing.
    AddButtonAction(0, [bus = SignalBus, tab] {
        if (bus) bus->FireSignal(ui::ToShopClickSignal{tab});
    });
}

void NormalNotificationVisitor::Visit(const ui::TryQuitApplicationSignal&, const Content& content) {
    StandartVisit(content);
    AddButtonAction(0, [] { engine::Application::Current().Quit(); });
}

void NormalNotificationVisitor::Visit(const core::ConnectionErrorSignal&, const Content& content) {
    StandartVisit(content);
    ResultSignal->ForceClose = true;
}

// The address is copied into the action, since the signal is only a reference, and it is checked
// at click time. Closing is turned off both directly and by side click, which leaves the window's
// button as the way to answer.
void NormalNotificationVisitor::Visit(const backend::UpdateClientSignal& signal, const Content& content) {
    StandartVisit(content);
    AddButtonAction(0, [uri = signal.PlatformMarketUri] {
        // The address comes from the back-end: only a web or store page is opened.
        if (!IsStoreAddress(uri)) {
            core::ConsoleLog::LogWarning("Not a store address, not opened: " + uri);
            return;
        }
        engine::Application::Current().OpenURL(uri);
    });
    AddButtonClickType(0, ButtonSourceKind::Of<ui::GlobalNotificationAcceptSignalSource>());
    ResultSignal->CanClose = false;
    ResultSignal->CanCloseBySideClick = false;
    ResultSignal->Arrows = true;
}

// The button gets a click kind but no action of its own here.
void NormalNotificationVisitor::Visit(const backend::NoInternetSignal&, const Content& content) {
    StandartVisit(content);
    AddButtonClickType(0, ButtonSourceKind::Of<ui::GlobalNotificationAcceptSignalSource>());
}

void NormalNotificationVisitor::Visit(const NotEnoughUpgradeCurrencySignal&, const Content& content) {
    StandartVisit(content);
    AddButtonAction(0, [bus = SignalBus] {
        if (bus) bus->FireSignal(ui::ToShopClickSignal{"Chests"});
    });
}

// Button 0 stays in the battle through its click kind; button 1 leaves by firing
// ForceLeaveClickSignal.
void NormalNotificationVisitor::Visit(const battle::TryLeaveBattleSignal&, const Content& content) {
    StandartVisit(content);
    AddButtonClickType(0, ButtonSourceKind::Of<battle::CancelLeaveButton>());
    AddButtonAction(1, [bus = SignalBus] {
        if (bus) bus->FireSignalSafe(battle::ForceLeaveClickSignal{});
    });
    ResultSignal->ForceClose = true;
}

void NormalNotificationVisitor::Visit(const GetFromCasesNotificationSignal& signal, const Content& content) {
    StandartVisit(content);
    AddButtonAction(0, signal.OpenCaseAction);
}

void NormalNotificationVisitor::Visit(const battle::InGameSettingsNotificationSignal&,
                                      const Content& content) {
    StandartVisit(content);
    // StandartVisit has just filled the buttons from the content, so both the visitor's list and
    // the request's list are emptied after it. Text and subheader are blanked too, while the
    // header and style stay as designed.
    ResultedButtons.clear();
    ResultSignal->ButtonTypes.clear();
    ResultSignal->NotificationText = std::string();
    ResultSignal->SubHeader = std::string();
    ResultSignal->CanClose = false;
}

void NormalNotificationVisitor::Visit(const BuyContractSlotSignal& signal, const Content& content) {
    StandartVisit(content);
    AddButtonClickType(0, ButtonSourceKind::Of<ui::GlobalNotificationCancelSignalSource>());
    AddButtonAction(1, signal.ConfirmAction);
    // Replaces the unformatted text StandartVisit put in, so the cost appears in the message. The
    // header and subheader keep their plain texts.
    ResultSignal->NotificationText = LocalizeFormat(content ? content->NotificationTextKey : "", signal.Cost);
}

void NormalNotificationVisitor::Visit(const NoContractSlotSignal&, const Content& content) {
    StandartVisit(content);
    AddButtonClickType(0, ButtonSourceKind::Of<ui::GlobalNotificationAcceptSignalSource>());
}

void NormalNotificationVisitor::Visit(const PromocodeErrorSignal& signal, const Content& content) {
    StandartVisit(content);
    AddButtonClickType(0, ButtonSourceKind::Of<ui::GlobalNotificationAcceptSignalSource>());
    // Must follow StandartVisit, which would otherwise put the designed text back in a new
    // request.
    ResultSignal->NotificationText = signal.ErrorText;
}

void NormalNotificationVisitor::Visit(const ShowAvatarChangePopupSignal&, const Content& content) {
    StandartVisit(content);
    AddButtonClickType(0, ButtonSourceKind::Of<ui::GlobalNotificationAcceptSignalSource>());
}

void NormalNotificationVisitor::Visit(const TryCloseGameHudCustomizationSignal&, const Content& content) {
    StandartVisit(content);
    // Button 0 discards and button 1 saves. Both only fire a signal; the work is left to whoever
    // listens to it.
    AddButtonAction(0, [bus = SignalBus] {
        if (bus) bus->FireSignal(DiscardGameHudOnNotificationSignal{});
    });
    AddButtonAction(1, [bus = SignalBus] {
        if (bus) bus->FireSignal(SaveGameHudOnNotificationSignal{});
    });
    ResultSignal->ForceClose = true;
}

void NormalNotificationVisitor::Visit(const ShowCasePreviewSignal& signal, const Content& content) {
    const auto& pool = signal.ItemsPoolData;
    // The price must be written before SetNotificationButtons, which copies these fields into the
    // new buttons. Without a pool, or without a designed button, the content is left as it is.
    if (content && pool && !content->ButtonContents.empty()) {
        ui::NotificationButtonContent& first = content->ButtonContents.front();
        // An absent currency, or a name that ParseEnumName does not know, keeps the type already
        // in the content; amount, shortage flag and icon path are still replaced.
        if (pool->Currency)
            if (const auto currency = shared::ParseEnumName<shared::CurrencyType>(*pool->Currency))
                first.CurrencyType = *currency;
        first.CurrencyAmount = static_cast<std::int32_t>(pool->Amount);
        first.IsNotEnoughCurrency = pool->IsNotEnoughCurrency;
        first.CurrencyIconPath = pool->CurrencyIconPath ? *pool->CurrencyIconPath : std::string();
    }
    // StandartVisit is not used here because this request takes another constructor, one that
    // carries the pool. The buttons are therefore prepared first and handed over complete.
    SetNotificationButtons(content);
    AddButtonClickType(0, ButtonSourceKind::Of<ui::GlobalNotificationAcceptSignalSource>());
    AddButtonAction(0, signal.OnAccept);
    // The same count fills both the label and the subheader. A pool with RewardsQuantity 3 formats
    // both with 3, and a missing pool formats them with 0.
    const std::int32_t rewards = pool ? pool->RewardsQuantity : 0;
    const std::string label = LocalizeFormat(kRewardLabelKey, rewards);
    const std::string header = pool && pool->CaseVisualName ? Localize(*pool->CaseVisualName) : std::string();
    const std::string subHeader = LocalizeFormat(content ? content->NotificationSubHeaderKey : "", rewards);
    // Only missing content falls back to the CasePreview style; otherwise the designed style wins.
    const auto style =
        content ? content->NotificationStyle : ui::GlobalNotification::NotificationStyle::CasePreview;
    ResultSignal = std::make_shared<Request>(
        header, label, subHeader, style, /*arrows*/ false, /*canClose*/ true,
        /*isDeletable*/ true, [] {}, pool, ResultedButtons);
}

void NormalNotificationVisitor::Visit(const ui::ShowCachingProgressSignal&, const Content& content) {
    StandartVisit(content);
    ResultSignal->NotificationText = std::string();
    ResultSignal->SubHeader = std::string();
    // Replaces the empty close action from StandartVisit. The previous weapon is chosen first and
    // the watching of downloads stopped second; without a bus neither signal is fired.
    ResultSignal->CloseAction = [bus = SignalBus] {
        if (!bus) return;
        bus->FireSignal(std::make_shared<ui::ChoosePreviousWeaponSignal>());
        bus->FireSignal(ui::StopObserveLoadingSignal{});
    };
    ResultSignal->IsDeletable = false;
    ResultSignal->Arrows = true;
}

// ---- small notices ----

void NotificatorVisitor::StandartVisit(const Content& content) {
    const ui::GlobalNotificationContent empty;
    const ui::GlobalNotificationContent& c = content ? *content : empty;
    ResultSignal = std::make_shared<Request>(Localize(c.NotificationTextKey), c.NotificationStyle);
}

void NotificatorVisitor::Visit(const ui::LockedByItemLevelSignal& signal, const Content& content) {
    StandartVisit(content);
    // The level is appended to the localized text after a space: the text "Level" with LockLevel 7
    // gives "Level 7".
    ResultSignal->NotificationText = Localize(content ? content->NotificationTextKey : std::string()) + " " +
                                     std::to_string(signal.LockLevel);
}

void NotificatorVisitor::Visit(const ui::BuyItemPopupSignal&, const Content&) {
    RefuseNotificator("BuyItemPopupSignal");
}
void NotificatorVisitor::Visit(const ui::TryQuitApplicationSignal&, const Content&) {
    RefuseNotificator("TryQuitApplicationSignal");
}
void NotificatorVisitor::Visit(const battle::TryLeaveBattleSignal&, const Content&) {
    RefuseNotificator("TryLeaveBattleSignal");
}

// Unlike the signals refused above, this one is still shown as a notice: the cost is formatted
// into the text, but ConfirmAction is not passed on.
void NotificatorVisitor::Visit(const BuyContractSlotSignal& signal, const Content& content) {
    StandartVisit(content);
    ResultSignal->NotificationText = LocalizeFormat(content ? content->NotificationTextKey : "", signal.Cost);
}
void NotificatorVisitor::Visit(const PromocodeErrorSignal& signal, const Content& content) {
    StandartVisit(content);
    ResultSignal->NotificationText = signal.ErrorText;
}
void NotificatorVisitor::Visit(const ShowAvatarChangePopupSignal&, const Content&) {
    RefuseNotificator("ShowAvatarChangePopupSignal");
}

void NotificatorVisitor::Visit(const battle::InGameSettingsNotificationSignal&, const Content& content) {
    StandartVisit(content);
    // Sets the text to null, where the modal window for the same signal uses an empty string.
    ResultSignal->NotificationText = rt::Nullable<std::string>();
}

}  // namespace fox::menu

// Stands outside the namespace, so the type names are written in full.
FOX_TYPE(fox::menu::UnlockWeaponBodyPartUpgradePopupSignal)
FOX_TYPE(fox::menu::UpgradeItemPopupSignal)
