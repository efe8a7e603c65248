#include "match-network/views/AnimatorNetworkProcessor.h"

#include <utility>

#include "core/logging/ConsoleLog.h"
#include "match-network/utils/NetworkUtils.h"
#include "match-network/views/ReloadGunAnimatorSignal.h"
#include "runtime/Format.h"

namespace fox::matchnet {

namespace {

using platform::room::StreamItemType;

}  // namespace

const std::array<const char*, AnimatorNetworkProcessor::kFloatCount>
    AnimatorNetworkProcessor::kFloatParameters = {"Input", "Horizontal", "Vertical", "RotationXInput",
                                                  "RotationVertical"};

const std::array<const char*, AnimatorNetworkProcessor::kFlagCount> AnimatorNetworkProcessor::_BoolForSync = {
    "IsPartialReloading", "Knife_Activate", "Heal_Activate", "Reload", "Grenade_Select",
    "ClipIsFull",         "IsCrouching",    "IsAiming",      "Tackle", "IsRunning"};

AnimatorNetworkProcessor::AnimatorNetworkProcessor(engine::Animator* animator,
                                                   AnimatorCachedParameters* animatorCachedParameters,
                                                   PhotonView* photonView,
                                                   std::shared_ptr<core::SignalBus> signalBus,
                                                   std::shared_ptr<shared::protocol::IdIntData> idData)
    : NetworkProcessor(photonView),
      _Animator(animator),
      _AnimatorCachedParameters(animatorCachedParameters),
      _SignalBus(std::move(signalBus)),
      _IdData(std::move(idData)) {
    for (std::size_t i = 0; i < kFloatCount; ++i)
        float_ids_[i] = engine::Animator::StringToHash(kFloatParameters[i]);
    for (std::size_t i = 0; i < kFlagCount; ++i) {
        flag_ids_[i] = engine::Animator::StringToHash(_BoolForSync[i]);
        auto it = _PrevValues.find(_BoolForSync[i]);
        flag_prev_[i] = it == _PrevValues.end() ? nullptr : &it->second;
    }
}

void AnimatorNetworkProcessor::Serialize(platform::room::RoomStream& stream,
                                         const platform::room::ViewMessageInfo&) {
    engine::Animator* animator = _Animator.get();
    if (animator == nullptr) return;
    for (std::size_t i = 0; i < kFloatCount; ++i)
        stream.SendNext(NetworkUtils::EncodeFactor(animator->GetFloat(float_ids_[i])));
    for (std::size_t i = 0; i < kFlagCount; ++i) _BoolArray[i] = animator->GetBool(flag_ids_[i]);
    stream.SendNext(NetworkUtils::ConvertToShort(_BoolArray));
}

void AnimatorNetworkProcessor::Deserialize(platform::room::RoomStream& stream,
                                           const platform::room::ViewMessageInfo&) {
    if (stream.PeekNextType() != StreamItemType::Byte) return;
    for (std::size_t i = 0; i < kFloatCount; ++i) {
        auto factor = stream.ReceiveNextAs<std::uint8_t>();
        if (!factor) return;
        SmootherFor(i).PushValue(NetworkUtils::DecodeFactor(*factor));
    }
    auto flags = stream.ReceiveNextAs<std::int16_t>();
    if (!flags) return;
    engine::Animator* animator = _Animator.get();
    for (std::size_t i = 0; i < kFlagCount; ++i) {
        const bool bit = NetworkUtils::GetBit(*flags, static_cast<std::int32_t>(i));
        if (bool* prev = flag_prev_[i]) {
            if (bit && !*prev) {
                const std::int32_t id = _IdData ? _IdData->Id : 0;
                core::ConsoleLog::Log(rt::Format("Fire reload for: {0}", id));
                if (_SignalBus) _SignalBus->FireSignal(ReloadGunAnimatorSignal{_IdData, std::nullopt, false});
            }
            *prev = bit;
        } else if (animator != nullptr) {
            animator->SetBool(flag_ids_[i], bit);
        }
    }
}

void AnimatorNetworkProcessor::Update() {
    for (std::optional<NetworkAnimatorSmoother>& smoother : _AnimatorSmoothers) {
        if (smoother) smoother->Update();
    }
}

const NetworkAnimatorSmoother* AnimatorNetworkProcessor::Smoother(std::size_t floatIndex) const {
    const auto& smoother = _AnimatorSmoothers.at(floatIndex);
    return smoother ? &*smoother : nullptr;
}

NetworkAnimatorSmoother& AnimatorNetworkProcessor::SmootherFor(std::size_t floatIndex) {
    std::optional<NetworkAnimatorSmoother>& smoother = _AnimatorSmoothers[floatIndex];
    if (!smoother)
        smoother.emplace(_Animator.get(), _AnimatorCachedParameters.get(), kFloatParameters[floatIndex],
                         [this] { return _smoothTime; });
    return *smoother;
}

}  // namespace fox::matchnet
