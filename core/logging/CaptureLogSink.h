#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/logging/ConsoleLog.h"
#include "core/logging/ILogSink.h"

namespace fox::core {

// Keeps every console entry, for tests.
class CaptureLogSink final : public ILogSink {
public:
    struct Entry {
        LogType Type;
        std::string Tag;
        std::string Message;
        const rt::Object* Context;
    };

    void Write(LogType type, std::string_view tag, std::string_view message, const rt::Object* context) override {
        std::lock_guard lock(mutex_);
        entries_.push_back(Entry{type, std::string(tag), std::string(message), context});
    }

    std::vector<Entry> Entries() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }
    // The messages of the entries of one kind, in order.
    std::vector<std::string> Messages(LogType type) const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (const Entry& e : entries_) {
            if (e.Type == type) out.push_back(e.Message);
        }
        return out;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

// Installs a capture as the console for the lifetime of the scope, then puts the previous one back.
class ScopedCaptureLog {
public:
    ScopedCaptureLog() : previous_(ConsoleLog::Sink()), sink_(std::make_shared<CaptureLogSink>()) { ConsoleLog::SetSink(sink_); }
    ~ScopedCaptureLog() { ConsoleLog::SetSink(previous_); }
    ScopedCaptureLog(const ScopedCaptureLog&) = delete;
    ScopedCaptureLog& operator=(const ScopedCaptureLog&) = delete;

    CaptureLogSink& operator*() const { return *sink_; }
    CaptureLogSink* operator->() const { return sink_.get(); }

private:
    std::shared_ptr<ILogSink> previous_;
    std::shared_ptr<CaptureLogSink> sink_;
};

}  // namespace fox::core
