/*
 * Runs one reader thread per message stream and routes what it reads to callbacks picked by the
 * message's dynamic type. State sits in a shared Core, which reader threads co-own, so a reader
 * can outlive the processor object. A reader loops over read, dispatch and reply until the stream
 * ends or something throws, then disposes the stream, drops its entry and posts the close handlers
 * to a two-thread pool. Senders look a stream up by id under a lock and write after releasing it.
 * Streams, threads, callbacks and close handlers have separate mutexes.
 */
#include "match-network/protocol/matchmaker/MatchmakerMessageProcessor.h"

#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

#include "core/logging/ConsoleLog.h"

namespace fox::matchnet::matchmaker {

namespace {

std::mutex& IdLock() {
    static std::mutex lock;
    return lock;
}
std::int64_t nextStreamId = 1;

// Ids come from one counter for all processors, so an id names one stream in the whole process.
// The lock keeps two contexts built at once on different threads from drawing the same number.
std::int64_t NewStreamId() {
    std::lock_guard lock(IdLock());
    return nextStreamId++;
}

}  // namespace

void PostToMatchmakerPool(std::function<void()> task) {
    // Allocated once and never deleted: a static object would be destroyed at exit, and the pool's
    // destructor waits for its threads.
    static auto* pool = new asio::thread_pool(2);
    asio::post(*pool, [task = std::move(task)] {
        // Nothing may leave a pool thread: it would end the process.
        try {
            task();
        } catch (const std::exception& e) {
            core::ConsoleLog::LogError(std::string("A matchmaker task failed: ") + e.what());
        } catch (...) {
            core::ConsoleLog::LogError("A matchmaker task failed");
        }
    });
}

MatchmakerMessageStreamContext::MatchmakerMessageStreamContext(
    std::shared_ptr<MatchmakerMessageStream> stream)
    : Stream(std::move(stream)), Id(NewStreamId()) {}

struct MatchmakerMessageProcessor::Core : std::enable_shared_from_this<Core> {
    struct CallbackList {
        std::mutex lock;
        std::vector<std::shared_ptr<AnyCallback>> callbacks;
    };

    std::mutex callbacksLock;
    std::map<std::type_index, std::shared_ptr<CallbackList>> callbacks;
    std::mutex threadsLock;
    std::map<std::thread::id, std::thread> threads;
    std::vector<std::thread::id> finished;
    std::mutex streamsLock;
    std::map<std::int64_t, MatchmakerMessageStreamContext> streams;
    std::mutex closeLock;
    std::int64_t nextSubscription = 1;
    std::vector<std::pair<std::int64_t, CloseHandler>> onClose;

    // Lists are never removed from the map. A type whose last callback has been unregistered
    // therefore still has an empty list, and its messages are dropped quietly, while a type that
    // was never registered yields null when create is false.
    std::shared_ptr<CallbackList> ListOf(std::type_index type, bool create) {
        std::lock_guard lock(callbacksLock);
        auto it = callbacks.find(type);
        if (it != callbacks.end()) return it->second;
        if (!create) return nullptr;
        return callbacks.emplace(type, std::make_shared<CallbackList>()).first->second;
    }

    std::vector<Reply> Dispatch(const std::shared_ptr<MatchmakerMessage>& message, std::int64_t id) {
        // The lookup uses the object's exact dynamic type, so a callback registered for a base
        // class is not called for a derived message.
        auto list = ListOf(std::type_index(typeid(*message)), false);
        if (!list) throw NotSupportedException("Message type '" + message->Type + "' not supported");
        std::vector<std::shared_ptr<AnyCallback>> snapshot;
        {
            std::lock_guard lock(list->lock);
            // Callbacks run on this copy with no lock held, so they may register or unregister
            // callbacks themselves. One that is removed meanwhile can still be called for the
            // current message.
            snapshot = list->callbacks;
        }
        std::vector<Reply> replies;
        bool failed = false;
        for (const auto& callback : snapshot) {
            try {
                // A null reply means the callback has nothing to send back.
                if (auto reply = (*callback)(message, id)) replies.push_back(std::move(reply));
            } catch (const std::exception& e) {
                core::ConsoleLog::LogError(std::string("Matchmaker callback failed: ") + e.what());
                failed = true;
            } catch (...) {
                core::ConsoleLog::LogError("Matchmaker callback failed");
                failed = true;
            }
        }
        // A failure is fatal only if nobody answered. With three callbacks, one throwing and one
        // replying, the single reply is sent and the stream goes on; if the other two return null
        // instead, this throws and the reader ends the stream.
        if (failed && replies.empty())
            throw std::runtime_error("There was an error while processing message");
        return replies;
    }

