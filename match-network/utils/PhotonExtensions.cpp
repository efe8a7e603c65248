/*
 * Subtracts the timestamps as unsigned values, where wrapping is defined, then reads the result as
 * signed, so a timestamp ahead of now gives a negative lag.
 */
#include "match-network/utils/PhotonExtensions.h"

#include "core/logging/ConsoleLog.h"
#include "runtime/Format.h"

namespace fox::matchnet {

std::int32_t PhotonExtensions::GetLag(std::int32_t now, std::int32_t serverTimestamp) {
    const auto result = static_cast<std::int32_t>(static_cast<std::uint32_t>(now) -
                                                  static_cast<std::uint32_t>(serverTimestamp));
    // Only logs: now 5 and server -5 warn, yet still return 10.
    if ((now < 0) != (serverTimestamp < 0))
        core::ConsoleLog::LogWarning(
            rt::Format("timestamp overflow local {0} server {1} result {2}", now, serverTimestamp, result));
    return result;
}

}  // namespace fox::matchnet
