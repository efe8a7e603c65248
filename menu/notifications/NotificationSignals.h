#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "runtime/Object.h"
#include "ui/notifications/ItemsPoolData.h"

namespace fox::menu {

// The typed notification signals of menu features that are not built yet, in their least form: what
// the notification system reads of them, so the features can fire them as they come.

// Confirms buying a contract slot for Cost.
class BuyContractSlotSignal final : public rt::Object {
    FOX_CLASS(BuyContractSlotSignal, "Common.Features.Contracts.Signals.BuyContractSlotSignal", rt::Object)
public:
    BuyContractSlotSignal(std::int32_t cost, std::function<void()> confirmAction)
        : Cost(cost), ConfirmAction(std::move(confirmAction)) {}
    std::int32_t Cost = 0;
    std::function<void()> ConfirmAction;
};
struct NoContractSlotSignal {
    FOX_STRUCT(NoContractSlotSignal, "Common.Features.Contracts.Signals.NoContractSlotSignal")
};
// The back-end refused a promo code; the text is shown as it came.
struct PromocodeErrorSignal {
    FOX_STRUCT(PromocodeErrorSignal, "Common.Features.Promo.PromocodeErrorSignal")
    std::string ErrorText;
};
struct ShowAvatarChangePopupSignal {
    FOX_STRUCT(ShowAvatarChangePopupSignal, "Menu.Features.Settings.ShowAvatarChangePopupSignal")
};
// Leaving the in-battle controls' layout editor with changes: discard or save them.
struct TryCloseGameHudCustomizationSignal {
    FOX_STRUCT(TryCloseGameHudCustomizationSignal,
               "Menu.Features.ConfigurableGameHUD.TryCloseGameHudCustomizationSignal")
};
struct DiscardGameHudOnNotificationSignal {
    FOX_STRUCT(DiscardGameHudOnNotificationSignal,
               "Menu.Features.ConfigurableGameHUD.DiscardGameHudOnNotificationSignal")
};
struct SaveGameHudOnNotificationSignal {
    FOX_STRUCT(SaveGameHudOnNotificationSignal,
               "Menu.Features.ConfigurableGameHUD.SaveGameHudOnNotificationSignal")
};
// Shows what a case holds and its price; OnAccept opens it.
class ShowCasePreviewSignal final : public rt::Object {
    FOX_CLASS(ShowCasePreviewSignal, "Menu.Features.Cases.ShowCasePreviewSignal", rt::Object)
public:
    ShowCasePreviewSignal(std::function<void()> onAccept,
                          std::shared_ptr<ui::GlobalNotification::ItemsPoolData> itemsPoolData)
        : OnAccept(std::move(onAccept)), ItemsPoolData(std::move(itemsPoolData)) {}
    std::function<void()> OnAccept;
    std::shared_ptr<ui::GlobalNotification::ItemsPoolData> ItemsPoolData;
};

}  // namespace fox::menu
