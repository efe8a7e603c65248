#include "match-network/views/MovementNetworkProcessor.h"

#include <cmath>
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

// atan on [0, 1] to within 2e-8 rad (the classic eight-term odd series fit), evaluated with a short
// dependency chain.
double AtanOfUnit(double t) {
    constexpr double a2 = -0.3333314528, a4 = 0.1999355085, a6 = -0.1420889944, a8 = 0.1065626393,
                     a10 = -0.0752896400, a12 = 0.0429096138, a14 = -0.0161657367, a16 = 0.0028662257;
    const double z = t * t, z2 = z * z, z4 = z2 * z2;
    const double low = (1.0 + a2 * z) + (a4 + a6 * z) * z2;
    const double high = (a8 + a10 * z) + (a12 + a14 * z) * z2 + a16 * z4;
    return t * (low + high * z4);
}

}  // namespace

std::int16_t MovementNetworkProcessor::TruncatedYawOf(const engine::Quaternion& q) {
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    const double n = qx * qx + qy * qy + qz * qz + qw * qw;
    // YawOf's matrix terms times n / 2: the same angles, without the division.
    const double h = 0.5 * n;
    const double sinPart = qx * qz + qw * qy, cosPart = h - (qx * qx + qy * qy);
    const double m10 = qx * qy + qw * qz, m11 = h - (qx * qx + qz * qz);
    // Clear of gimbal lock, where the yaw is found another way, and of a degenerate quaternion.
    if (n > 1e-12 && n < 1e12 && m10 * m10 + m11 * m11 > 1e-6 * n * n) {
        const double ay = std::fabs(sinPart), ax = std::fabs(cosPart);
        const bool steep = ay > ax;
        const double reduced = AtanOfUnit(steep ? ax / ay : ay / ax);
        double r = steep ? M_PI / 2 - reduced : reduced;
        if (cosPart < 0) r = M_PI - r;
        if (sinPart < 0) r = -r;
        constexpr double kToDeg = 180.0 / M_PI;
        double degrees = r * kToDeg;
        // Within a thousandth of a degree of a whole one (or of the turn to positive degrees), the
        // float roundings of the exact path decide: that path is taken.
        if (std::fabs(degrees) > 0.01) {
            if (degrees < 0) degrees += 360.0;
            const double whole = static_cast<double>(static_cast<std::int32_t>(degrees));
            const double fraction = degrees - whole;
            if (fraction > 1e-3 && fraction < 1.0 - 1e-3) return static_cast<std::int16_t>(whole);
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
