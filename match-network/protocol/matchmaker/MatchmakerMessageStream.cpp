/*
 * Carries messages over a socket as frames: four length bytes, lowest first, then that many bytes
 * of JSON. Writers queue frames and send what the socket takes without blocking; the reading
 * thread sends the rest while it waits for input. The write lock guards the queue and its
 * counters, and a separate lock is held for as long as a read uses the socket. Overflow and Abort
 * only shut the connection down, while Dispose also closes the descriptor.
 */
#include "match-network/protocol/matchmaker/MatchmakerMessageStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "core/logging/ConsoleLog.h"
#include "match-network/protocol/matchmaker/MatchmakerMessageSerializer.h"

namespace fox::matchnet::matchmaker {

namespace {

// Taken once at construction, while the peer can still be asked, and kept for later log lines. A
// failed lookup gives a placeholder address; IPv6 addresses are bracketed to set the port apart.
std::string RemoteOf(int socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return "0.0.0.0:0";
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET6) {
        const auto* a = reinterpret_cast<const sockaddr_in6*>(&address);
        ::inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text);
        return "[" + std::string(text) + "]:" + std::to_string(ntohs(a->sin6_port));
    }
    const auto* a = reinterpret_cast<const sockaddr_in*>(&address);
    ::inet_ntop(AF_INET, &a->sin_addr, text, sizeof text);
    return std::string(text) + ":" + std::to_string(ntohs(a->sin_port));
}

void Debug(const std::string& line) {
    core::ConsoleLog::Log(line);
}

// Returns the pooled buffer however the frame ends.
struct PooledBuffer {
    explicit PooledBuffer(std::int64_t size) : data(MatchmakerMessageStream::Pool().AllocBuffer(size)) {}
    ~PooledBuffer() { MatchmakerMessageStream::Pool().FreeBuffer(std::move(data)); }
    std::vector<std::uint8_t> data;
};

}  // namespace

shared::BufferManager<std::uint8_t>& MatchmakerMessageStream::Pool() {
    static shared::BufferManager<std::uint8_t> pool(MaxFrameSize);
    return pool;
}

MatchmakerFrame::MatchmakerFrame(std::string type, std::size_t size)
    : type_(std::move(type)),
      buffer_(MatchmakerMessageStream::Pool().AllocBuffer(static_cast<std::int64_t>(size))),
      size_(size) {}

// Runs when the last holder lets go, so a frame queued on several streams returns its buffer after
// the last of them is done with it.
MatchmakerFrame::~MatchmakerFrame() {
    MatchmakerMessageStream::Pool().FreeBuffer(std::move(buffer_));
}

std::shared_ptr<const MatchmakerFrame> MatchmakerFrame::Of(const MatchmakerMessage& message) {
    const std::string text = message.ToJson();
    // The 4 extra bytes hold the length, which counts the JSON alone. A text of 300 bytes makes a
    // frame of 304 that starts with 44, 1, 0, 0, since 300 = 44 + 1 * 256.
    std::shared_ptr<MatchmakerFrame> frame(new MatchmakerFrame(message.Type, text.size() + 4));
    const auto size = static_cast<std::uint32_t>(text.size());
    for (int i = 0; i < 4; ++i)
        frame->buffer_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (8 * i));
    std::memcpy(frame->buffer_.data() + 4, text.data(), text.size());
    return frame;
}

// Adds no length prefix: the bytes go out exactly as given.
std::shared_ptr<const MatchmakerFrame> MatchmakerFrame::Raw(std::span<const std::uint8_t> bytes) {
    std::shared_ptr<MatchmakerFrame> frame(new MatchmakerFrame("raw bytes", bytes.size()));
    std::memcpy(frame->buffer_.data(), bytes.data(), bytes.size());
    return frame;
}

MatchmakerMessageStream::MatchmakerMessageStream(int socket, MatchmakerClock clock)
    : _clock(clock ? std::move(clock) : SteadyMatchmakerClock()),
      _socket(socket),
      _remote(RemoteOf(socket)) {}

MatchmakerMessageStream::~MatchmakerMessageStream() {
    Dispose();
}

