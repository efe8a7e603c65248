#pragma once

#include <memory>
#include <string>

#include <spdlog/logger.h>
#include <spdlog/sinks/dist_sink.h>

#include "runtime/Type.h"

namespace fox::core {

// The logging framework of the matchmaker client and other worker-thread code: one logger per class,
// levels, appenders (sinks) and layouts (patterns). Every logger writes to the root appenders, so
// loggers made before the framework is configured reach appenders installed later.
class LogManager {
public:
    static std::shared_ptr<spdlog::logger> GetLogger(const std::string& name);
    template <class T>
    static std::shared_ptr<spdlog::logger> GetLogger() {
        return GetLogger(rt::TypeOf<T>().FullName());
    }
    // The root appenders.
    static std::shared_ptr<spdlog::sinks::dist_sink_mt> Root();
};

}  // namespace fox::core
