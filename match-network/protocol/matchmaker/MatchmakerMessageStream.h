#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>

#include "match-network/protocol/matchmaker/MatchmakerClock.h"
#include "match-network/protocol/matchmaker/MatchmakerMessages.h"
#include "shared-logic/shared/BufferManager.h"

namespace fox::matchnet::matchmaker {

// A frame whose length prefix no buffer may hold.
class MatchmakerFrameException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Frames of one connected TCP socket: a 32-bit little-endian payload length, then the message's
// UTF-8 JSON. One reader and any number of writers at a time.
class MatchmakerMessageStream {
public:
    static constexpr std::int32_t MaxFrameSize = 1000000;
    std::chrono::milliseconds InactivityTimeout{std::chrono::seconds(300)};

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
    // Bytes as they stand, for peers that must misbehave; errors logged and dropped.
    void WriteRaw(std::span<const std::uint8_t> bytes);
    void Close();
    void Dispose();

    // True while a read waits for bytes (its inactivity time has started).
    bool Waiting() const { return _waiting.load(); }
    // The payload length of a frame's prefix; MatchmakerFrameException outside 1..MaxFrameSize.
    static std::int32_t CheckedFrameLength(std::span<const std::uint8_t, 4> prefix);

    const std::string& Remote() const { return _remote; }
    static shared::BufferManager<std::uint8_t>& Pool();

private:
    bool ReadBytes(std::uint8_t* array, std::size_t len);
    bool SendAll(const std::uint8_t* data, std::size_t len);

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
};

}  // namespace fox::matchnet::matchmaker
