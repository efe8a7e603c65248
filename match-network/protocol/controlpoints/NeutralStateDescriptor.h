/*
 * Stands for the unowned state of a control point by its type alone: it has no fields, and its
 * text form is a fixed word.
 */
#pragma once

#include <string>

#include "match-network/protocol/controlpoints/IControlPointStateDescriptor.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// A point nobody holds.
class NeutralStateDescriptor : public rt::Object, public IControlPointStateDescriptor {
    FOX_CLASS(NeutralStateDescriptor, "GameServerProtocol.Sources.ControlPoints.NeutralStateDescriptor",
              rt::Object, IControlPointStateDescriptor)
public:
    NeutralStateDescriptor() = default;

    std::string ToString() const override { return "NeutralState"; }
    // The record lists no keys because the type itself is the whole message.
    FOX_RECORD(NeutralStateDescriptor)
};

}  // namespace fox::matchnet::protocol
