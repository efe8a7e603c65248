#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/Object.h"
#include "shared-logic/data/Item.h"

namespace fox::ui {

// Clicks on a weapon card and on an upgrade card of the arsenal.
struct WeaponClickSignal {
    FOX_STRUCT(WeaponClickSignal, "Signals.UI.WeaponClickSignal")
    std::shared_ptr<shared::protocol::Item> Item;
};
struct UpgradeClickSignal {
    FOX_STRUCT(UpgradeClickSignal, "Signals.UI.UpgradeClickSignal")
    std::shared_ptr<shared::protocol::Item> Item;
};

// A currency was spent on this client.
struct CurrencySpentLocalSignal {
    FOX_STRUCT(CurrencySpentLocalSignal, "Signals.UI.CurrencySpentLocalSignal")
    CurrencySpentLocalSignal() = default;
    CurrencySpentLocalSignal(std::string currencyType, std::int32_t source, std::string itemId,
                             std::int32_t amount, std::int32_t upgradeLvl = 0)
        : CurrencyType(std::move(currencyType)),
          Source(source),
          ItemId(std::move(itemId)),
          UpgradeLvl(upgradeLvl),
          Amount(amount) {}

    std::string CurrencyType;
    std::int32_t Source = 0;
    std::string ItemId;
    std::int32_t UpgradeLvl = 0;
    std::int32_t Amount = 0;
};

// Asks for a pop-up with its content and the three answers.
struct DisplayPopUpSignal {
    FOX_STRUCT(DisplayPopUpSignal, "Signals.UI.DisplayPopUpSignal")
    std::shared_ptr<rt::Object> PopUpData;
    std::function<void()> OnClose;
    std::function<void()> OnDecline;
    std::function<void()> OnAccept;
};

}  // namespace fox::ui
