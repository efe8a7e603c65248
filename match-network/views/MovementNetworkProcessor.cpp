#include "match-network/views/MovementNetworkProcessor.h"

#include <cstdint>
#include <utility>

#include "engine/scene/GameObject.h"
#include "match-network/utils/PhotonExtensions.h"

namespace fox::matchnet {

namespace {

using platform::room::StreamItemType;
using platform::room::StreamVector3;

StreamVector3 ToStream(engine::Vector3 v) {
    return {v.x, v.y, v.z};
}
engine::Vector3 FromStream(StreamVector3 v) {
    return {v.x, v.y, v.z};
}

}  // namespace

MovementNetworkProcessor::MovementNetworkProcessor(engine::Transform* unitRootTransform,
                                                   SpeedProvider* speedProvider, PhotonView* photonView,
                                                   std::shared_ptr<SyncSettings> syncSettings,
                                                   std::shared_ptr<protocol::MoveData> dataMoveData)
    : NetworkProcessor(photonView),
      _UnitRootTransform(unitRootTransform),
      _SpeedProvider(speedProvider),
      _SyncSettings(std::move(syncSettings)),
      _DataMoveData(std::move(dataMoveData)),
      _CharacterController(unitRootTransform ? unitRootTransform->GetComponent<engine::CharacterController>()
                                             : nullptr) {}

void MovementNetworkProcessor::Serialize(platform::room::RoomStream& stream,
                                         const platform::room::ViewMessageInfo&) {
    engine::Transform* root = _UnitRootTransform.get();
    if (root == nullptr) return;
    engine::CharacterController* cc = _CharacterController.get();
    stream.SendNext(ToStream(cc ? cc->velocity() : engine::Vector3{0, 0, 0}));
    stream.SendNext(ToStream(root->position()));
    // Euler angles run 0..360, so the truncated yaw fits.
    stream.SendNext(static_cast<std::int16_t>(root->rotation().eulerAngles().y));
    stream.SendNext(_DataMoveData && _DataMoveData->IsRunning);
}

void MovementNetworkProcessor::Deserialize(platform::room::RoomStream& stream,
                                           const platform::room::ViewMessageInfo& info) {
    if (stream.PeekNextType() != StreamItemType::Vector3) return;
    auto velocity = stream.ReceiveNextAs<StreamVector3>();
    auto position = stream.ReceiveNextAs<StreamVector3>();
    auto yaw = stream.ReceiveNextAs<std::int16_t>();
    auto running = stream.ReceiveNextAs<bool>();
    // A block cut short is not taken in part.
    if (!velocity || !position || !yaw || !running) return;
    _DeserializedVelocity = FromStream(*velocity);
    _DeserializedPosition = FromStream(*position);
    _DeserializedRotation = static_cast<float>(*yaw);
    if (_DataMoveData) _DataMoveData->IsRunning = *running;
    platform::room::IRoomClient* client = _PhotonView ? _PhotonView->LiveClient() : nullptr;
    const std::int32_t ageMs = client ? PhotonExtensions::GetLag(*client, info.Timestamp) : 0;
    _LagExtrapolationPos =
        _DeserializedPosition + _DeserializedVelocity * (static_cast<float>(ageMs) / 1000.0f);
}

void MovementNetworkProcessor::ClearCache() {
    engine::Transform* root = _UnitRootTransform.get();
    _DeserializedVelocity = {0, 0, 0};
    _DeserializedPosition = root ? root->position() : engine::Vector3{0, 0, 0};
    _LagExtrapolationPos = _DeserializedPosition;
    _DeserializedRotation = root ? root->rotation().eulerAngles().y : 0.0f;
}

}  // namespace fox::matchnet
