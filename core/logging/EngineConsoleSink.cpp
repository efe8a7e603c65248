/*
 * Passes entries written on the main thread straight to the engine's console and queues those of
 * other threads. Drain empties the queue, and Write calls it before each direct entry. The mutex
 * guards the queue only; main_ does not change after construction and is read without it.
 */
#include "core/logging/EngineConsoleSink.h"

#include <cstdio>

#include "engine/core/Engine.h"

namespace fox::core {

namespace {
// Entries kept for the main thread at most; a worker that floods the log loses the oldest.
constexpr std::size_t kMaxQueued = 4096;
}  // namespace

EngineConsoleSink::EngineConsoleSink() : main_(std::this_thread::get_id()) {}

void EngineConsoleSink::Write(LogType type, std::string_view tag, std::string_view message,
                              const rt::Object* context) {
    if (std::this_thread::get_id() != main_) {
        std::lock_guard lock(mutex_);
        // With 4096 entries waiting, the next one pushes out the first.
        if (queued_.size() >= kMaxQueued) queued_.pop_front();
        // The views are copied because their text need not outlive this call. The context is not
        // kept, so a drained entry has none.
        queued_.push_back(Queued{type, std::string(tag), std::string(message)});
        return;
    }
    // Entries already queued by other threads go out ahead of this one.
    Drain();
    WriteNow(type, tag, message, context);
}

void EngineConsoleSink::WriteNow(LogType type, std::string_view tag, std::string_view message,
                                 const rt::Object* context) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) {
        std::string line(tag);
        if (!line.empty()) line += ": ";
        line.append(message).append("\n");
        std::fwrite(line.data(), 1, line.size(), stderr);
        return;
    }
    // Gives null for a null context and for an object that is not an engine object; the entry is
    // then logged without one.
    const auto* object = dynamic_cast<const engine::Object*>(context);
    if (tag.empty()) {
        e->console().Log(type, message, object);
    } else {
        e->console().Log(type, tag, message, object);
    }
}

bool EngineConsoleSink::IsLogTypeAllowed(LogType type) const {
    // Other threads do not ask the console, which belongs to the main thread; their entries are
    // all accepted for the queue.
    if (std::this_thread::get_id() != main_) return true;
    engine::Engine* e = engine::Engine::Current();
    return !e || e->console().IsLogTypeAllowed(type);
}

void EngineConsoleSink::Drain() {
    // Asked every frame: an empty queue costs no deque (an empty one holds a block already).
    {
        std::lock_guard lock(mutex_);
        if (queued_.empty()) return;
    }
    std::deque<Queued> pending;
    {
        std::lock_guard lock(mutex_);
        // The swap takes the whole queue at once, and writing follows after the lock is released.
        // Other threads are not held up by the console, and a write that logs again does not meet
        // a locked mutex.
        pending.swap(queued_);
    }
    for (const Queued& q : pending) WriteNow(q.type, q.tag, q.message, nullptr);
}

std::size_t EngineConsoleSink::QueuedCount() const {
    std::lock_guard lock(mutex_);
    return queued_.size();
}

}  // namespace fox::core