std::int32_t MatchmakerMessageStream::CheckedFrameLength(std::span<const std::uint8_t, 4> prefix,
                                                         std::int32_t limit) {
    // The inverse of the prefix written by MatchmakerFrame::Of: 44, 1, 0, 0 gives 300. A prefix
    // with its top bit set turns negative, such as four bytes of 255 giving -1, and is refused
    // with zero.
    const auto length = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(prefix[0]) | static_cast<std::uint32_t>(prefix[1]) << 8 |
        static_cast<std::uint32_t>(prefix[2]) << 16 | static_cast<std::uint32_t>(prefix[3]) << 24);
    // Checked before any buffer is taken: a frame carries at least one byte of JSON, and the pool's own
    // limit names the size the prefix asked for.
    if (length <= 0)
        throw MatchmakerFrameException("Bad frame length " + std::to_string(length) +
                                       ": a frame carries 1 to " + std::to_string(limit) + " bytes");
    if (length > limit)
        throw MatchmakerFrameException("Allocation size " + std::to_string(length) +
                                       " exceeds the limit of " + std::to_string(limit));
    return length;
}

std::shared_ptr<MatchmakerMessage> MatchmakerMessageStream::Read() {
    // Held for the whole frame, so that two readers can't split one prefix and payload between
    // them.
    std::lock_guard lock(_readSync);
    std::int32_t length = 0;
    {
        PooledBuffer head(4);
        // Null stands for the end of the stream: closed by either side, idle too long or a socket
        // error. A frame cut off halfway ends the same way, while bad lengths and bad JSON throw.
        if (!ReadBytes(head.data.data(), 4)) return nullptr;
        length = CheckedFrameLength(std::span<const std::uint8_t, 4>(head.data.data(), 4),
                                    std::min(MaxReadFrameSize, MaxFrameSize));
    }
    PooledBuffer payload(length);
    if (!ReadBytes(payload.data.data(), static_cast<std::size_t>(length))) return nullptr;
    return MatchmakerMessageSerializer::Instance().Deserialize(
        std::span<const std::uint8_t>(payload.data.data(), static_cast<std::size_t>(length)));
}

void MatchmakerMessageStream::Write(const MatchmakerMessage& message) {
    core::ConsoleLog::Log("Write message: " + message.Type + " to stream");
    // The message is encoded before the write lock is taken, so other writers don't wait for it.
    Write(MatchmakerFrame::Of(message));
}

void MatchmakerMessageStream::WriteRaw(std::span<const std::uint8_t> bytes) {
    Write(MatchmakerFrame::Raw(bytes));
}

void MatchmakerMessageStream::Write(std::shared_ptr<const MatchmakerFrame> frame) {
    std::lock_guard lock(_writeSync);
    // Frames for a closed or aborted stream are dropped without an error to the caller.
    if (_disposing.load() || aborted_) {
        Debug("Connection " + _remote + " closed by us");
        return;
    }
    const std::size_t size = frame->Bytes().size();
    // The limit covers all unsent bytes plus the new frame, and reaching it exactly is allowed.
    // With a limit of 1000 and 900 queued, a frame of 100 fits and one of 101 closes the
    // connection.
    if (queued_ + size > MaxQueuedBytes) {
        // A peer that does not read may hold nothing up: not the writer, not the memory.
        core::ConsoleLog::LogWarning(_remote + " does not read: " + std::to_string(queued_ + size) +
                                     " bytes would wait to be sent. Connection closed.");
        outbox_.clear();
        queued_ = 0;
        sentOfFirst_ = 0;
        // Later writes are dropped and Dispose skips its flush. The shutdown makes the reader's
        // recv return 0, so the reader ends and disposes the stream; the descriptor stays open
        // until then.
        aborted_ = true;
        ::shutdown(_socket, SHUT_RDWR);
        pendingOutput_.store(false);
        return;
    }
    outbox_.push_back(std::move(frame));
    queued_ += size;
    Flush();
}

// The caller must hold _writeSync. Sends until the queue is empty or the socket takes no more.
void MatchmakerMessageStream::Flush() {
    while (!outbox_.empty()) {
        const auto bytes = outbox_.front()->Bytes().subspan(sentOfFirst_);
        // MSG_NOSIGNAL turns a write to a closed peer into EPIPE instead of a SIGPIPE that could
        // end the process.
        const ssize_t sent = ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) break;
            if (errno == ECONNRESET || errno == EPIPE) {
                Debug("Connection " + _remote + " reset by remote host");
            } else {
                Debug(std::string("Socket error: ") + std::strerror(errno));
            }
            outbox_.clear();
            queued_ = 0;
            sentOfFirst_ = 0;
            break;
        }
        // A send may take part of a frame. If 100 of 304 bytes go out, sentOfFirst_ is 100 and
        // queued_ falls to 204, and the next turn starts at byte 100.
        sentOfFirst_ += static_cast<std::size_t>(sent);
        queued_ -= static_cast<std::size_t>(sent);
        if (sentOfFirst_ == outbox_.front()->Bytes().size()) {
            outbox_.pop_front();
            sentOfFirst_ = 0;
        }
    }
    // Tells ReadBytes whether to watch for the socket becoming writable.
    pendingOutput_.store(!outbox_.empty());
}

