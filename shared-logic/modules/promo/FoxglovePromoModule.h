#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/di/DependencyTable.h"
#include "core/di/IDependent.h"
#include "core/signals/SignalBus.h"
#include "runtime/Dictionary.h"
#include "shared-logic/base/ScheduledAction.h"
#include "shared-logic/modules/promo/PromoModule.h"
#include "shared-logic/signals/ISharedLogicSignal.h"

namespace fox::shared {

// The game's promo module, in place of PromoModule (a command addressed to PromoModule reaches it): a
// code's function names a rules signal (by console name, or class name when it has none) and its
// parameter holds the signal's arguments as a console line would. The signal is fired on the rules'
// bus, where the modules apply it, and announced to the client by OnPromocodeExecuted.
class FoxglovePromoModule : public PromoModule, public core::IDependent {
    FOX_CLASS(FoxglovePromoModule, "ConcreteSharedLogic.Modules.FoxglovePromoModule", PromoModule,
              core::IDependent)
    FOX_DEPENDENCIES(FoxglovePromoModule, FOX_DEPENDENCY(_SignalBus))
public:
    // Made on the rules' scheduled-action caller once the module is injected.
    std::optional<ScheduledAction<std::shared_ptr<ISharedLogicSignal>>> OnPromocodeExecuted;

    void OnInjected() override;

protected:
    void GivePromoBonusToPlayer(const rt::Nullable<std::string>& function,
                                const rt::Nullable<std::string>& parameter) override;

private:
    const rt::Dictionary<std::string, const rt::Type*>& PromoSignals();

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::optional<rt::Dictionary<std::string, const rt::Type*>> _PromoSignals;
};

}  // namespace fox::shared
