#pragma once

#include "engine/core/Ref.h"
#include "match-network/views/PhotonView.h"
#include "platform/room/RoomStream.h"
#include "platform/room/RoomTypes.h"

namespace fox::matchnet {

// One part of a unit's view stream: the owner's side writes it, the others read it back in the
// same order.
class NetworkProcessor {
public:
    explicit NetworkProcessor(PhotonView* photonView) : _PhotonView(photonView) {}
    virtual ~NetworkProcessor() = default;

    virtual void Serialize(platform::room::RoomStream& stream,
                           const platform::room::ViewMessageInfo& info) = 0;
    virtual void Deserialize(platform::room::RoomStream& stream,
                             const platform::room::ViewMessageInfo& info) = 0;
    virtual void ClearCache() = 0;

protected:
    engine::Ref<PhotonView> _PhotonView;
};

}  // namespace fox::matchnet
