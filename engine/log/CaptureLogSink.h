#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/ILogSink.h"

namespace fox::engine {

// Keeps every entry so tests can read what was logged, from the engine's console or as the log
// layer's console (which worker threads may write to as well).
class CaptureLogSink : public ILogSink {
public:
    void Write(LogType type, std::string_view tag, std::string_view message,
               const rt::Object* context) override;
    void WriteEntry(const LogEntry& entry) override;

    std::vector<LogEntry> entries() const;
    // The messages, optionally only of one kind.
    std::vector<std::string> Lines() const;
    std::vector<std::string> Lines(LogType type) const;
    std::size_t Count(LogType type) const;
    // True when some line of that kind contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogType type, std::string_view text) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

}  // namespace fox::engine
