#pragma once

#include "runtime/Object.h"
#include "shared-logic/modules/CurrencyType.h"

namespace fox::menu {

// The player lacks a currency for what was pressed; the notification system tells the player.
class NotEnoughCurrencySignal final : public rt::Object {
    FOX_CLASS(NotEnoughCurrencySignal, "MainMenu.Arsenal.Signals.NotEnoughCurrencySignal", rt::Object)
public:
    explicit NotEnoughCurrencySignal(shared::CurrencyType currencyType) : CurrencyType(currencyType) {}
    shared::CurrencyType CurrencyType;
};

}  // namespace fox::menu
