#pragma once

#include <memory>

#include "core/tasks/Task.h"
#include "match-network/protocol/configs/MatchData.h"
#include "platform/room/RoomTypes.h"

namespace fox::matchnet {

// The room of the found match: the host creates it with the match as its properties, the others
// join it and take the host's match from it.
class PhotonJoinRoomTask final : public core::Task {
    FOX_CLASS(PhotonJoinRoomTask, "PhotonJoinRoomTask", core::Task)
public:
    void Run() override;

    // What the host puts into the room.
    static platform::room::RoomProperties MakeRoomProperties(const match::MatchData& matchData);
    // The match as the host put it into the room; null when the room holds none.
    static std::shared_ptr<match::MatchData> ReadMatchData(const platform::room::RoomProperties& properties);
};

}  // namespace fox::matchnet
