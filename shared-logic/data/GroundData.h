#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// Whether the unit stands on the ground, and its height above it.
class GroundData : public rt::Object, public IData {
    FOX_CLASS(GroundData, "CommonProtocol.Data.GroundData", rt::Object, IData)
public:
    GroundData() = default;
    GroundData(bool isGrounded, float height) : IsGrounded(isGrounded), Height(height) {}

    bool IsGrounded = false;
    float Height = 0;
    FOX_RECORD(GroundData, FOX_KEY(0, IsGrounded), FOX_KEY(1, Height))
};

}  // namespace fox::shared::protocol
