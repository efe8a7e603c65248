#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "runtime/Decimal.h"
#include "runtime/Guid.h"
#include "runtime/Object.h"
#include "shared-logic/base/ISharedLogicModule.h"
#include "shared-logic/modules/random/RandomModuleState.h"

namespace fox::shared {

// The only source of chance in the shared rules: a linear congruential sequence whose seed lives in
// the profile, every value a decimal, so that client and back-end draw the same numbers in the same
// order. Each draw advances the seed exactly once.
class RandomModule : public rt::Object, public ISharedLogicModule {
    FOX_CLASS(RandomModule, "CorvidLib.SharedLogic.Modules.RandomModule", rt::Object, ISharedLogicModule)
public:
    static constexpr std::int32_t MaxSeed = 233280;

    RandomModule() = default;

    // The player whose id seeds a new state (the engine's PlayerId).
    rt::Guid PlayerId;

    // |little-endian int32 of id bytes 12..15 % 233280|, the bytes in the GUID's standard byte order.
    static std::int32_t InitialSeed(const rt::Guid& playerId);

    // Advances the seed and returns seed / 233280, in [0, 1).
    rt::Decimal Random();
    // Random() * max truncated toward zero: 0..max-1 for a positive max.
    std::int32_t RandomInt(std::int32_t max);
    // min + RandomInt(max - min) in 32-bit arithmetic.
    std::int32_t RandomInt(std::int32_t min, std::int32_t max);
    // Each byte RandomInt(255): never 255.
    void RandomBytes(std::span<std::uint8_t> data);
    // min + Random() * |max - min|.
    rt::Decimal RandomDecimal(const rt::Decimal& min, const rt::Decimal& max);
    float RandomFloat(float min, float max);

    // Weighted choice: target = rnd * (sum of weights); the first element whose weight is above what
    // remains of the target, subtracting each passed weight; none when the walk ends. The getter is
    // called twice for every passed element, as the original did.
    template <class Collection, class Getter>
    static auto ChooseByPredefinedRandom(const Collection& collection, Getter&& proportionGetter,
                                         const rt::Decimal& rnd)
        -> std::optional<std::remove_cvref_t<decltype(*std::begin(collection))>> {
        rt::Decimal total;
        for (const auto& element : collection) total += rt::Decimal(proportionGetter(element));
        rt::Decimal target = rnd * total;
        for (const auto& element : collection) {
            if (target < rt::Decimal(proportionGetter(element))) return element;
            target -= rt::Decimal(proportionGetter(element));
        }
        return std::nullopt;
    }
    template <class Collection, class Getter>
    auto ChooseByRandom(const Collection& collection, Getter&& proportionGetter) {
        return ChooseByPredefinedRandom(collection, proportionGetter, Random());
    }
    // One draw; an empty list is an index error (std::out_of_range).
    template <class List>
    const auto& RandomElement(const List& list) {
        const std::int32_t index = RandomInt(0, static_cast<std::int32_t>(list.size()));
        return list.at(static_cast<size_t>(index));
    }

    // The state record (created by MakeDefaultState or by reading a stored state).
    const std::shared_ptr<RandomModuleState>& State() const { return state_; }
    void SetState(std::shared_ptr<RandomModuleState> state) { state_ = std::move(state); }

    // ISharedLogicModule
    std::vector<std::uint8_t> SerializedState() override;
    void SerializedState(const std::vector<std::uint8_t>& value) override;
    void MakeDefaultState() override;
    std::shared_ptr<rt::Object> RawState() override;
    // Above every other module's, so the seed exists before anyone draws while making defaults.
    std::int32_t MakeDefaultStatePriority() override { return 1000; }
    void OnDependenciesResolved() override {}

private:
    RandomModuleState& Seeded();
    std::shared_ptr<RandomModuleState> state_;
};

}  // namespace fox::shared
