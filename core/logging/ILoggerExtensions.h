/*
 * Null-tolerant calls into a logger: the raw-pointer overloads do the null check and the
 * shared_ptr overloads hand them the bare pointer, so each severity has its check in one place.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/logging/ILogger.h"

namespace fox::core {

// Forwarding that tolerates a missing logger.
struct ILoggerExtensions {
    // The caller builds the message before the null check, so its formatting cost is paid even
    // without a logger.
    static void ConditionalLog(ILogger* logger, std::string_view message) {
        if (logger) logger->Log(message);
    }
    static void ConditionalLogError(ILogger* logger, std::string_view message) {
        if (logger) logger->LogError(message);
    }
    static void ConditionalLogWarning(ILogger* logger, std::string_view message) {
        if (logger) logger->LogWarning(message);
    }
    static void ConditionalLog(const std::shared_ptr<ILogger>& logger, std::string_view message) {
        ConditionalLog(logger.get(), message);
    }
    static void ConditionalLogError(const std::shared_ptr<ILogger>& logger, std::string_view message) {
        ConditionalLogError(logger.get(), message);
    }
    static void ConditionalLogWarning(const std::shared_ptr<ILogger>& logger, std::string_view message) {
        ConditionalLogWarning(logger.get(), message);
    }
};

}  // namespace fox::core