    void ReadLoop(const MatchmakerMessageStreamContext& context) {
        const auto id = context.Id;
        core::ConsoleLog::Log("Stream " + std::to_string(id) + " registered");
        // The try encloses the whole loop, so a bad frame, an unsupported type or a failed
        // dispatch ends this stream, while other readers carry on.
        try {
            for (;;) {
                auto message = context.Stream->Read();
                if (!message) break;
                for (const auto& reply : Dispatch(message, id)) context.Stream->Write(*reply);
            }
        } catch (const std::exception& e) {
            core::ConsoleLog::LogError(std::string("FUUUUCK!: ") + e.what());
        } catch (...) {
            core::ConsoleLog::LogError("FUUUUCK!: an unknown error");
        }
        core::ConsoleLog::Log("Stream " + std::to_string(id) + " closed");
        std::vector<CloseHandler> handlers;
        {
            std::lock_guard lock(closeLock);
            // Copied under the lock, so a handler unsubscribed after this point is still told
            // about this stream.
            for (const auto& [_, handler] : onClose) handlers.push_back(handler);
        }
        context.Stream->Dispose();
        {
            std::lock_guard lock(streamsLock);
            // Erases nothing if the processor's Dispose has already emptied the map.
            streams.erase(id);
        }
        // Told only once the stream is gone, so a close handler never finds it still writable.
        PostToMatchmakerPool([handlers = std::move(handlers), id] {
            for (const auto& handler : handlers) handler(id);
        });
        std::lock_guard lock(threadsLock);
        // The reader's last locked step. From here on ReapFinished may join the thread, and that
        // join has only the thread's exit to wait for.
        finished.push_back(std::this_thread::get_id());
    }

