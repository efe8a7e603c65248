#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "match-network/protocol/matchmaker/MatchmakerMessageStream.h"
#include "shared-logic/shared/ObjectScopeGuard.h"

namespace fox::matchnet::matchmaker {

class NotSupportedException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An open stream and its process-wide id (the first stream of the process is 1).
struct MatchmakerMessageStreamContext {
    explicit MatchmakerMessageStreamContext(std::shared_ptr<MatchmakerMessageStream> stream);
    std::shared_ptr<MatchmakerMessageStream> Stream;
    std::int64_t Id;
    friend bool operator==(const MatchmakerMessageStreamContext& a, const MatchmakerMessageStreamContext& b) {
        return a.Id == b.Id;
    }
};

// Runs the callbacks on a small shared pool of threads, off every reader thread. A task that throws
// is logged; the pool and the process go on.
void PostToMatchmakerPool(std::function<void()> task);

// Owns open message streams, one reader thread each; hands every message to the callbacks of its
// exact type and writes their replies back to the same stream.
class MatchmakerMessageProcessor {
public:
    using Reply = std::shared_ptr<MatchmakerMessage>;
    using AnyCallback = std::function<Reply(const std::shared_ptr<MatchmakerMessage>&, std::int64_t)>;
    using Registration = shared::ObjectScopeGuard<std::shared_ptr<AnyCallback>>;
    using CloseHandler = std::function<void(std::int64_t)>;

    MatchmakerMessageProcessor();
    explicit MatchmakerMessageProcessor(std::shared_ptr<MatchmakerMessageStream> stream);
    virtual ~MatchmakerMessageProcessor();
    MatchmakerMessageProcessor(const MatchmakerMessageProcessor&) = delete;
    MatchmakerMessageProcessor& operator=(const MatchmakerMessageProcessor&) = delete;

    // Returns the stream's id.
    std::int64_t AddSource(std::shared_ptr<MatchmakerMessageStream> stream);
    bool CanWrite() const;
    // Whether the stream's reader still runs.
    bool IsOpen(std::int64_t id) const;

    template <class T>
    Registration RegisterCallback(std::function<Reply(const T&, std::int64_t)> callback) {
        auto any = std::make_shared<AnyCallback>(
            [callback = std::move(callback)](const std::shared_ptr<MatchmakerMessage>& m, std::int64_t id) {
                return callback(static_cast<const T&>(*m), id);
            });
        return RegisterAny(std::type_index(typeid(T)), std::move(any));
    }

    std::int32_t SendMessage(const MatchmakerMessage& message);
    std::int32_t SendMessage(const MatchmakerMessage& message, std::int64_t dest);
    std::int32_t SendMessage(const MatchmakerMessage& message, const std::vector<std::int64_t>& dests);
    // A frame encoded once, for any number of streams.
    std::int32_t SendFrame(std::shared_ptr<const MatchmakerFrame> frame, std::int64_t dest);
    // Raw bytes to one stream, for peers that must misbehave.
    std::int32_t SendRaw(std::span<const std::uint8_t> bytes, std::int64_t dest);
    void Close(std::int64_t id);
    // Ends a stream's connection without waiting for its reader, which then closes it.
    void Abort(std::int64_t id);
    virtual void Dispose();

    // Handlers run on the shared pool, never on a reader thread. The id serves to unsubscribe.
    std::int64_t SubscribeOnClose(CloseHandler handler);
    void UnsubscribeOnClose(std::int64_t subscription);

    struct Core;

protected:
    std::shared_ptr<Core> _core;

private:
    Registration RegisterAny(std::type_index type, std::shared_ptr<AnyCallback> callback);
    std::shared_ptr<MatchmakerMessageStream> StreamOf(std::int64_t id) const;
};

}  // namespace fox::matchnet::matchmaker
