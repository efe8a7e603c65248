#include "platform/ads/ScriptedAdvertNetwork.h"

#include <utility>

namespace fox::platform::ads {

const char* NameOf(ShowResult result) {
    switch (result) {
        case ShowResult::Failed: return "Failed";
        case ShowResult::Skipped: return "Skipped";
        case ShowResult::Finished: return "Finished";
    }
    return "Failed";
}

void ScriptedAdvertNetwork::Initialize(const std::string& gameId, bool,
                                       std::weak_ptr<IAdvertListener> listener) {
    gameId_ = gameId;
    listener_ = std::move(listener);
}

bool ScriptedAdvertNetwork::IsReady(const std::string&) const {
    return ready_ && !showing_;
}

void ScriptedAdvertNetwork::ScriptOutcome(ShowResult result, double delaySeconds) {
    scripted_.push_back({result, delaySeconds});
}

void ScriptedAdvertNetwork::Show(const std::string& placement) {
    const auto listener = listener_.lock();
    if (!ready_ || showing_) {
        if (listener) listener->OnAdError("advert not ready: " + placement);
        return;
    }
    current_ = Outcome{};
    if (!scripted_.empty()) {
        current_ = scripted_.front();
        scripted_.pop_front();
    }
    showing_ = true;
    placement_ = placement;
    elapsed_ = 0;
    ++shown_;
    if (listener) listener->OnAdStarted(placement);
    Advance(0);
}

void ScriptedAdvertNetwork::Advance(double seconds) {
    if (!showing_) return;
    elapsed_ += seconds;
    if (elapsed_ < current_.delay) return;
    showing_ = false;
    // Cleared before the callback: the listener may show the next advert from it.
    const std::string placement = std::move(placement_);
    if (const auto listener = listener_.lock()) listener->OnAdFinished(placement, current_.result);
}

}  // namespace fox::platform::ads
