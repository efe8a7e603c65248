#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "match-network/protocol/matchmaker/MatchmakerClock.h"
#include "match-network/protocol/matchmaker/MatchmakerMessages.h"
#include "shared-logic/shared/BufferManager.h"

namespace fox::matchnet::matchmaker {

// A frame whose length prefix no buffer may hold.
class MatchmakerFrameException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One message as the bytes of its frame, encoded once for any number of streams. Its buffer comes
// from the streams' pool and goes back to it with the frame.
class MatchmakerFrame {
public:
    // The frame of `message`; one above the frame limit is raised as the pool's error.
    static std::shared_ptr<const MatchmakerFrame> Of(const MatchmakerMessage& message);
    // Bytes as they stand, for peers that must misbehave.
    static std::shared_ptr<const MatchmakerFrame> Raw(std::span<const std::uint8_t> bytes);
    ~MatchmakerFrame();
    MatchmakerFrame(const MatchmakerFrame&) = delete;
    MatchmakerFrame& operator=(const MatchmakerFrame&) = delete;

    const std::string& Type() const { return type_; }
    std::span<const std::uint8_t> Bytes() const { return {buffer_.data(), size_}; }

private:
    MatchmakerFrame(std::string type, std::size_t size);
    std::string type_;
    std::vector<std::uint8_t> buffer_;
    std::size_t size_;
};

// Frames of one connected TCP socket: a 32-bit little-endian payload length, then the message's
// UTF-8 JSON. One reader and any number of writers at a time. Writing never blocks: what the socket
// does not take at once waits in the stream and goes out while the reader waits for bytes; a peer
// that leaves more than MaxQueuedBytes unread is dropped.
class MatchmakerMessageStream {
public:
    static constexpr std::int32_t MaxFrameSize = 1000000;
    std::chrono::milliseconds InactivityTimeout{std::chrono::seconds(300)};
    // The largest payload this end reads (a server sets it to what its clients may send).
    std::int32_t MaxReadFrameSize = MaxFrameSize;
    // Bytes written and not yet taken by the socket; past it the connection is closed.
    std::size_t MaxQueuedBytes = 2 * (static_cast<std::size_t>(MaxFrameSize) + 4);

    // Takes ownership of a connected socket's descriptor.
    explicit MatchmakerMessageStream(int socket, MatchmakerClock clock = SteadyMatchmakerClock());
    ~MatchmakerMessageStream();
    MatchmakerMessageStream(const MatchmakerMessageStream&) = delete;
    MatchmakerMessageStream& operator=(const MatchmakerMessageStream&) = delete;

    // The next message, or null when the connection ended, went silent or was disposed. Decoding
    // errors and frame lengths outside 1..MaxFrameSize are raised.
    std::shared_ptr<MatchmakerMessage> Read();
    // Send errors are logged and dropped; a frame above MaxFrameSize is raised.
    void Write(const MatchmakerMessage& message);
    // Queues an encoded frame; errors logged and dropped.
    void Write(std::shared_ptr<const MatchmakerFrame> frame);
    // Bytes as they stand, for peers that must misbehave; errors logged and dropped.
    void WriteRaw(std::span<const std::uint8_t> bytes);
    void Close();
    void Dispose();
    // Ends the connection without waiting: the reader sees its end and closes the stream.
    void Abort();

    // True while a read waits for bytes (its inactivity time has started).
    bool Waiting() const { return _waiting.load(); }
    // Bytes written and not yet taken by the socket.
    std::size_t QueuedBytes();
    // The payload length of a frame's prefix; MatchmakerFrameException outside 1..limit.
    static std::int32_t CheckedFrameLength(std::span<const std::uint8_t, 4> prefix,
                                           std::int32_t limit = MaxFrameSize);

    const std::string& Remote() const { return _remote; }
    static shared::BufferManager<std::uint8_t>& Pool();

private:
    bool ReadBytes(std::uint8_t* array, std::size_t len);
    // Sends what the socket takes now; the caller holds _writeSync.
    void Flush();

    MatchmakerClock _clock;
    int _socket;
    std::string _remote;
    std::mutex _readSync;
    std::mutex _writeSync;
    std::timed_mutex _sync;
    std::atomic<bool> _disposing{false};
    std::atomic<bool> _waiting{false};
    std::mutex disposeLock_;
    bool _disposed = false;
    // Under _writeSync: the frames not yet sent whole, the bytes of the first already sent.
    std::deque<std::shared_ptr<const MatchmakerFrame>> outbox_;
    std::size_t sentOfFirst_ = 0;
    std::size_t queued_ = 0;
    bool aborted_ = false;
    std::atomic<bool> pendingOutput_{false};
};

}  // namespace fox::matchnet::matchmaker
