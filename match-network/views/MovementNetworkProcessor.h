#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Transform.h"
#include "match-network/views/IUpdatable.h"
#include "match-network/views/NetworkProcessor.h"
#include "match-network/views/SpeedProvider.h"
#include "match-network/views/SyncSettings.h"
#include "shared-logic/data/MoveData.h"

namespace fox::matchnet {

// The movement part of a unit's stream: velocity, position, yaw and running. On the other clients the
// unit glides toward where its owner says it is, carried on by the received velocity over the
// message's age while that age is small, and jumps there when it is far off.
class MovementNetworkProcessor final : public NetworkProcessor, public IUpdatable {
public:
    MovementNetworkProcessor(engine::Transform* unitRootTransform, SpeedProvider* speedProvider,
                             PhotonView* photonView, std::shared_ptr<SyncSettings> syncSettings,
                             std::shared_ptr<shared::protocol::MoveData> dataMoveData);

    void Serialize(platform::room::RoomStream& stream, const platform::room::ViewMessageInfo& info) override;
    void Deserialize(platform::room::RoomStream& stream,
                     const platform::room::ViewMessageInfo& info) override;
    void ClearCache() override;
    void Update() override;

    // What `q.eulerAngles().y` gives, at a third of its cost.
    static float YawOf(const engine::Quaternion& q);
    // The yaw as it goes on the wire, `static_cast<std::int16_t>(YawOf(q))`, without the atan2 while
    // the angle is clear of a whole degree: every owned unit writes it at every tick.
    static std::int16_t TruncatedYawOf(const engine::Quaternion& q);

    engine::Vector3 DeserializedVelocity() const { return _DeserializedVelocity; }
    engine::Vector3 DeserializedPosition() const { return _DeserializedPosition; }
    float DeserializedRotation() const { return _DeserializedRotation; }
    // The received position carried on by the received velocity over the message's age.
    engine::Vector3 LagExtrapolationPos() const { return _LagExtrapolationPos; }
    float NormalizedLag() const { return _NormalizedLag; }
    float SmoothedNormalizedLag() const { return _SmoothedNormalizedLag; }

    float SmoothRotationTime = 0.2f;

private:
    engine::Ref<engine::Transform> _UnitRootTransform;
    engine::Ref<SpeedProvider> _SpeedProvider;
    std::shared_ptr<SyncSettings> _SyncSettings;
    std::shared_ptr<shared::protocol::MoveData> _DataMoveData;
    engine::Ref<engine::CharacterController> _CharacterController;
    engine::Vector3 _DeserializedVelocity{0, 0, 0};
    engine::Vector3 _DeserializedPosition{0, 0, 0};
    float _DeserializedRotation = 0;
    engine::Vector3 _LagExtrapolationPos{0, 0, 0};
    float _curRot = 0;
    float _curVel = 0;
    engine::Vector3 _curVelocity{0, 0, 0};
    float _SmoothedSpeed = 0;
    float _SmoothTime = 0.1f;
    float _TargetAngle = 0;
    engine::Vector3 _PrevVelocity{0, 0, 0};
    float _SmoothedNormalizedLag = 0;
    float _NormalizedLag = 0;
    // One warning per unit for blocks refused as unusable.
    bool warnedBadBlock_ = false;
    // The last rotation written and its yaw: a unit that does not turn costs no conversion.
    engine::Quaternion written_rotation_{0, 0, 0, 0};
    std::int16_t written_yaw_ = 0;
};

}  // namespace fox::matchnet
