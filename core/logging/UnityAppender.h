#pragma once

#include <mutex>

#include <spdlog/sinks/base_sink.h>

namespace fox::core {

// Routes the logging framework into the console: error and above as errors, warnings as warnings,
// the rest as plain entries, each rendered with the appender's layout.
class UnityAppender final : public spdlog::sinks::base_sink<std::mutex> {
protected:
    void sink_it_(const spdlog::details::log_msg& msg) override;
    void flush_() override {}
};

}  // namespace fox::core
