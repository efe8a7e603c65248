#pragma once

#include <cstdint>
#include <string>

#include "shared-logic/base/ScheduledAction.h"
#include "shared-logic/modules/inventory/ChangeCountStrategy.h"

namespace fox::shared {

// Experience is an amount; every change is also reported as gained currency.
class ExperienceDropStrategy : public ChangeCountStrategy {
    FOX_CLASS(ExperienceDropStrategy, "CorvidLib.SharedLogic.Modules.ExperienceDropStrategy",
              ChangeCountStrategy)
public:
    explicit ExperienceDropStrategy(ScheduledAction<std::string, std::int32_t>& currencyGained)
        : _CurrencyGained(currencyGained) {}

    void Drop() override;
    bool IsCanDrop() const override;

private:
    ScheduledAction<std::string, std::int32_t>& _CurrencyGained;
};

}  // namespace fox::shared
