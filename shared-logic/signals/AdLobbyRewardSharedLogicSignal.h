/*
 * Carries a list of reward strings into the shared rules as one signal.
 */
#pragma once

#include <string>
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
    // Null is possible at two levels, the list itself and a single entry, so a reader has to check
    // both.
    rt::Nullable<std::vector<rt::Nullable<std::string>>> SelectedRewards;
    FOX_SIGNAL(AdLobbyRewardSharedLogicSignal, FOX_ARG(0, SelectedRewards))
};

}  // namespace fox::shared
