#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/HandleGeneration.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Transform.h"
#include "match-network/utils/NetworkUtils.h"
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

    // The processor's part of the record, in the stream's order.
    struct Block {
        platform::room::StreamVector3 Velocity;
        platform::room::StreamVector3 Position;
        std::int16_t Yaw = 0;
        bool Running = false;
    };

    void Serialize(platform::room::RoomStream& stream, const platform::room::ViewMessageInfo& info) override;
    // Reads the room's clock for the message's age.
    void Deserialize(platform::room::RoomStream& stream,
                     const platform::room::ViewMessageInfo& info) override;
    // The same with the room's clock as the caller read it for this tick.
    void Deserialize(platform::room::RoomStream& stream, const platform::room::ViewMessageInfo& info,
                     std::int32_t serverTimestamp);
    void ClearCache() override;
    void Update() override;

    // What Serialize writes; false (nothing to write) without the unit's root. Inline, as Take: the
    // controller's record goes through registers, not through a block in memory read back at once.
    [[gnu::always_inline]] bool Capture(Block& block);
    // A received block, dropped whole when unusable; `serverTimestamp` is the room's clock now.
    [[gnu::always_inline]] void Take(const Block& block, const platform::room::ViewMessageInfo& info,
                                     std::int32_t serverTimestamp);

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
    // The root and its character controller from the handles, kept while no handle went null.
    struct Parts {
        engine::Transform* root = nullptr;
        engine::CharacterController* characterController = nullptr;
    };
    const Parts& LiveParts() {
        if (parts_stamp_.Moved()) [[unlikely]]
            RefreshParts();
        return parts_;
    }
    void RefreshParts();
    // Bit for bit, as memcmp, but in registers: the rotation just read is never stored to be compared.
    [[gnu::always_inline]] static bool SameBits(const engine::Quaternion& a, const engine::Quaternion& b) {
#if defined(__SSE2__)
        const __m128i x = _mm_castps_si128(_mm_setr_ps(a.x, a.y, a.z, a.w));
        const __m128i y = _mm_castps_si128(_mm_setr_ps(b.x, b.y, b.z, b.w));
        return _mm_movemask_epi8(_mm_cmpeq_epi32(x, y)) == 0xFFFF;
#else
        return std::memcmp(&a, &b, sizeof a) == 0;
#endif
    }
    void WarnBadBlock();
    static const SyncSettings& DefaultSettings();
    // Every coordinate of both finite and within the limit: a NaN compares false and an infinity is
    // beyond it. The six compared at once, no branch each.
    [[gnu::always_inline]] static bool Usable(engine::Vector3 a, engine::Vector3 b, float limit) {
#if defined(__SSE2__)
        const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
        const __m128 bound = _mm_set1_ps(limit);
        const __m128 within =
            _mm_and_ps(_mm_cmple_ps(_mm_and_ps(_mm_setr_ps(a.x, a.y, a.z, 0.0f), magnitude), bound),
                       _mm_cmple_ps(_mm_and_ps(_mm_setr_ps(b.x, b.y, b.z, 0.0f), magnitude), bound));
        return _mm_movemask_ps(within) == 0xF;
#else
        const auto one = [limit](engine::Vector3 v) {
            return (std::fabs(v.x) <= limit) & (std::fabs(v.y) <= limit) & (std::fabs(v.z) <= limit);
        };
        return one(a) & one(b);
#endif
    }
    // Seconds from the send time to now on the room's clock, a 32-bit millisecond counter that wraps:
    // the difference is taken modulo 2^32 and read as signed. A message "from the future" (clocks a
    // little apart) is no lag at all.
    static float LagSeconds(std::int32_t now, std::int32_t sent) {
        const auto ms =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(sent));
        return ms > 0 ? static_cast<float>(ms) / 1000.0f : 0.0f;
    }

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
    Parts parts_;
    engine::HandleGenerationStamp parts_stamp_;
};

inline bool MovementNetworkProcessor::Capture(Block& block) {
    const Parts& parts = LiveParts();
    engine::Transform* root = parts.root;
    if (root == nullptr) return false;
    const engine::Vector3 velocity =
        parts.characterController ? parts.characterController->velocity() : engine::Vector3{0, 0, 0};
    // A unit's root has no parent as a rule: its local pose is then its world pose, without the walk.
    const bool top = root->parent() == nullptr;
    const engine::Vector3 position = top ? root->localPosition() : root->position();
    // Euler angles run 0..360, so the truncated yaw fits.
    const engine::Quaternion rotation = top ? root->localRotation() : root->rotation();
    if (!SameBits(rotation, written_rotation_)) [[unlikely]] {
        written_rotation_ = rotation;
        written_yaw_ = TruncatedYawOf(rotation);
    }
    block.Velocity = {velocity.x, velocity.y, velocity.z};
    block.Position = {position.x, position.y, position.z};
    block.Yaw = written_yaw_;
    block.Running = _DataMoveData && _DataMoveData->IsRunning;
    return true;
}

inline void MovementNetworkProcessor::Take(const Block& block, const platform::room::ViewMessageInfo& info,
                                           std::int32_t serverTimestamp) {
    const engine::Vector3 receivedVelocity{block.Velocity.x, block.Velocity.y, block.Velocity.z};
    const engine::Vector3 receivedPosition{block.Position.x, block.Position.y, block.Position.z};
    // A peer's nonsense would put the unit where no query or smoothing copes: the block goes whole.
    if (!Usable(receivedVelocity, receivedPosition, NetworkUtils::PositionLimit)) [[unlikely]] {
        WarnBadBlock();
        return;
    }
    _DeserializedVelocity = receivedVelocity;
    _DeserializedPosition = receivedPosition;
    _DeserializedRotation = static_cast<float>(block.Yaw);
    if (_DataMoveData) _DataMoveData->IsRunning = block.Running;
    const float lag = LagSeconds(serverTimestamp, info.Timestamp);
    _LagExtrapolationPos = _DeserializedPosition + _DeserializedVelocity * lag;
    _PrevVelocity = _DeserializedVelocity;
    const SyncSettings& settings = _SyncSettings ? *_SyncSettings : DefaultSettings();
    _NormalizedLag =
        engine::Mathf::Clamp01(engine::Mathf::InverseLerp(settings.MinLag, settings.MaxLag, lag));
}

}  // namespace fox::matchnet
