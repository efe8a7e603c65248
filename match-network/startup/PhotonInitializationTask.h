#pragma once

#include "core/tasks/Task.h"

namespace fox::matchnet {

// Sets up the match link in the match-making scene and connects it to the room service; completes once
// the master server connection is made.
class PhotonInitializationTask final : public core::Task {
    FOX_CLASS(PhotonInitializationTask, "PhotonInitializationTask", core::Task)
public:
    void Run() override;
};

// Takes the match link down at the battle's end.
class PhotonUnloadTask final : public core::Task {
    FOX_CLASS(PhotonUnloadTask, "PhotonUnloadTask", core::Task)
public:
    void Run() override;
};

}  // namespace fox::matchnet
