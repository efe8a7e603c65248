#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/signals/SignalBus.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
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
    static const std::array<const char*, kFlagCount> _BoolForSync;

    AnimatorNetworkProcessor(engine::Animator* animator, AnimatorCachedParameters* animatorCachedParameters,
                             PhotonView* photonView, std::shared_ptr<core::SignalBus> signalBus,
                             std::shared_ptr<shared::protocol::IdIntData> idData);

    void Serialize(platform::room::RoomStream& stream, const platform::room::ViewMessageInfo& info) override;
    void Deserialize(platform::room::RoomStream& stream,
                     const platform::room::ViewMessageInfo& info) override;
    void ClearCache() override {}
    void Update() override;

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

    engine::Ref<engine::Animator> _Animator;
    engine::Ref<AnimatorCachedParameters> _AnimatorCachedParameters;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<shared::protocol::IdIntData> _IdData;
    // By float parameter, in the order of kFloatParameters; made on first use.
    std::array<std::optional<NetworkAnimatorSmoother>, kFloatCount> _AnimatorSmoothers;
    float _smoothTime = 0.1f;
    std::array<bool, kFlagCount> _BoolArray{};
    std::map<std::string, bool> _PrevValues{{"Reload", false}};
    // The parameters and, by flag, its remembered value when it has one: looked up once.
    std::array<engine::Animator::ParameterId, kFloatCount> float_ids_{};
    std::array<engine::Animator::ParameterId, kFlagCount> flag_ids_{};
    std::array<bool*, kFlagCount> flag_prev_{};
    // The flags set straight on the animator, as bits: those without a remembered value.
    std::uint32_t direct_flags_ = 0;
};

}  // namespace fox::matchnet
