/*
 * Carries one of eight concrete signals, each in a pointer field with a fixed key. The sender
 * fills one pointer and leaves the rest null, and a receiver finds the signal by looking for the
 * pointer that is set. This differs from NetworkMessage, which has one field of the INetworkSignal
 * union type.
 */
#pragma once

#include <memory>

#include "match-network/protocol/signals/ClientsLoadedSignal.h"
#include "match-network/protocol/signals/GameEndSignal.h"
#include "match-network/protocol/signals/MasterClientSelectedSignal.h"
#include "match-network/protocol/signals/PointCaptureModeSnapshotUpdateSignal.h"
#include "match-network/protocol/signals/PointCaptureSceneConfigLoadedSignal.h"
#include "match-network/protocol/signals/SnapshotReceivedSignal.h"
#include "match-network/protocol/signals/TeamDeathMatchModeSnapshotUpdateSignal.h"
#include "match-network/protocol/signals/TeamDeathMatchSceneConfigLoadedSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// Eight of the protocol's signals under keys of their own, each written by its record's formatter (not as a
// union member); a message sets exactly one.
class MessageBase : public rt::Object {
    FOX_CLASS(MessageBase, "GameServerProtocol.MessageBase", rt::Object)
public:
    // All eight pointers start null, and the class does not check how many get set: keeping to one
    // is up to the sender.
    MessageBase() = default;

    // Each field hides the signal type of the same name inside the class, which is why the types
    // are written with their full namespace.
    std::shared_ptr<fox::matchnet::protocol::SnapshotReceivedSignal> SnapshotReceivedSignal;
    std::shared_ptr<fox::matchnet::protocol::PointCaptureModeSnapshotUpdateSignal>
        PointCaptureModeSnapshotUpdateSignal;
    std::shared_ptr<fox::matchnet::protocol::TeamDeathMatchModeSnapshotUpdateSignal>
        TeamDeathMatchModeSnapshotUpdateSignal;
    std::shared_ptr<fox::matchnet::protocol::PointCaptureSceneConfigLoadedSignal>
        PointCaptureSceneConfigLoadedSignal;
    std::shared_ptr<fox::matchnet::protocol::TeamDeathMatchSceneConfigLoadedSignal>
        TeamDeathMatchSceneConfigLoadedSignal;
    std::shared_ptr<fox::matchnet::protocol::ClientsLoadedSignal> ClientsLoadedSignal;
    // For a match end only this pointer, key 6, is set; keys 0 to 5 and key 7 stay null.
    std::shared_ptr<fox::matchnet::protocol::GameEndSignal> GameEndSignal;
    std::shared_ptr<fox::matchnet::protocol::MasterClientSelectedSignal> MasterClientSelectedSignal;
    FOX_RECORD(MessageBase, FOX_KEY(0, SnapshotReceivedSignal),
               FOX_KEY(1, PointCaptureModeSnapshotUpdateSignal),
               FOX_KEY(2, TeamDeathMatchModeSnapshotUpdateSignal),
               FOX_KEY(3, PointCaptureSceneConfigLoadedSignal),
               FOX_KEY(4, TeamDeathMatchSceneConfigLoadedSignal), FOX_KEY(5, ClientsLoadedSignal),
               FOX_KEY(6, GameEndSignal), FOX_KEY(7, MasterClientSelectedSignal))
};

}  // namespace fox::matchnet::protocol
