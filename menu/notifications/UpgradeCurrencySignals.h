#pragma once

#include <functional>
#include <utility>

#include "runtime/Object.h"
#include "shared-logic/modules/CurrencyType.h"

namespace fox::menu {

// An upgrade lacks a currency that no case gives.
class NotEnoughUpgradeCurrencySignal final : public rt::Object {
    FOX_CLASS(NotEnoughUpgradeCurrencySignal, "MainMenu.Arsenal.Signals.NotEnoughUpgradeCurrencySignal",
              rt::Object)
public:
    explicit NotEnoughUpgradeCurrencySignal(shared::CurrencyType currencyType) : CurrencyType(currencyType) {}
    shared::CurrencyType CurrencyType;
};

// An upgrade lacks a material that cases give: the notice's button opens such a case.
class GetFromCasesNotificationSignal final : public rt::Object {
    FOX_CLASS(GetFromCasesNotificationSignal, "MainMenu.Arsenal.Signals.GetFromCasesNotificationSignal",
              rt::Object)
public:
    explicit GetFromCasesNotificationSignal(std::function<void()> openCaseAction)
        : OpenCaseAction(std::move(openCaseAction)) {}
    std::function<void()> OpenCaseAction;
};

}  // namespace fox::menu
