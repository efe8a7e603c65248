#pragma once

#include "core/tasks/Task.h"
#include "runtime/ScopedSubscription.h"

namespace fox::matchnet {

// Enters the match's room: the master client creates it with the match and its rules as room
// properties, the others join it and take the match description from the room.
class PhotonJoinRoomTask final : public core::Task {
    FOX_CLASS(PhotonJoinRoomTask, "PhotonJoinRoomTask", core::Task)
public:
    void Run() override;

private:
    void OnRoomCreated();
    void OnRoomJoined();

    rt::ScopedSubscription stopErrorHandling_;
};

}  // namespace fox::matchnet
