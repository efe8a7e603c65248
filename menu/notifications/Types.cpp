// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "menu/notifications/NotificationSignals.h"
#include "menu/notifications/UpgradeCurrencySignals.h"
#include "runtime/Object.h"

FOX_TYPE(fox::menu::BuyContractSlotSignal)
FOX_TYPE(fox::menu::DiscardGameHudOnNotificationSignal)
FOX_TYPE(fox::menu::GetFromCasesNotificationSignal)
FOX_TYPE(fox::menu::NoContractSlotSignal)
FOX_TYPE(fox::menu::NotEnoughUpgradeCurrencySignal)
FOX_TYPE(fox::menu::PromocodeErrorSignal)
FOX_TYPE(fox::menu::SaveGameHudOnNotificationSignal)
FOX_TYPE(fox::menu::ShowAvatarChangePopupSignal)
FOX_TYPE(fox::menu::ShowCasePreviewSignal)
FOX_TYPE(fox::menu::TryCloseGameHudCustomizationSignal)
