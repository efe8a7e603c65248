/*
 * Wraps the shop as a module state with a single keyed field.
 */
#pragma once

#include <memory>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/records/Shop.h"

namespace fox::shared {

// The shop module's state.
class ShopModuleState : public rt::Object {
    FOX_CLASS(ShopModuleState, "CorvidLib.SharedLogic.Modules.ShopModuleState", rt::Object)
public:
    // Null until set. The member hides the class name in this scope, hence the qualified type.
    std::shared_ptr<shared::Shop> Shop;
    FOX_RECORD(ShopModuleState, FOX_KEY(0, Shop))
};

}  // namespace fox::shared
