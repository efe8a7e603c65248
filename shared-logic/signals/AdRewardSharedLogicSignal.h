#pragma once

#include <string>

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
    rt::Nullable<std::string> Type;
    FOX_SIGNAL(AdRewardSharedLogicSignal, FOX_ARG(0, Type))
};

}  // namespace fox::shared
