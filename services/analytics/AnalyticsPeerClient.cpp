/*
 * Moves recorded calls from a queue into one batch at a time and posts it, driven by the engine's
 * Update hook. Record appends, Frame settles a finished post and starts the next, and Stop ends
 * the sending. The calls of a post stay in inFlight_ until its outcome is known, so a failed batch
 * can return to the front of queue_ in its old order.
 */
#include "services/analytics/AnalyticsPeerClient.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/web/WebRequest.h"

namespace fox::services::analytics {

AnalyticsPeerClient::AnalyticsPeerClient(std::string baseUrl) : url_(std::move(baseUrl) + "/calls") {}

AnalyticsPeerClient::~AnalyticsPeerClient() = default;

void AnalyticsPeerClient::Stop() {
    // The flag keeps Frame from posting again, since the loop hook itself stays registered.
    stopped_ = true;
    if (request_) request_->Abort();
    request_.reset();
    queue_.insert(queue_.begin(), std::make_move_iterator(inFlight_.begin()),
                  std::make_move_iterator(inFlight_.end()));
    inFlight_.clear();
}

void AnalyticsPeerClient::Attach(engine::Engine& engine) {
    // The hook lives as long as the engine and does nothing once this client is gone.
    engine.AddLoopHook(engine::PlayerLoopPoint::Update, [weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->Frame();
    });
}

void AnalyticsPeerClient::Record(platform::analytics::AnalyticsCall call) {
    if (IsKeyed(call.Kind)) return;
    queue_.push_back(std::move(call));
    Trim();
}

void AnalyticsPeerClient::Trim() {
    // The batch in flight counts towards the limit but only queue_ is cut: with 500 calls in
    // flight, 9,500 may queue.
    while (waiting() > kMaxWaiting && !queue_.empty()) {
        queue_.pop_front();
        ++dropped_;
        if (!warned_) {
            core::ConsoleLog::LogWarning("analytics: more than 10000 calls waiting, the oldest are dropped");
            warned_ = true;
        }
    }
    // One warning per overflow: it is armed again only once fewer than 5,000 calls wait.
    if (waiting() < kMaxWaiting / 2) warned_ = false;
}

void AnalyticsPeerClient::Frame() {
    if (stopped_) return;
    if (request_) {
        if (!request_->isDone()) return;
        const long status = request_->responseCode();
        const bool ok = !request_->hasError() && status >= 200 && status < 300;
        request_.reset();
        if (ok) {
            delivered_ += inFlight_.size();
            failures_ = 0;
        } else {
            // Back to the front, in order, for the next attempt.
            queue_.insert(queue_.begin(), std::make_move_iterator(inFlight_.begin()),
                          std::make_move_iterator(inFlight_.end()));
            // The pauses run 1, 2, 4, 8 and 16 s, then 30 s: at the cap of 6 failures, 0.5 * 64
            // gives 32, cut to 30.
            failures_ = std::min(failures_ + 1, 6);
            retryAt_ = engine::Time::realtimeSinceStartupAsDouble() + std::min(30.0, 0.5 * (1 << failures_));
        }
        // Cleared before Trim, since waiting() would otherwise count a returned batch twice and
        // calls would be dropped too early.
        inFlight_.clear();
        Trim();
    }
    if (queue_.empty() || engine::Time::realtimeSinceStartupAsDouble() < retryAt_) return;
    const std::size_t count = std::min(queue_.size(), kMaxBatch);
    inFlight_.assign(std::make_move_iterator(queue_.begin()),
                     std::make_move_iterator(queue_.begin() + static_cast<std::ptrdiff_t>(count)));
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));
    const std::string body = platform::analytics::EncodeCalls(inFlight_);
    request_ = engine::WebRequest::Post(url_, std::vector<std::uint8_t>(body.begin(), body.end()));
    request_->Send();
}

}  // namespace fox::services::analytics

FOX_TYPE(fox::services::analytics::AnalyticsPeerClient)
