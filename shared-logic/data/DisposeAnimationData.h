#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/Provider.h"

namespace fox::shared::protocol {

// What runs when the grenade's model goes; starts as one shared action that does nothing.
class DisposeAnimationData : public rt::Object, public IData {
    FOX_CLASS(DisposeAnimationData, "CommonProtocol.Data.DisposeAnimationData", rt::Object, IData)
public:
    Provider<void()> DisposeAction = Provider<void()>(&Nothing);

    static void Nothing() {}
    FOX_RECORD(DisposeAnimationData)
};

}  // namespace fox::shared::protocol
