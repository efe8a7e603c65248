/*
 * Seals a request body into a signed envelope, posts it and returns a call that the sender polls.
 * The link keeps weak references only, so a call lives as long as its sender holds it. The mutex
 * guards that list and nothing else.
 */
#include "peers/link/PeerLinkClient.h"

#include <algorithm>
#include <utility>

#include "peers/link/PeerEnvelope.h"
#include "runtime/DateTime.h"
#include "runtime/TimeSpan.h"

namespace fox::peers::link {

bool PeerLinkClient::Call::Done() const {
    return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

PeerLinkClient::PeerLinkClient(std::string baseUrl, PeerSigningKey key, std::chrono::milliseconds deadline,
                               std::function<std::int64_t()> nowTicks)
    : baseUrl_(std::move(baseUrl)), key_(std::move(key)), deadline_(deadline), now_(std::move(nowTicks)) {
    if (!now_) now_ = [] { return rt::DateTime::UtcNow().Ticks(); };
    while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
}

PeerLinkClient::~PeerLinkClient() = default;

std::int64_t PeerLinkClient::NowTicks() const {
    return now_();
}

std::shared_ptr<PeerLinkClient::Call> PeerLinkClient::Send(const std::string& route, rt::Bytes body) {
    // With 10,000 ticks to a millisecond, the default 2000 ms puts the expiry 20,000,000 ticks
    // ahead. The deadline has to stay within PeerLinkRoutes::kMaxLifetimeTicks (60 s), the longest
    // validity the receiving end accepts.
    const std::int64_t expires =
        NowTicks() + static_cast<std::int64_t>(deadline_.count()) * rt::TimeSpan::TicksPerMillisecond;
    const rt::Bytes sealed = PeerEnvelope::Seal(key_, route, expires, std::move(body));
    auto call = std::make_shared<Call>(http_.Post(baseUrl_ + "/" + route, "application/octet-stream",
                                                  std::string(sealed.begin(), sealed.end()), deadline_));
    std::lock_guard lock(mutex_);
    // Each send clears out calls that are done or dropped by their sender, which keeps the list
    // from growing without end.
    std::erase_if(calls_, [](const std::weak_ptr<Call>& c) {
        auto held = c.lock();
        return !held || held->Done();
    });
    calls_.push_back(call);
    return call;
}

bool PeerLinkClient::WaitForCalls(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    // The futures are copied under the lock and waited on outside it, so Send is not held up
    // meanwhile.
    std::vector<std::shared_future<http::HttpClientResult>> pending;
    {
        std::lock_guard lock(mutex_);
        for (const auto& c : calls_)
            if (auto held = c.lock()) pending.push_back(held->result_);
    }
    // All waits share one end time, so together they take no longer than the limit; with no calls
    // the result is true.
    return std::all_of(pending.begin(), pending.end(), [&](const auto& result) {
        return result.wait_until(until) == std::future_status::ready;
    });
}

}  // namespace fox::peers::link
