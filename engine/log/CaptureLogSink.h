#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/ILogSink.h"

namespace fox::engine {

// Keeps every console line so tests can read what was logged.
class CaptureLogSink : public ILogSink {
public:
    void Write(const LogEntry& entry) override { entries_.push_back(entry); }

    const std::vector<LogEntry>& entries() const { return entries_; }
    // The messages, optionally only of one kind.
    std::vector<std::string> Lines() const;
    std::vector<std::string> Lines(LogType type) const;
    std::size_t Count(LogType type) const;
    // True when some line of that kind contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogType type, std::string_view text) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
};

}  // namespace fox::engine