    // Joins the readers that have ended, so that a long-lived server keeps no dead threads.
    void ReapFinished() {
        std::vector<std::thread> done;
        {
            std::lock_guard lock(threadsLock);
            for (auto tid : finished) {
                auto it = threads.find(tid);
                if (it != threads.end()) {
                    done.push_back(std::move(it->second));
                    threads.erase(it);
                }
            }
            finished.clear();
        }
        for (auto& t : done) t.join();
    }
};

MatchmakerMessageProcessor::MatchmakerMessageProcessor() : _core(std::make_shared<Core>()) {}

MatchmakerMessageProcessor::MatchmakerMessageProcessor(std::shared_ptr<MatchmakerMessageStream> stream)
    : MatchmakerMessageProcessor() {
    AddSource(std::move(stream));
}

MatchmakerMessageProcessor::~MatchmakerMessageProcessor() {
    // Inside a destructor this virtual call reaches this class's Dispose, not an override in a
    // derived class.
    Dispose();
}

std::int64_t MatchmakerMessageProcessor::AddSource(std::shared_ptr<MatchmakerMessageStream> stream) {
    _core->ReapFinished();
    MatchmakerMessageStreamContext context(std::move(stream));
    const std::int64_t id = context.Id;
    {
        // Registered before the reader runs, so that a sender right after AddSource finds it.
        std::lock_guard lock(_core->streamsLock);
        _core->streams.emplace(context.Id, context);
    }
    // Held across both the start of the thread and its entry in the map. A reader that ends at
    // once must wait for this lock to report itself finished, so ReapFinished can't meet its id
    // before the thread is stored.
    std::lock_guard lock(_core->threadsLock);
    // The lambda holds the Core itself rather than the processor, which keeps it valid for a
    // reader that Dispose has detached.
    std::thread reader([core = _core, context]() { core->ReadLoop(context); });
    const auto tid = reader.get_id();
    _core->threads.emplace(tid, std::move(reader));
    return id;
}

bool MatchmakerMessageProcessor::CanWrite() const {
    std::lock_guard lock(_core->streamsLock);
    return !_core->streams.empty();
}

bool MatchmakerMessageProcessor::IsOpen(std::int64_t id) const {
    return StreamOf(id) != nullptr;
}

MatchmakerMessageProcessor::Registration MatchmakerMessageProcessor::RegisterAny(
    std::type_index type, std::shared_ptr<AnyCallback> callback) {
    auto list = _core->ListOf(type, true);
    {
        std::lock_guard lock(list->lock);
        list->callbacks.push_back(callback);
    }
    // The registration refers to the list weakly, so it may outlive the processor; its cleanup
    // then does nothing.
    std::weak_ptr<Core::CallbackList> weak = list;
    return Registration(std::move(callback), [weak](std::shared_ptr<AnyCallback>& cb) {
        if (auto l = weak.lock()) {
            std::lock_guard lock(l->lock);
            // Compares pointers, not functions: registering the same function twice makes two
            // entries, and each registration removes its own.
            std::erase(l->callbacks, cb);
        }
    });
}

std::int32_t MatchmakerMessageProcessor::SendMessage(const MatchmakerMessage& message) {
    core::ConsoleLog::Log("Try Send message to MM: <b>" + message.Type + "</b>");
    std::int64_t id = 0;
    {
        std::lock_guard lock(_core->streamsLock);
        // Without a destination the target must be unambiguous: no stream, or two or more, gives 0
        // and sends nothing.
        if (_core->streams.size() != 1) return 0;
        // Only the id leaves this block. The overload called below locks streamsLock again, which
        // would deadlock if it were still held.
        id = _core->streams.begin()->first;
    }
    core::ConsoleLog::Log("Success!");
    return SendMessage(message, id);
}

// Returns 1 once the stream is found and handed the message. That is no proof of delivery, since
// the stream drops writes after it is closed or aborted.
std::int32_t MatchmakerMessageProcessor::SendMessage(const MatchmakerMessage& message, std::int64_t dest) {
    core::ConsoleLog::Log("Send message to MM: <b>" + message.Type +
                          "</b> with dest: " + std::to_string(dest));
    auto stream = StreamOf(dest);
    if (!stream) return 0;
    stream->Write(message);
    return 1;
}

std::int32_t MatchmakerMessageProcessor::SendMessage(const MatchmakerMessage& message,
                                                     const std::vector<std::int64_t>& dests) {
    std::int32_t sent = 0;
    // Ids that aren't open add 0, and duplicates are sent and counted again: {3, 3, 9} with 9
    // closed returns 2. The message is encoded anew for each open stream.
    for (auto id : dests) sent += SendMessage(message, id);
    return sent;
}

std::int32_t MatchmakerMessageProcessor::SendFrame(std::shared_ptr<const MatchmakerFrame> frame,
                                                   std::int64_t dest) {
    // The frame must not be null, as its type is read before the stream is looked up.
    core::ConsoleLog::Log("Send message to MM: <b>" + frame->Type() +
                          "</b> with dest: " + std::to_string(dest));
    auto stream = StreamOf(dest);
    if (!stream) return 0;
    stream->Write(std::move(frame));
    return 1;
}

std::int32_t MatchmakerMessageProcessor::SendRaw(std::span<const std::uint8_t> bytes, std::int64_t dest) {
    auto stream = StreamOf(dest);
    if (!stream) return 0;
    stream->WriteRaw(bytes);
    return 1;
}

// The returned pointer shares ownership, so the stream object stays valid for the caller even if
// its reader erases the entry right after the unlock.
std::shared_ptr<MatchmakerMessageStream> MatchmakerMessageProcessor::StreamOf(std::int64_t id) const {
    std::lock_guard lock(_core->streamsLock);
    auto it = _core->streams.find(id);
    return it == _core->streams.end() ? nullptr : it->second.Stream;
}

void MatchmakerMessageProcessor::Close(std::int64_t id) {
    // Closed outside the lock: closing waits for the stream's reader, which takes the lock to leave.
    if (auto stream = StreamOf(id)) stream->Close();
}

void MatchmakerMessageProcessor::Abort(std::int64_t id) {
    if (auto stream = StreamOf(id)) stream->Abort();
}

void MatchmakerMessageProcessor::Dispose() {
    std::vector<std::shared_ptr<MatchmakerMessageStream>> open;
    {
        std::lock_guard lock(_core->streamsLock);
        // Emptying the map first makes CanWrite false and lets senders find nothing while the
        // streams are being closed. A second Dispose finds empty maps and does nothing.
        for (auto& [_, context] : _core->streams) open.push_back(context.Stream);
        _core->streams.clear();
    }
    for (auto& stream : open) stream->Close();
    std::vector<std::thread> readers;
    {
        std::lock_guard lock(_core->threadsLock);
        // Threads are moved out so that they are joined without threadsLock, which a reader needs
        // for its last step; joining under it would deadlock.
        for (auto& [_, t] : _core->threads) readers.push_back(std::move(t));
        _core->threads.clear();
        _core->finished.clear();
    }
    for (auto& t : readers) {
        if (t.get_id() == std::this_thread::get_id()) {
            t.detach();  // called from a callback: the reader ends by itself once the callback returns
        } else {
            t.join();
        }
    }
}

std::int64_t MatchmakerMessageProcessor::SubscribeOnClose(CloseHandler handler) {
    std::lock_guard lock(_core->closeLock);
    // Subscription numbers count from 1 per processor and are unrelated to stream ids.
    const auto id = _core->nextSubscription++;
    _core->onClose.emplace_back(id, std::move(handler));
    return id;
}

void MatchmakerMessageProcessor::UnsubscribeOnClose(std::int64_t subscription) {
    std::lock_guard lock(_core->closeLock);
    std::erase_if(_core->onClose, [subscription](const auto& entry) { return entry.first == subscription; });
}

}  // namespace fox::matchnet::matchmaker
