#pragma once

#include <string>
#include <utility>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// An advert of a kind was watched to the end.
class AdRewardSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(AdRewardSharedLogicSignal, "AdRewardSharedLogicSignal", rt::Object, ISharedLogicSignal)
public:
    // The constructors the console and the promo codes can call, in declaration order.
    using Constructors = SignalConstructors<Ctor<rt::Nullable<std::string>>>;

    AdRewardSharedLogicSignal() = default;
    explicit AdRewardSharedLogicSignal(rt::Nullable<std::string> type) : Type(std::move(type)) {}

    rt::Nullable<std::string> Type;
    FOX_RECORD(AdRewardSharedLogicSignal, FOX_KEY(0, Type))
};

}  // namespace fox::shared
