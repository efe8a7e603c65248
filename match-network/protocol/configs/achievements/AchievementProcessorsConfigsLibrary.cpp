/*
 * Keeps the two throwing exits of the header's GetConfig template out of line, so that including
 * the header doesn't pull in the exception headers.
 */
#include "match-network/protocol/configs/achievements/AchievementProcessorsConfigsLibrary.h"

#include <stdexcept>

#include "core/utils/InvalidOperationException.h"

namespace fox::matchnet::match {

void AchievementProcessorsConfigsLibrary::ThrowNoConfigs() {
    throw std::invalid_argument("Value cannot be null. (Parameter 'source')");
}

void AchievementProcessorsConfigsLibrary::ThrowNoMatchingConfig() {
    throw core::InvalidOperationException("Sequence contains no elements");
}

}  // namespace fox::matchnet::match
