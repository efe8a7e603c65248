#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace fox::peers {

// A stand-in for a Graphite server, for tests: it listens on 127.0.0.1 and keeps the plaintext lines
// ("counter value ts") its clients send, in arrival order. It may start late, on a port chosen
// before, stop and start again, and drop its connections, as a real server going away does.
class GraphiteListener {
public:
    struct Options {
        std::size_t maxLineBytes = 4096;  // a longer line closes its connection
        std::size_t maxLines = 1000000;   // the oldest lines go first
        std::size_t maxConnections = 16;  // beyond them a new connection is closed at once
    };

    GraphiteListener();
    explicit GraphiteListener(Options options);
    ~GraphiteListener();
    GraphiteListener(const GraphiteListener&) = delete;
    GraphiteListener& operator=(const GraphiteListener&) = delete;

    // Binds 127.0.0.1:port (0: an ephemeral port) for this listener alone and serves on a thread of its
    // own; returns the port. Throws when it cannot bind. Nothing when it already listens.
    int Start(int port = 0);
    // Closes the port and every connection; the lines kept stay.
    void Stop();
    // Closes every connection but keeps listening.
    void DropConnections();
    bool listening() const;

    std::vector<std::string> Lines() const;
    // Waits until `count` lines have arrived in all, at most `timeout`; whether they have.
    bool WaitForLines(std::size_t count, std::chrono::milliseconds timeout) const;
    // Waits until a line equal to `line` has arrived, at most `timeout`; whether it has.
    bool WaitForLine(const std::string& line, std::chrono::milliseconds timeout) const;
    // Connections accepted since construction.
    std::size_t accepted() const;

private:
    struct Run;
    void Keep(std::string line);
    void CountAccepted();

    Options options_;
    mutable std::mutex mutex_;  // lines and counts
    mutable std::condition_variable arrived_;
    std::deque<std::string> lines_;
    std::size_t received_ = 0;
    std::size_t accepted_ = 0;
    mutable std::mutex runMutex_;  // Start, Stop, DropConnections
    std::unique_ptr<Run> run_;
};

}  // namespace fox::peers
