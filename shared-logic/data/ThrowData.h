/*
 * Records one flag under key 0, false by default; no method guards it, so code holding the object
 * can set it or clear it again.
 */
#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// Whether the grenade has been thrown.
class ThrowData : public rt::Object, public IData {
    FOX_CLASS(ThrowData, "CommonProtocol.Data.ThrowData", rt::Object, IData)
public:
    ThrowData() = default;
    explicit ThrowData(bool isThrown) : IsThrown(isThrown) {}

    bool IsThrown = false;
    FOX_RECORD(ThrowData, FOX_KEY(0, IsThrown))
};

}  // namespace fox::shared::protocol
