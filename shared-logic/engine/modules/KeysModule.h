#pragma once

#include "shared-logic/engine/SharedLogicModule.h"
#include "shared-logic/records/KeysModuleState.h"

namespace fox::shared {

// Keeps keys in storage and their refill timers. Its commands and operations arrive with its own rules; until then it only holds
// its state record, so profiles that carry it load and hash unchanged.
class KeysModule : public SharedLogicModule<KeysModuleState> {
    FOX_CLASS(KeysModule, "CorvidLib.SharedLogic.Modules.KeysModule", SharedLogicModule<KeysModuleState>)
};

}  // namespace fox::shared
