#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// The rewards chosen after a lobby advert.
class AdLobbyRewardSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(AdLobbyRewardSharedLogicSignal, "AdLobbyRewardSharedLogicSignal", rt::Object,
              ISharedLogicSignal)
public:
    // The constructors the console and the promo codes can call, in declaration order.
    using Constructors = SignalConstructors<Ctor<rt::Nullable<std::vector<rt::Nullable<std::string>>>>>;

    AdLobbyRewardSharedLogicSignal() = default;
    explicit AdLobbyRewardSharedLogicSignal(
        rt::Nullable<std::vector<rt::Nullable<std::string>>> selectedRewards)
        : SelectedRewards(std::move(selectedRewards)) {}

    rt::Nullable<std::vector<rt::Nullable<std::string>>> SelectedRewards;
    FOX_RECORD(AdLobbyRewardSharedLogicSignal, FOX_KEY(0, SelectedRewards))
};

}  // namespace fox::shared
