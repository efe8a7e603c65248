#pragma once

#include <memory>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/Ammunition.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// A gun in the match: its ammunition and whether it is the one in hand.
class GunGamePlayData : public rt::Object, public IData {
    FOX_CLASS(GunGamePlayData, "CommonProtocol.Data.GunGamePlayData", rt::Object, IData)
public:
    std::shared_ptr<shared::protocol::Ammunition> Ammunition =
        std::make_shared<shared::protocol::Ammunition>();
    bool IsActive = false;
    FOX_RECORD(GunGamePlayData, FOX_KEY(0, Ammunition), FOX_KEY(1, IsActive))
};

}  // namespace fox::shared::protocol
