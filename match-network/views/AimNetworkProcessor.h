#pragma once

#include "match-network/views/IUpdatable.h"
#include "match-network/views/NetworkProcessor.h"

namespace fox::matchnet {

// The aim's place in the stream, which carries nothing of it yet.
class AimNetworkProcessor final : public NetworkProcessor, public IUpdatable {
public:
    using NetworkProcessor::NetworkProcessor;

    void Serialize(platform::room::RoomStream&, const platform::room::ViewMessageInfo&) override {}
    void Deserialize(platform::room::RoomStream&, const platform::room::ViewMessageInfo&) override {}
    void ClearCache() override {}
    void Update() override {}
};

}  // namespace fox::matchnet
