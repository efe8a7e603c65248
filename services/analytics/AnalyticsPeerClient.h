#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsCallSink.h"

namespace fox::engine {
class Engine;
class WebRequest;
}  // namespace fox::engine

namespace fox::services::analytics {

// The three analytics SDKs as calls posted to the loopback analytics peer (POST <url>/calls, a JSON
// batch): queued, at most one post in flight, sent from the engine's frame and never waited for. At
// most kMaxWaiting calls wait (the oldest go first, with a warning); a failed post is sent again after
// a pause that doubles up to 30 s of real time. The set-up calls that carry a service's key stay here.
class AnalyticsPeerClient final : public platform::analytics::AnalyticsCallSink,
                                  public std::enable_shared_from_this<AnalyticsPeerClient> {
    FOX_CLASS(AnalyticsPeerClient, "Services.Analytics.AnalyticsPeerClient",
              platform::analytics::AnalyticsCallSink)
public:
    static constexpr std::size_t kMaxWaiting = 10'000;
    static constexpr std::size_t kMaxBatch = 500;

    // Posts to `baseUrl` from the frames of `engine`, once Attach has run.
    explicit AnalyticsPeerClient(std::string baseUrl);
    ~AnalyticsPeerClient() override;
    void Attach(engine::Engine& engine);
    // One step of the sender: a finished post's outcome, then the next post when one is due.
    void Frame();
    // Sends no more (before its engine goes): the post in flight is abandoned, its calls wait again.
    void Stop();

    // Calls the peer has taken.
    std::uint64_t delivered() const { return delivered_; }
    // Calls not yet taken, the post in flight included.
    std::size_t waiting() const { return queue_.size() + inFlight_.size(); }
    std::uint64_t dropped() const { return dropped_; }

protected:
    void Record(platform::analytics::AnalyticsCall call) override;

private:
    void Trim();

    std::string url_;
    std::deque<platform::analytics::AnalyticsCall> queue_;
    std::vector<platform::analytics::AnalyticsCall> inFlight_;
    std::shared_ptr<engine::WebRequest> request_;
    std::uint64_t delivered_ = 0;
    std::uint64_t dropped_ = 0;
    bool warned_ = false;
    bool stopped_ = false;
    int failures_ = 0;
    double retryAt_ = 0;
};

}  // namespace fox::services::analytics
