#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "runtime/Event.h"

namespace fox::engine {

class Engine;
class WebRequest;

// The web requests of one engine, on libcurl's multi interface: transfers move along in `Poll`,
// which the engine runs at the start of every frame and which never waits. Main thread only.
class WebRequests {
public:
    struct Settings {
        // A reply body longer than this fails the request (also when announced by Content-Length).
        std::size_t maxReplyBytes = 16u * 1024u * 1024u;
        // The connect phase's own limit; 0 leaves libcurl's default.
        long connectTimeoutMs = 10'000;
    };

    explicit WebRequests(Engine& engine);
    WebRequests(Engine& engine, Settings settings);
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    const Settings& settings() const { return settings_; }
    void set_settings(Settings settings) { settings_ = settings; }

    // Starts the transfer. A request already sent is left alone.
    void Start(const std::shared_ptr<WebRequest>& request);
    void Abort(WebRequest& request);
    // Moves every transfer along without waiting and finishes those that ended; returns how many.
    std::size_t Poll();
    // Waits up to `timeoutMs` for socket activity of a transfer in flight (for idle loops and
    // tests, never inside a frame). Returns at once when nothing is in flight.
    void Wait(int timeoutMs);
    // Between the frames of a real-time loop: spends up to `seconds` on the sockets of the
    // transfers in flight, moving them along as they become ready, and returns as soon as one has
    // finished (true), so that the next frame sees it; sleeps when nothing is in flight.
    bool WaitForFinished(double seconds);
    std::size_t inFlight() const { return active_.size(); }
    // The request's own reply limit, else the settings'.
    std::size_t ReplyLimit(const WebRequest& request) const;

private:
    void Finish(WebRequest& request, int curl_code);
    void Detach(WebRequest& request);

    Engine& engine_;
    Settings settings_;
    void* multi_ = nullptr;  // CURLM*
    std::vector<std::shared_ptr<WebRequest>> active_;
    rt::Subscription hook_{};
};

}  // namespace fox::engine
