#include "engine/log/CaptureLogSink.h"

namespace fox::engine {

std::vector<std::string> CaptureLogSink::Lines() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const LogEntry& e : entries_) out.push_back(e.message);
    return out;
}

std::vector<std::string> CaptureLogSink::Lines(LogType type) const {
    std::vector<std::string> out;
    for (const LogEntry& e : entries_)
        if (e.type == type) out.push_back(e.message);
    return out;
}

std::size_t CaptureLogSink::Count(LogType type) const {
    std::size_t n = 0;
    for (const LogEntry& e : entries_) n += e.type == type ? 1 : 0;
    return n;
}

bool CaptureLogSink::Contains(std::string_view text) const {
    for (const LogEntry& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

bool CaptureLogSink::Contains(LogType type, std::string_view text) const {
    for (const LogEntry& e : entries_)
        if (e.type == type && e.message.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace fox::engine
