#pragma once

#include "match-network/protocol/controlpoints/IStateDescriptor.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// The phase of a control point, a state of the generic state machine; on the wire the union of the
// four descriptors.
class IControlPointStateDescriptor : public IStateDescriptor {
    FOX_INTERFACE(IControlPointStateDescriptor,
                  "GameServerProtocol.Sources.ControlPoints.IControlPointStateDescriptor", IStateDescriptor)
    FOX_UNION(IControlPointStateDescriptor)
};

}  // namespace fox::matchnet::protocol
