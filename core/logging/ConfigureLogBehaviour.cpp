/*
 * Adds a UnityAppender to the root logger on the first call and does nothing on later ones.
 */
#include "core/logging/ConfigureLogBehaviour.h"

#include <atomic>
#include <memory>

#include "core/logging/LogManager.h"
#include "core/logging/UnityAppender.h"

namespace fox::core {

bool ConfigureLogBehaviour::Configure() {
    static std::atomic<bool> configured{false};
    // The exchange tests and sets in one step, so of several simultaneous callers just one adds
    // the appender.
    if (configured.exchange(true)) return false;
    LogManager::Root()->add_sink(std::make_shared<UnityAppender>());
    return true;
}

}  // namespace fox::core
