#pragma once

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::scenescripts {

// A "locked" mark among a composite's data; nothing makes one yet. Client-side only.
class LockedData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(LockedData, "LockedData", rt::Object, shared::protocol::IData)
};

}  // namespace fox::scenescripts
