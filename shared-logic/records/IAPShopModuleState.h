#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::shared {

// How many in-app purchases the profile has applied.
class IAPShopModuleState : public rt::Object {
    FOX_CLASS(IAPShopModuleState,
              "Plugins.LibsSymlinks.ConcreteSharedLogic.Modules.IAPModule.IAPShopModuleState", rt::Object)
public:
    std::int32_t PurchaseIndex = 0;
    FOX_RECORD(IAPShopModuleState, FOX_KEY(0, PurchaseIndex))
};

}  // namespace fox::shared
