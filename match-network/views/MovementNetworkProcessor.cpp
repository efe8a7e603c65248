#include "match-network/views/MovementNetworkProcessor.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "match-network/utils/NetworkUtils.h"

namespace fox::matchnet {

namespace {

using platform::room::StreamItemType;
using platform::room::StreamVector3;

float MakePositiveDegrees(float degrees) {
    constexpr float kNegativeFlip = -0.0001f * engine::Mathf::Rad2Deg;
    constexpr float kPositiveFlip = 360.0f + kNegativeFlip;
    if (degrees < kNegativeFlip) return degrees + 360.0f;
    if (degrees > kPositiveFlip) return degrees - 360.0f;
    return degrees;
}

// The whole degrees of atan(t) for t in [0, 1], by sixty-fourths of t: a sixty-fourth spans less than
// a degree of angle, so each holds at most one whole degree's tangent. `low` is the tangent of the
// bucket's first whole degree (in the first bucket that of 0.01 degree, below which the exact path
// keeps a negative yaw as 0), widened by the margin, and `next` that of the one after. All are kept
// times 64, as t is: the bucket is then the integer part.
//
// The margin, 4e-5 of t, is over a thousandth of a degree of angle (atan' >= 1/2 on [0, 1]): there the
// exact path's float roundings (3e-5 degree) decide. t itself is found in float, within 4e-6 while
// the larger side is an eighth of n or more.
constexpr int kYawBucketCount = 64;
constexpr float kYawTangentMargin = 4e-5f * kYawBucketCount;
struct YawBucket {
    float low;
    float next;
    int whole;
};
struct YawBuckets {
    YawBucket buckets[kYawBucketCount + 1];
    YawBuckets() {
        constexpr double kToRad = M_PI / 180.0;
        for (int i = 0; i <= kYawBucketCount; ++i) {
            const double start = static_cast<double>(i) / kYawBucketCount;
            int whole = static_cast<int>(std::floor(std::atan(start) / kToRad));
            // A start a rounding below a whole degree belongs to that degree's bucket.
            if (std::tan((whole + 1) * kToRad) <= start) ++whole;
            const double low = i == 0 ? std::tan(0.01 * kToRad) : std::tan(whole * kToRad);
            buckets[i] =
                YawBucket{static_cast<float>(low * kYawBucketCount + kYawTangentMargin),
                          static_cast<float>(std::tan((whole + 1) * kToRad) * kYawBucketCount), whole};
        }
    }
};
// Built before main; the yaw is first asked for in a match.
const YawBuckets kYawBuckets;

// The whole degrees of the yaw from those within its octant, `offset + (whole ^ mask) - mask`, by
// octant (steep, cosine negative, sine negative): off whole degrees floor(90 - x) = 89 - floor(x),
// and so on for 180 and 360.
struct YawOctant {
    int offset;
    int mask;
};
constexpr std::array<YawOctant, 8> kYawOctants = [] {
    std::array<YawOctant, 8> octants{};
    for (int o = 0; o < 8; ++o) {
        int offset = 0, sign = 1;
        if (o & 1) offset = 89 - offset, sign = -sign;
        if (o & 2) offset = 179 - offset, sign = -sign;
        if (o & 4) offset = 359 - offset, sign = -sign;
        octants[static_cast<std::size_t>(o)] = YawOctant{offset, sign < 0 ? -1 : 0};
    }
    return octants;
}();

}  // namespace

std::int16_t MovementNetworkProcessor::TruncatedYawOf(const engine::Quaternion& q) {
    const float qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // The sine and cosine sides of the yaw (YawOf's m02 and m22) times n, the second found without
    // n first; the numerators also times 64, which rounds alike.
    const float sinPart = qx * qz + qw * qy;
    const float cosHigh = qw * qw + qz * qz, cosLow = qx * qx + qy * qy;
    const float sinSide = 2.0f * sinPart, cosSide = cosHigh - cosLow;
    const float sin64 = (2.0f * kYawBucketCount) * sinPart;
    const float cos64 = kYawBucketCount * cosHigh - kYawBucketCount * cosLow;
    // The angle within its octant: the whole degrees of atan(t), t the smaller side over the larger,
    // away from every whole degree (else the exact path decides).
    const float ay = std::fabs(sinSide), ax = std::fabs(cosSide);
    const bool steep = ay > ax;
    const float larger = steep ? ay : ax;
    const float t64 = (steep ? std::fabs(cos64) : std::fabs(sin64)) / larger;
    const YawOctant octant =
        kYawOctants[(steep ? 1u : 0u) | (cosSide < 0 ? 2u : 0u) | (sinSide < 0 ? 4u : 0u)];
    const float n = cosHigh + cosLow;
    // A finite quaternion clear of a degenerate one, its yaw sides long enough for float (which also
    // keeps it clear of gimbal lock, where the yaw is found another way).
    if (n > 1e-12f && n < 1e12f && larger > 0.125f * n) {
        const YawBucket& bucket = kYawBuckets.buckets[static_cast<int>(t64)];
        if (t64 > bucket.low && std::fabs(t64 - bucket.next) > kYawTangentMargin) {
            const int whole = bucket.whole + (t64 > bucket.next ? 1 : 0);
            return static_cast<std::int16_t>(octant.offset + (whole ^ octant.mask) - octant.mask);
        }
    }
    return static_cast<std::int16_t>(YawOf(q));
}

float MovementNetworkProcessor::YawOf(const engine::Quaternion& q) {
    // The same double arithmetic as the Euler conversion's y, so the truncated yaw on the wire is the
    // same, but only the yaw's atan2 of the three; the rare gimbal lock goes the long way.
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    const double n = qx * qx + qy * qy + qz * qz + qw * qw;
    if (n == 0.0 || !std::isfinite(n)) return 0.0f;
    const double s = 2.0 / n;
    const double m10 = s * (qx * qy + qw * qz), m11 = 1.0 - s * (qx * qx + qz * qz);
    if (std::sqrt(m10 * m10 + m11 * m11) <= 1e-6) return q.eulerAngles().y;
    const double m02 = s * (qx * qz + qw * qy), m22 = 1.0 - s * (qx * qx + qy * qy);
    constexpr double kToDeg = 180.0 / M_PI;
    return MakePositiveDegrees(static_cast<float>(std::atan2(m02, m22) * kToDeg));
}

MovementNetworkProcessor::MovementNetworkProcessor(engine::Transform* unitRootTransform,
                                                   SpeedProvider* speedProvider, PhotonView* photonView,
                                                   std::shared_ptr<SyncSettings> syncSettings,
                                                   std::shared_ptr<shared::protocol::MoveData> dataMoveData)
    : NetworkProcessor(photonView),
      _UnitRootTransform(unitRootTransform),
      _SpeedProvider(speedProvider),
      _SyncSettings(std::move(syncSettings)),
      _DataMoveData(std::move(dataMoveData)),
      _CharacterController(unitRootTransform ? unitRootTransform->GetComponent<engine::CharacterController>()
                                             : nullptr) {}

void MovementNetworkProcessor::RefreshParts() {
    parts_.root = _UnitRootTransform.get();
    parts_.characterController = _CharacterController.get();
}

const SyncSettings& MovementNetworkProcessor::DefaultSettings() {
    // What a unit without settings of its own follows; made once, not at every tick.
    static const SyncSettings defaults;
    return defaults;
}

void MovementNetworkProcessor::WarnBadBlock() {
    if (warnedBadBlock_) return;
    warnedBadBlock_ = true;
    engine::Transform* root = LiveParts().root;
    core::ConsoleLog::LogWarning("Movement block dropped: a value is not finite or out of range for " +
                                 (root ? root->gameObject()->name() : std::string("a unit")));
}

void MovementNetworkProcessor::Serialize(platform::room::RoomStream& stream,
                                         const platform::room::ViewMessageInfo&) {
    Block block;
    if (!Capture(block)) return;
    stream.SendNext(block.Velocity);
    stream.SendNext(block.Position);
    stream.SendNext(block.Yaw);
    stream.SendNext(block.Running);
}

void MovementNetworkProcessor::Deserialize(platform::room::RoomStream& stream,
                                           const platform::room::ViewMessageInfo& info) {
    platform::room::IRoomClient* client = _PhotonView ? _PhotonView->LiveClient() : nullptr;
    // Without the room's clock the message has no age.
    Deserialize(stream, info, client ? client->ServerTimestamp() : info.Timestamp);
}

void MovementNetworkProcessor::Deserialize(platform::room::RoomStream& stream,
                                           const platform::room::ViewMessageInfo& info,
                                           std::int32_t serverTimestamp) {
    if (stream.PeekNextType() != StreamItemType::Vector3) return;
    auto velocity = stream.ReceiveNextAs<StreamVector3>();
    auto position = stream.ReceiveNextAs<StreamVector3>();
    auto yaw = stream.ReceiveNextAs<std::int16_t>();
    auto running = stream.ReceiveNextAs<bool>();
    // A block cut short is not taken in part.
    if (!velocity || !position || !yaw || !running) return;
    Take(Block{*velocity, *position, *yaw, *running}, info, serverTimestamp);
}

void MovementNetworkProcessor::Update() {
    engine::Transform* root = _UnitRootTransform.get();
    if (root == nullptr) return;
    const engine::Vector3 current = root->position();
    // Not placed yet, or nothing received since the last clear at the origin.
    if (current == engine::Vector3::zero || _DeserializedPosition == engine::Vector3::zero) return;
    const SyncSettings& settings = _SyncSettings ? *_SyncSettings : DefaultSettings();
    const float dt = engine::Time::deltaTime();
    _SmoothedSpeed = engine::Mathf::SmoothDamp(_SmoothedSpeed, _DeserializedVelocity.magnitude(), _curVel,
                                               _SmoothTime, engine::Mathf::Infinity, dt);
    if (SpeedProvider* speed = _SpeedProvider.get()) speed->SetNetworkSpeed(_SmoothedSpeed);
    _SmoothedNormalizedLag =
        engine::Mathf::Lerp(_SmoothedNormalizedLag, _NormalizedLag, dt * settings.LagDamping);
    const engine::Vector3 target =
        engine::Vector3::Lerp(_LagExtrapolationPos, _DeserializedPosition, _SmoothedNormalizedLag);
    if (engine::Vector3::Distance(current, target) < settings.TeleportationDistance) {
        root->set_position(engine::Vector3::SmoothDamp(
            current, target, _curVelocity, settings.NetworkSmoothPositionTime, engine::Mathf::Infinity, dt));
    } else {
        root->set_position(target);
    }
    _TargetAngle = engine::Mathf::SmoothDampAngle(YawOf(root->rotation()), _DeserializedRotation, _curRot,
                                                  SmoothRotationTime, engine::Mathf::Infinity, dt);
    root->set_rotation(engine::Quaternion::Euler(0, _TargetAngle, 0));
}

void MovementNetworkProcessor::ClearCache() {
    engine::Transform* root = _UnitRootTransform.get();
    _DeserializedVelocity = {0, 0, 0};
    _DeserializedPosition = root ? root->position() : engine::Vector3{0, 0, 0};
    _LagExtrapolationPos = _DeserializedPosition;
    _DeserializedRotation = root ? YawOf(root->rotation()) : 0.0f;
    _PrevVelocity = {0, 0, 0};
    _SmoothedSpeed = 0;
    _SmoothedNormalizedLag = 0;
    _NormalizedLag = 0;
    _curRot = 0;
    _curVelocity = {0, 0, 0};
}

}  // namespace fox::matchnet
