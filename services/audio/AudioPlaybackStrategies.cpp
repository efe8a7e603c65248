/*
 * Picks the next index in a group's list, either in order or at random, and returns that member
 * along with its index, which the caller passes back as current next time.
 */
#include "services/audio/AudioPlaybackStrategies.h"

#include "engine/math/Random.h"

namespace fox::services::audio {

const AudioEffectData& OneByOnePlaybackStrategy::GetNext(const AudioEffectDataList& list, int current,
                                                         int& next) const {
    const int count = static_cast<int>(list.size());
    // The second modulo keeps the result in range for a negative current: with 3 members, -1 gives
    // 0 and 2 wraps to 0, while -5 gives -1 and then 2.
    next = ((current + 1) % count + count) % count;
    return list[static_cast<std::size_t>(next)];
}

const AudioEffectData& RandomPlaybackStrategy::GetNext(const AudioEffectDataList& list, int current,
                                                       int& next) const {
    const int count = static_cast<int>(list.size());
    next = engine::Random::Range(0, count);
    // A repeat moves to the following member, so with 4 members and current 3 a draw of 3 becomes
    // 0. A single member yields 0 again, and a current of -1 never matches a draw.
    if (next == current) next = (current + 1) % count;
    return list[static_cast<std::size_t>(next)];
}

}  // namespace fox::services::audio
