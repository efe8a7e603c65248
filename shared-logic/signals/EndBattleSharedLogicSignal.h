/*
 * Passes the end-of-battle data to the shared rules through one shared pointer.
 */
#pragma once

#include <memory>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/records/BattleEndData.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// A battle ended.
class EndBattleSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(EndBattleSharedLogicSignal, "EndBattleSharedLogicSignal", rt::Object, ISharedLogicSignal)
public:
    // Null until the sender sets it. The type is qualified because the field hides its name inside
    // the class.
    std::shared_ptr<shared::BattleEndData> BattleEndData;
    FOX_SIGNAL(EndBattleSharedLogicSignal, FOX_KEY(0, BattleEndData))
};

}  // namespace fox::shared
