/*
 * Answers from the current engine, looked up afresh on each call; without one the frame count is
 * 0, the data path is "." and the time comes from the system clock.
 */
#include "core/logging/EngineLogEnvironment.h"

#include <ctime>

#include "engine/core/Engine.h"
#include "runtime/DateTime.h"

namespace fox::core {

std::int64_t EngineLogEnvironment::FrameCount() const {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->time().frameCount() : 0;
}

std::string EngineLogEnvironment::PersistentDataPath() const {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->application().persistentDataPath() : std::string(".");
}

std::tm EngineLogEnvironment::LocalNow() const {
    engine::Engine* e = engine::Engine::Current();
    // Turns engine ticks into whole seconds since the Unix epoch, dropping the fraction: 2.5
    // seconds' worth of ticks past the epoch gives 2.
    std::time_t now = e ? static_cast<std::time_t>((e->clock().UtcNowTicks() - rt::DateTime::UnixEpochTicks) /
                                                   rt::TimeSpan::TicksPerSecond)
                        : std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace fox::core
