/*
 * Every draw goes through Random(), which steps the stored seed and divides it by MaxSeed; the
 * integer, byte, decimal and float helpers only scale its results. The record in state_ is the
 * sole memory between calls, so it must be made, set or read back before the first draw. A change
 * in how many draws a helper makes shifts every number drawn after it.
 */
#include "shared-logic/modules/random/RandomModule.h"

#include <stdexcept>

#include "platform/codec/RecordCodec.h"
#include "shared-logic/base/CorvidMathf.h"
#include "shared-logic/rules/calls/ModuleClassOf.h"
#include "shared-logic/serialization/Serializer.h"

FOX_RECORD_CODEC(fox::shared::RandomModuleState)

namespace fox::shared {

std::int32_t RandomModule::InitialSeed(const rt::Guid& playerId) {
    const auto bytes = playerId.ToByteArray();
    const std::uint32_t word =
        static_cast<std::uint32_t>(bytes[12]) | (static_cast<std::uint32_t>(bytes[13]) << 8) |
        (static_cast<std::uint32_t>(bytes[14]) << 16) | (static_cast<std::uint32_t>(bytes[15]) << 24);
    // The remainder is taken before Abs, so Abs sees only -233279..233279 and never the lowest
    // int32, which has no positive counterpart. A word of -5 gives seed 5.
    return CorvidMathf::Abs(static_cast<std::int32_t>(word) % MaxSeed);
}

RandomModuleState& RandomModule::Seeded() {
    if (!state_) throw std::logic_error("RandomModule has no state");
    return *state_;
}

rt::Decimal RandomModule::Random() {
    RandomModuleState& s = Seeded();
    // 64-bit: 233279 * 9301 + 49297 is beyond the 32-bit range.
    s.RandomSeed =
        static_cast<std::int32_t>((static_cast<std::int64_t>(s.RandomSeed) * 9301 + 49297) % MaxSeed);
    return rt::Decimal(s.RandomSeed) / rt::Decimal(MaxSeed);
}

std::int32_t RandomModule::RandomInt(std::int32_t max) {
    // From seed 0 the next seed is 49297 and the draw about 0.2113, so a max of 10 gives 2. A max
    // of 0 gives 0 but still uses up a draw.
    return (Random() * rt::Decimal(max)).ToInt32();
}

std::int32_t RandomModule::RandomInt(std::int32_t min, std::int32_t max) {
    // Unsigned arithmetic wraps where signed subtraction would be undefined on overflow. A max
    // below min counts downward: 5 and 3 give a range of -2, hence 5 or 4.
    const auto range =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(min) +
                                     static_cast<std::uint32_t>(RandomInt(range)));
}

void RandomModule::RandomBytes(std::span<std::uint8_t> data) {
    for (std::uint8_t& b : data) b = static_cast<std::uint8_t>(RandomInt(255));
}

rt::Decimal RandomModule::RandomDecimal(const rt::Decimal& min, const rt::Decimal& max) {
    rt::Decimal range = max - min;
    if (range < rt::Decimal::Zero) range = -range;
    return min + Random() * range;
}

float RandomModule::RandomFloat(float min, float max) {
    return (max - min) * Random().ToSingle() + min;
}

std::vector<std::uint8_t> RandomModule::SerializedState() {
    return Serializer::Serialize(state_);
}

void RandomModule::SerializedState(const std::vector<std::uint8_t>& value) {
    state_ = Serializer::Deserialize<RandomModuleState>(value);
}

void RandomModule::MakeDefaultState() {
    state_ = std::make_shared<RandomModuleState>();
    // PlayerId has to be set before this runs, since the whole sequence follows from it.
    state_->RandomSeed = InitialSeed(PlayerId);
}

std::shared_ptr<rt::Object> RandomModule::RawState() {
    if (!state_) return nullptr;
    // A copy, so that a caller changing the result cannot move the live seed.
    auto copy = std::make_shared<RandomModuleState>(*state_);
    return copy;
}

template const rt::Type& calls::ModuleClass<RandomModule>();

}  // namespace fox::shared

FOX_TYPE(fox::shared::RandomModule)
