#pragma once

#include <string>
#include <utility>

#include "core/signals/ISignal.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ConsoleCommandAttribute.h"

namespace fox::menu {

// Opens the consumable purchase window in the menu, for a consumable type when given.
class OpenConsumableBuyWindowSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(OpenConsumableBuyWindowSignal, "OpenConsumableBuyWindowSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"buy_cons"};
    OpenConsumableBuyWindowSignal() = default;
    explicit OpenConsumableBuyWindowSignal(std::string type) : Type(std::move(type)) {}
    std::string Type;
};

// The developer's request for the window, with an empty type, while in the menu.
class ConsumableShowTestBuySignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(ConsumableShowTestBuySignal, "Common.Features.ConsumableBuy.ConsumableShowTestBuySignal",
              rt::Object, core::ISignal)
};

}  // namespace fox::menu
