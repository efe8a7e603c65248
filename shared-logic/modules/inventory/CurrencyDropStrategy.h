#pragma once

#include <cstdint>
#include <string>

#include "shared-logic/base/ScheduledAction.h"
#include "shared-logic/modules/inventory/ChangeCountStrategy.h"

namespace fox::shared {

// Currencies count what was gained; a spend is a negative gain. The registered name begins with the
// Cyrillic capital Es, as the original's class name does; the C++ name keeps to ASCII.
class CurrencyDropStrategy : public ChangeCountStrategy {
    FOX_CLASS(CurrencyDropStrategy, "CorvidLib.SharedLogic.Modules.\xD0\xA1urrencyDropStrategy",
              ChangeCountStrategy)
public:
    explicit CurrencyDropStrategy(ScheduledAction<std::string, std::int32_t>& currencyGained)
        : _CurrencyGained(currencyGained) {}

    void Drop() override;
    bool IsCanDrop() const override;

private:
    ScheduledAction<std::string, std::int32_t>& _CurrencyGained;
};

}  // namespace fox::shared
