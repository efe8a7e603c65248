#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/signals/SignalBus.h"
#include "engine/animation/Animator.h"
#include "engine/core/HandleGeneration.h"
#include "engine/core/Ref.h"
#include "match-network/utils/NetworkUtils.h"
#include "match-network/views/AnimatorCachedParameters.h"
#include "match-network/views/IUpdatable.h"
#include "match-network/views/NetworkAnimatorSmoother.h"
#include "match-network/views/NetworkProcessor.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet {

// The animator part of a unit's stream: five movement floats of one byte each, then ten action
// flags as the bits of one 16-bit word. The remote side eases the floats and sets the flags, but
// plays a rising "Reload" through a signal to the action animator instead.
class AnimatorNetworkProcessor final : public NetworkProcessor, public IUpdatable {
public:
    static constexpr std::size_t kFloatCount = 5;
    static constexpr std::size_t kFlagCount = 10;
    static const std::array<const char*, kFloatCount> kFloatParameters;
    static constexpr std::array<const char*, kFlagCount> _BoolForSync = {
        "IsPartialReloading", "Knife_Activate", "Heal_Activate", "Reload", "Grenade_Select",
        "ClipIsFull",         "IsCrouching",    "IsAiming",      "Tackle", "IsRunning"};
    // The one flag whose last value is remembered (_PrevValues' key): its rise fires a signal instead.
    static constexpr const char* kRememberedFlag = "Reload";
    // As bits: the remembered flag's, and those set straight on the animator. Constants, so that the
    // flags' writes go without a test each.
    static constexpr std::uint32_t kRememberedFlags = [] {
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < kFlagCount; ++i)
            if (std::string_view(_BoolForSync[i]) == kRememberedFlag) bits |= 1u << i;
        return bits;
    }();
    static constexpr std::uint32_t kDirectFlags = ((1u << kFlagCount) - 1) & ~kRememberedFlags;

    AnimatorNetworkProcessor(engine::Animator* animator, AnimatorCachedParameters* animatorCachedParameters,
                             PhotonView* photonView, std::shared_ptr<core::SignalBus> signalBus,
                             std::shared_ptr<shared::protocol::IdIntData> idData);

    AnimatorNetworkProcessor(const AnimatorNetworkProcessor&) = delete;
    AnimatorNetworkProcessor& operator=(const AnimatorNetworkProcessor&) = delete;

    // The processor's part of the record, in the stream's order.
    struct Block {
        std::array<std::uint8_t, kFloatCount> Factors{};
        std::int16_t Flags = 0;
    };

    void Serialize(platform::room::RoomStream& stream, const platform::room::ViewMessageInfo& info) override;
    void Deserialize(platform::room::RoomStream& stream,
                     const platform::room::ViewMessageInfo& info) override;
    void ClearCache() override {}
    void Update() override;

    // What Serialize writes; false (nothing to write) without the animator.
    [[gnu::always_inline]] bool Capture(Block& block);
    // A received part, whole.
    [[gnu::always_inline]] void Take(const Block& block);

    // The smoother of a float parameter, once a value for it was received.
    const NetworkAnimatorSmoother* Smoother(std::size_t floatIndex) const;

private:
    NetworkAnimatorSmoother& SmootherFor(std::size_t floatIndex) {
        std::optional<NetworkAnimatorSmoother>& smoother = _AnimatorSmoothers[floatIndex];
        if (!smoother) [[unlikely]]
            MakeSmoother(floatIndex);
        return *smoother;
    }
    void MakeSmoother(std::size_t floatIndex);
    // Those not made yet, in order, as a whole part's floats make them.
    void MakeSmoothers();
    // Bit i of a byte as bool i.
    static constexpr std::array<std::array<bool, 8>, 256> kByteBits = [] {
        std::array<std::array<bool, 8>, 256> bits{};
        for (std::size_t b = 0; b < 256; ++b)
            for (std::size_t i = 0; i < 8; ++i) bits[b][i] = ((b >> i) & 1u) != 0;
        return bits;
    }();
    [[gnu::always_inline]] void TakeFlags(std::uint16_t bits) {
        const std::uint32_t remembered = bits & kRememberedFlags;
        // Without a signal to fire in between, the order of the flags shows nowhere: all in one go.
        if ((remembered & ~prev_bits_) != 0) [[unlikely]] {
            TakeFlagsInOrder(bits);
            return;
        }
        if (engine::Animator* animator = LiveAnimator()) animator->SetBools(flag_ids_, bits, kDirectFlags);
        if (remembered != prev_bits_) [[unlikely]]
            Remember(remembered);
    }
    // The remembered flags' new values, in _PrevValues and as bits.
    void Remember(std::uint32_t remembered);
    void TakeFlagsInOrder(std::uint16_t bits);
    // The animator from its handle, kept while no handle went null.
    engine::Animator* LiveAnimator() {
        if (animator_stamp_.Moved()) [[unlikely]]
            animator_ = _Animator.get();
        return animator_;
    }

    engine::Ref<engine::Animator> _Animator;
    engine::Ref<AnimatorCachedParameters> _AnimatorCachedParameters;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<shared::protocol::IdIntData> _IdData;
    // By float parameter, in the order of kFloatParameters; made on first use.
    std::array<std::optional<NetworkAnimatorSmoother>, kFloatCount> _AnimatorSmoothers;
    bool all_smoothers_ = false;
    float _smoothTime = 0.1f;
    std::array<bool, kFlagCount> _BoolArray{};
    std::map<std::string, bool> _PrevValues{{kRememberedFlag, false}};
    // The parameters and, by flag, its remembered value when it has one: looked up once.
    engine::Animator::ParameterGroup<kFloatCount> float_ids_{kFloatParameters};
    engine::Animator::ParameterGroup<kFlagCount> flag_ids_{_BoolForSync};
    std::array<bool*, kFlagCount> flag_prev_{};
    // The remembered flags' values as _PrevValues has them, as bits.
    std::uint32_t prev_bits_ = 0;
    engine::Animator* animator_ = nullptr;
    engine::HandleGenerationStamp animator_stamp_;
};

inline bool AnimatorNetworkProcessor::Capture(Block& block) {
    engine::Animator* animator = LiveAnimator();
    if (animator == nullptr) return false;
    std::array<float, kFloatCount> factors;
    animator->GetFloats(float_ids_, std::span<float, kFloatCount>(factors));
    NetworkUtils::EncodeFactors(factors, block.Factors);
    // Bit i is flag i, as ConvertToShort packs the array.
    const std::uint32_t flags = animator->GetBools(flag_ids_);
    static_assert(kFlagCount == 10);
    std::memcpy(_BoolArray.data(), kByteBits[flags & 0xFFu].data(), 8);
    _BoolArray[8] = ((flags >> 8) & 1u) != 0;
    _BoolArray[9] = ((flags >> 9) & 1u) != 0;
    block.Flags = static_cast<std::int16_t>(static_cast<std::uint16_t>(flags));
    return true;
}

inline void AnimatorNetworkProcessor::Take(const Block& block) {
    if (!all_smoothers_) [[unlikely]]
        MakeSmoothers();
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (_AnimatorSmoothers[I]->PushValue(NetworkUtils::DecodeFactor(block.Factors[I])), ...);
    }
    (std::make_index_sequence<kFloatCount>{});
    TakeFlags(static_cast<std::uint16_t>(block.Flags));
}

}  // namespace fox::matchnet