std::size_t MatchmakerMessageStream::QueuedBytes() {
    std::lock_guard lock(_writeSync);
    return queued_;
}

// Returns true only with all len bytes read. Holding _sync throughout is what lets Dispose tell
// when the reader has left the socket.
bool MatchmakerMessageStream::ReadBytes(std::uint8_t* array, std::size_t len) {
    if (_disposing.load()) return false;
    std::lock_guard lock(_sync);
    auto lastRead = _clock();
    _waiting.store(true);
    struct Leave {
        std::atomic<bool>& waiting;
        ~Leave() { waiting.store(false); }
    } leave{_waiting};
    std::size_t read = 0;
    while (read < len) {
        if (_disposing.load()) return false;
        const auto idle = _clock() - lastRead;
        // Measures silence since the last bytes arrived or since this call began, not the time a
        // whole frame takes.
        if (idle >= InactivityTimeout) {
            const double seconds = std::chrono::duration<double>(idle).count();
            core::ConsoleLog::Log(_remote + " is inactive for " +
                                  (seconds == std::floor(seconds)
                                       ? std::to_string(static_cast<std::int64_t>(seconds))
                                       : std::to_string(seconds)) +
                                  " secs. Connection closed.");
            return false;
        }
        // What writers left unsent goes out as the socket takes it.
        const bool output = pendingOutput_.load();
        // POLLOUT is asked for only while output waits. A socket with room is always writable, so
        // poll would otherwise return at once and the loop would spin.
        pollfd waiting{_socket, static_cast<short>(POLLIN | (output ? POLLOUT : 0)), 0};
        // The short timeout brings the loop back to check for disposal, inactivity and output
        // queued by a writer meanwhile.
        const int ready = ::poll(&waiting, 1, 100);
        if (ready < 0) {
            if (errno == EINTR) continue;
            Debug(std::string("Socket error: ") + std::strerror(errno));
            return false;
        }
        if (ready == 0) continue;
        if (waiting.revents & POLLOUT) {
            std::lock_guard writing(_writeSync);
            Flush();
        }
        // Error flags go on to recv, which reports the actual cause; a socket that was merely
        // writable has nothing to read.
        if ((waiting.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) == 0) continue;
        const ssize_t got = ::recv(_socket, array + read, len - read, MSG_DONTWAIT);
        if (got == 0) {
            Debug("0 bytes read. Closing stream");
            return false;
        }
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
            if (errno == ECONNRESET) {
                Debug("Connection " + _remote + " reset by remote host");
            } else {
                Debug(std::string("Socket error: ") + std::strerror(errno));
            }
            return false;
        }
        read += static_cast<std::size_t>(got);
        lastRead = _clock();
    }
    return true;
}

void MatchmakerMessageStream::Close() {
    core::ConsoleLog::Log("Closing stream");
    Dispose();
}

void MatchmakerMessageStream::Abort() {
    std::lock_guard lock(_writeSync);
    // Checked under the write lock, so a repeated Abort, or one after Dispose, leaves the socket
    // alone.
    if (_disposing.load() || aborted_) return;
    aborted_ = true;
    outbox_.clear();
    queued_ = 0;
    sentOfFirst_ = 0;
    pendingOutput_.store(false);
    ::shutdown(_socket, SHUT_RDWR);
}

void MatchmakerMessageStream::Dispose() {
    // A second caller waits here until the first has finished, then returns at once.
    std::lock_guard once(disposeLock_);
    if (_disposed) return;
    _disposed = true;
    {
        // What the socket takes now still goes out ahead of the end (a kick before the close).
        std::lock_guard writing(_writeSync);
        if (!aborted_) Flush();
        // Set under the write lock, so a concurrent Write either comes before the flush or sees
        // the flag. The lock is released before the wait below, because a reader may need it to
        // flush on its way out.
        _disposing.store(true);
    }
    ::shutdown(_socket, SHUT_RDWR);
    // A waiting read notices within its 100 ms poll; the descriptor is closed only once it has left.
    const bool idle = _sync.try_lock_for(std::chrono::milliseconds(5000));
    // Keeps the descriptor from being closed during a send. Later writers see _disposing and never
    // touch the number, which the system may reuse.
    std::lock_guard writing(_writeSync);
    ::close(_socket);
    // Unlocked only if the timed wait obtained it, as releasing a mutex that isn't held is
    // undefined.
    if (idle) _sync.unlock();
}

}  // namespace fox::matchnet::matchmaker
