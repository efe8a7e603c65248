/*
 * Carries an animator's parameters through the room stream: Serialize captures a Block and writes
 * it, Deserialize reads the same order back. Received floats go to smoothers that Update advances,
 * while flags reach the animator at once. Reload's last value is kept both in _PrevValues and in
 * prev_bits_, and the two must change together, since TakeFlags tests the bits and
 * TakeFlagsInOrder the map's value.
 */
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

// The order is the stream's order, so sender and receiver must share it.
const std::array<const char*, AnimatorNetworkProcessor::kFloatCount>
    AnimatorNetworkProcessor::kFloatParameters = {"Input", "Horizontal", "Vertical", "RotationXInput",
                                                  "RotationVertical"};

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
    // std::map entries do not move, so these pointers hold as long as the entry is not erased. A
    // copied processor would point into the other's map.
    for (std::size_t i = 0; i < kFlagCount; ++i) {
        auto it = _PrevValues.find(_BoolForSync[i]);
        flag_prev_[i] = it == _PrevValues.end() ? nullptr : &it->second;
        if (flag_prev_[i] != nullptr && *flag_prev_[i]) prev_bits_ |= 1u << i;
    }
}

// TakeFlags comes here only when no remembered flag rises, so this records a fall, and the next
// rise fires again.
void AnimatorNetworkProcessor::Remember(std::uint32_t remembered) {
    for (std::size_t i = 0; i < kFlagCount; ++i) {
        if (bool* prev = flag_prev_[i]) *prev = ((remembered >> i) & 1u) != 0;
    }
    prev_bits_ = remembered;
}

void AnimatorNetworkProcessor::Serialize(platform::room::RoomStream& stream,
                                         const platform::room::ViewMessageInfo&) {
    // The animator read before the stream is written, so that no write makes a read look again.
    Block block;
    if (!Capture(block)) return;
    for (std::uint8_t factor : block.Factors) stream.SendNext(factor);
    stream.SendNext(block.Flags);
}

void AnimatorNetworkProcessor::Deserialize(platform::room::RoomStream& stream,
                                           const platform::room::ViewMessageInfo&) {
    // A sender without an animator writes nothing, so anything but a byte here is left unread.
    if (stream.PeekNextType() != StreamItemType::Byte) return;
    // Read before the smoothers take them, as above; a part cut short still moves the floats it has.
    std::array<std::uint8_t, kFloatCount> factors;
    std::size_t count = 0;
    for (; count < kFloatCount; ++count) {
        const auto factor = stream.ReceiveNextAs<std::uint8_t>();
        if (!factor) break;
        factors[count] = *factor;
    }
    // Asked for only after all five floats, so a short part leaves the flags as they were.
    const auto flags = count == kFloatCount ? stream.ReceiveNextAs<std::int16_t>() : std::nullopt;
    for (std::size_t i = 0; i < count; ++i) SmootherFor(i).PushValue(NetworkUtils::DecodeFactor(factors[i]));
    if (flags) TakeFlags(static_cast<std::uint16_t>(*flags));
}

// Reload is bit 3: flags 0 to 2 are set before its signal fires and 4 to 9 after it, so a handler
// sees the animator partly updated.
void AnimatorNetworkProcessor::TakeFlagsInOrder(std::uint16_t bits) {
    const auto flags = static_cast<std::int16_t>(bits);
    for (std::size_t i = 0; i < kFlagCount; ++i) {
        const bool bit = NetworkUtils::GetBit(flags, static_cast<std::int32_t>(i));
        if (bool* prev = flag_prev_[i]) {
            if (bit && !*prev) {
                const std::int32_t id = _IdData ? _IdData->Id : 0;
                core::ConsoleLog::Log(rt::Format("Fire reload for: {0}", id));
                if (_SignalBus) _SignalBus->FireSignal(ReloadGunAnimatorSignal{_IdData, std::nullopt, false});
            }
            *prev = bit;
            // Replaces bit i alone; for Reload the mask clears 8 and the shift puts the new value
            // there.
            prev_bits_ = (prev_bits_ & ~(1u << i)) | (static_cast<std::uint32_t>(bit) << i);
        } else {
            // A handler may have destroyed the unit: the animator is looked up again after each signal.
            if (engine::Animator* live = LiveAnimator()) live->SetBool(flag_ids_[i], bit);
        }
    }
}

void AnimatorNetworkProcessor::Update() {
    for (std::optional<NetworkAnimatorSmoother>& smoother : _AnimatorSmoothers) {
        if (smoother) smoother->Update();
    }
}

const NetworkAnimatorSmoother* AnimatorNetworkProcessor::Smoother(std::size_t floatIndex) const {
    // An index of 5 or more throws std::out_of_range; null means no smoother has been made.
    const auto& smoother = _AnimatorSmoothers.at(floatIndex);
    return smoother ? &*smoother : nullptr;
}

void AnimatorNetworkProcessor::MakeSmoothers() {
    // Smoothers already made by a part cut short keep their state. Once the flag is set, Take uses
    // all five without testing them.
    for (std::size_t i = 0; i < kFloatCount; ++i) SmootherFor(i);
    all_smoothers_ = true;
}

void AnimatorNetworkProcessor::MakeSmoother(std::size_t floatIndex) {
    // The lambda reads _smoothTime through this at each call, so the processor must stay at its
    // address.
    _AnimatorSmoothers[floatIndex].emplace(_Animator.get(), _AnimatorCachedParameters.get(),
                                           kFloatParameters[floatIndex], [this] { return _smoothTime; });
}

}  // namespace fox::matchnet
