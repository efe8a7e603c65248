/*
 * Routes a unit's traffic through three processors held inside this object. The stream callback
 * goes to Write or Read by the stream's direction, and the per-frame Update moves copies owned by
 * others toward what Read last stored. Both run the processors only after Initialize, for a
 * spawned unit, in a room of at least two players.
 */
#include "match-network/views/CharacterNetworkController.h"

#include <utility>

namespace fox::matchnet {

namespace {

using platform::room::StreamVector3;

}  // namespace

// The two lists hold raw pointers into this object's optionals, so a repeated call empties them
// before rebuilding the processors and refills them once all three exist.
void CharacterNetworkController::Initialize(Data data, std::shared_ptr<core::SignalBus> signalBus) {
    _Data = std::move(data);
    _PhotonView = _Data.PhotonView;
    // LiveParts hands out parts_ until the stamp reports a move; without the reset a second call
    // could go on using the previous view and speed meter.
    parts_stamp_.Reset();
    PhotonView* view = _PhotonView.get();
    _NetworkProcessors.clear();
    _UpdateableProcessors.clear();
    movement_.emplace(_Data.UnitRootTransform.get(), _Data.UnitSpeedProvider.get(), view, _Data.SyncSettings,
                      _Data.MoveData);
    aim_.emplace(view);
    animator_.emplace(_Data.TPVAnimator.get(), _Data.AnimatorCachedParameters.get(), view,
                      std::move(signalBus), _Data.IdIntData);
    // Processor<T>(index) depends on this order: index 1 asked for as an AimNetworkProcessor finds
    // the aim, as a MovementNetworkProcessor it gives null.
    _NetworkProcessors = {&*movement_, &*aim_, &*animator_};
    _UpdateableProcessors = {&*movement_, &*aim_, &*animator_};
}

void CharacterNetworkController::RefreshParts() {
    parts_ = {_PhotonView.get(), _Data.UnitSpeedProvider.get()};
}

void CharacterNetworkController::OnEnable() {
    // Movement restarts from the root's present pose instead of gliding to a target received
    // before the disabling. Before Initialize the list is empty.
    for (NetworkProcessor* processor : _NetworkProcessors) processor->ClearCache();
}

void CharacterNetworkController::Update() {
    const Parts& parts = LiveParts();
    if (parts.view == nullptr || !IsSpawned()) return;
    platform::room::IRoomClient* client = parts.view->LiveClient();
    if (!client) return;
    const platform::room::IRoomClient::RoomFacts& room = client->Facts();
    if (!room.InRoom) return;
    const bool mine = parts.view->IsMine();
    // Set ahead of the return below, so the speed meter learns of ownership on the owner's client
    // and in a room of one too.
    if (parts.speed != nullptr) parts.speed->IsMine = mine;
    // The owner's unit moves by its own driver; only the others' copies follow the stream.
    if (!parts.view->enabled() || mine || room.PlayerCount < 2) return;
    for (IUpdatable* processor : _UpdateableProcessors) processor->Update();
}

void CharacterNetworkController::OnPhotonSerializeView(platform::room::RoomStream& stream,
                                                       const platform::room::ViewMessageInfo& info) {
    // Not initialized: no processors.
    if (!movement_) return;
    PhotonView* view = LiveParts().view;
    if (view == nullptr || !IsSpawned()) return;
    platform::room::IRoomClient* client = view->LiveClient();
    if (!client) return;
    // The room's facts once for the three processors.
    const platform::room::IRoomClient::RoomFacts& room = client->Facts();
    if (!room.InRoom || room.PlayerCount <= 1) return;
    if (stream.IsWriting())
        Write(stream, info);
    else
        Read(stream, info, room.ServerTime);
}

void CharacterNetworkController::Write(platform::room::RoomStream& stream,
                                       const platform::room::ViewMessageInfo& info) {
    MovementNetworkProcessor::Block movement;
    AnimatorNetworkProcessor::Block animator;
    // Both captures precede the first send: if either fails, nothing has been written and the
    // item-by-item path repeats no values.
    if (movement_->Capture(movement) && animator_->Capture(animator)) [[likely]] {
        // The aim adds nothing between the two; the items are those the processors write one by one.
        aim_->Serialize(stream, info);
        const auto& f = animator.Factors;
        // Ten items whose order and types must match the list in Read, so change both together.
        stream.SendNext(movement.Velocity, movement.Position, movement.Yaw, movement.Running, f[0], f[1],
                        f[2], f[3], f[4], animator.Flags);
        return;
    }
    // Without a root movement writes nothing; the reader's movement_ consumes nothing unless a
    // Vector3 comes next, so the animator's items still line up.
    movement_->Serialize(stream, info);
    aim_->Serialize(stream, info);
    animator_->Serialize(stream, info);
}

void CharacterNetworkController::Read(platform::room::RoomStream& stream,
                                      const platform::room::ViewMessageInfo& info,
                                      std::int32_t serverTimestamp) {
    // A whole record of the owner's kind is taken in one go; anything else item by item, which reads the
    // same values from it.
    if (auto record =
            stream.ReceiveNextAs<StreamVector3, StreamVector3, std::int16_t, bool, std::uint8_t, std::uint8_t,
                                 std::uint8_t, std::uint8_t, std::uint8_t, std::int16_t>()) [[likely]] {
        const auto& [velocity, position, yaw, running, f0, f1, f2, f3, f4, flags] = *record;
        movement_->Take({velocity, position, yaw, running}, info, serverTimestamp);
        aim_->Deserialize(stream, info);
        animator_->Take({{f0, f1, f2, f3, f4}, flags});
        return;
    }
    movement_->Deserialize(stream, info, serverTimestamp);
    aim_->Deserialize(stream, info);
    animator_->Deserialize(stream, info);
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::CharacterNetworkController)
