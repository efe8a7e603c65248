/*
 * Appends log entries to one list in arrival order and answers queries by scanning it. Every
 * access to the list holds the mutex, and the queries return copies or plain values, so a caller
 * never reads the list while another thread writes. Two calls in a row are not atomic: a count may
 * be outdated by the time the lines are fetched.
 */
#include "engine/log/CaptureLogSink.h"

namespace fox::engine {

void CaptureLogSink::Write(LogType type, std::string_view tag, std::string_view message, const rt::Object*) {
    LogEntry entry;
    entry.type = type;
    entry.message = message;
    entry.tag = tag;
    // Called without the lock, since WriteEntry takes it and std::mutex can't be locked twice by
    // one thread. The context object is not recorded.
    WriteEntry(entry);
}

void CaptureLogSink::WriteEntry(const LogEntry& entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(entry);
}

std::vector<LogEntry> CaptureLogSink::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> CaptureLogSink::Lines() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const LogEntry& e : entries_) out.push_back(e.message);
    return out;
}

std::vector<std::string> CaptureLogSink::Lines(LogType type) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const LogEntry& e : entries_)
        if (e.type == type) out.push_back(e.message);
    return out;
}

std::size_t CaptureLogSink::Count(LogType type) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const LogEntry& e : entries_) n += e.type == type ? 1 : 0;
    return n;
}

// Looks for the text within a single message, case sensitively; tags are not searched, and a text
// spanning two entries is not found.
bool CaptureLogSink::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const LogEntry& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

bool CaptureLogSink::Contains(LogType type, std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const LogEntry& e : entries_)
        if (e.type == type && e.message.find(text) != std::string::npos) return true;
    return false;
}

void CaptureLogSink::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace fox::engine
