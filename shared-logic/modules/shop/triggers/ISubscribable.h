#pragma once

#include <memory>
#include <utility>

#include "core/signals/SignalBus.h"
#include "shared-logic/expressions/ExpressionFunction.h"

namespace fox::shared {

// A function of offer triggers: calling it registers the offer being read for one kind of event, by
// an OfferSubscriptionSignal on the rules' bus. It gives nothing.
class ISubscribable : public ExpressionFunction {
public:
    explicit ISubscribable(std::shared_ptr<core::SignalBus> signalBus) : _SignalBus(std::move(signalBus)) {}

protected:
    std::shared_ptr<core::SignalBus> _SignalBus;
};

}  // namespace fox::shared
