/*
 * Keeps a process-wide table of loggers by name, each created on first request and shared by later
 * callers.
 */
#include "core/logging/LogManager.h"

#include <mutex>
#include <unordered_map>

namespace fox::core {
namespace {

struct Loggers {
    std::mutex mutex;
    std::shared_ptr<spdlog::sinks::dist_sink_mt> root = std::make_shared<spdlog::sinks::dist_sink_mt>();
    std::unordered_map<std::string, std::shared_ptr<spdlog::logger>> by_name;
};

Loggers& GetLoggers() {
    static Loggers* loggers = new Loggers();  // never destroyed: worker threads may log at exit
    return *loggers;
}

}  // namespace

std::shared_ptr<spdlog::logger> LogManager::GetLogger(const std::string& name) {
    Loggers& l = GetLoggers();
    std::lock_guard lock(l.mutex);
    // operator[] inserts a null pointer for a new name, which the check below replaces; the lock
    // keeps two threads from both creating it.
    auto& logger = l.by_name[name];
    if (!logger) {
        logger = std::make_shared<spdlog::logger>(name, l.root);
        logger->set_level(spdlog::level::debug);
    }
    return logger;
}

std::shared_ptr<spdlog::sinks::dist_sink_mt> LogManager::Root() {
    // No lock: the pointer is set once, before GetLoggers first returns.
    return GetLoggers().root;
}

}  // namespace fox::core
