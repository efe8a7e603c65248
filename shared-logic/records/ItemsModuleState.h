#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::shared {

// The items module keeps nothing of its own.
class ItemsModuleState : public rt::Object {
    FOX_CLASS(ItemsModuleState, "CorvidLib.SharedLogic.Modules.ItemsModuleState", rt::Object)
public:
    FOX_RECORD(ItemsModuleState)
};

}  // namespace fox::shared
