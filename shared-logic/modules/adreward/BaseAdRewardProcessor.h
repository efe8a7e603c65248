#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/signals/SignalBus.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/AdRewardDef.h"
#include "shared-logic/records/AdRewardState.h"

namespace fox::shared {

// Where the rewards of one advert type would be worked out; the advert reward module keeps room for
// such processors but has none yet.
class BaseAdRewardProcessor {
public:
    explicit BaseAdRewardProcessor(std::shared_ptr<core::SignalBus> signalBus)
        : SignalBus(std::move(signalBus)) {}
    virtual ~BaseAdRewardProcessor() = default;

    virtual std::string Type() const = 0;
    virtual void Process(const DefsList<AdRewardDef>& definitions, AdRewardState& state) = 0;
    virtual void Subscribe(core::SignalBus& signalBus) = 0;
    virtual void Unsubscribe(core::SignalBus& signalBus) = 0;

protected:
    std::shared_ptr<core::SignalBus> SignalBus;
};

}  // namespace fox::shared
