#pragma once

#include <memory>

#include "core/logging/ConsoleLog.h"
#include "engine/log/CaptureLogSink.h"

namespace fox::core {

// Installs a capture as the console for the lifetime of the scope, then puts the previous one back.
class ScopedCaptureLog {
public:
    ScopedCaptureLog() : previous_(ConsoleLog::Sink()), sink_(std::make_shared<engine::CaptureLogSink>()) {
        ConsoleLog::SetSink(sink_);
    }
    ~ScopedCaptureLog() { ConsoleLog::SetSink(previous_); }
    ScopedCaptureLog(const ScopedCaptureLog&) = delete;
    ScopedCaptureLog& operator=(const ScopedCaptureLog&) = delete;

    engine::CaptureLogSink& operator*() const { return *sink_; }
    engine::CaptureLogSink* operator->() const { return sink_.get(); }

private:
    std::shared_ptr<ILogSink> previous_;
    std::shared_ptr<engine::CaptureLogSink> sink_;
};

}  // namespace fox::core
