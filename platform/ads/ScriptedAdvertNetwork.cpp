/*
 * Plays adverts on a clock that only Advance moves. Show takes the next scripted outcome and marks
 * the advert as running; Advance adds up the time and, once the delay is reached, ends the advert,
 * posts the signed outcome and then tells the listener. Show and Advance share one running advert,
 * so a second can start only after the first has ended.
 */
#include "platform/ads/ScriptedAdvertNetwork.h"

#include <utility>

#include "runtime/DateTime.h"
#include "runtime/Guid.h"
#include "runtime/Hashes.h"
#include "runtime/Json.h"

namespace fox::platform::ads {

// A value outside the three enumerators reads as "Failed".
const char* NameOf(ShowResult result) {
    switch (result) {
        case ShowResult::Failed: return "Failed";
        case ShowResult::Skipped: return "Skipped";
        case ShowResult::Finished: return "Finished";
    }
    return "Failed";
}

ScriptedAdvertNetwork::ScriptedAdvertNetwork(Signer sign, Poster post, std::function<std::int64_t()> now)
    : sign_(std::move(sign)), post_(std::move(post)), now_(std::move(now)) {}

void ScriptedAdvertNetwork::Initialize(const std::string& gameId, bool,
                                       std::weak_ptr<IAdvertListener> listener) {
    gameId_ = gameId;
    listener_ = std::move(listener);
}

// The placement plays no part: readiness is one switch for them all, and it is off while an advert
// runs.
bool ScriptedAdvertNetwork::IsReady(const std::string&) const {
    return ready_ && !showing_;
}

void ScriptedAdvertNetwork::ScriptOutcome(ShowResult result, double delaySeconds) {
    scripted_.push_back({result, delaySeconds});
}

void ScriptedAdvertNetwork::Show(const std::string& placement) {
    const auto listener = listener_.lock();
    if (!ready_ || showing_) {
        // A refused Show leaves the script untouched, so the waiting outcome goes to the next
        // advert that does start.
        if (listener) listener->OnAdError("advert not ready: " + placement);
        return;
    }
    current_ = Outcome{};
    if (!scripted_.empty()) {
        current_ = scripted_.front();
        scripted_.pop_front();
    }
    // The running state is complete before OnAdStarted, so a listener that calls Show from there
    // gets the error instead of replacing this advert.
    showing_ = true;
    placement_ = placement;
    elapsed_ = 0;
    ++shown_;
    if (listener) listener->OnAdStarted(placement);
}

std::string ScriptedAdvertNetwork::OutcomeBody(const std::string& userId, const std::string& placement,
                                               ShowResult result) const {
    if (!sign_) return {};
    nlohmann::ordered_json token;
    token["playerId"] = userId;
    token["placement"] = placement;
    token["outcome"] = NameOf(result);
    token["tokenId"] = rt::Guid::NewGuid().ToString();
    token["time"] = now_ ? now_() : rt::DateTime::UtcNow().Ticks();
    // The same string is signed and embedded, so a signature has to be checked against the "token"
    // text as received, not against a re-serialised copy.
    const std::string text = token.dump();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    nlohmann::ordered_json body;
    body["token"] = text;
    body["signature"] = rt::Base64Encode(std::span<const std::uint8_t>(sign_({bytes, text.size()})));
    return body.dump();
}

void ScriptedAdvertNetwork::Advance(double seconds) {
    if (!showing_) return;
    elapsed_ += seconds;
    // With a delay of 2, steps of 1.5 and 0.5 end the advert on the second; a delay of 0 ends it
    // on the first Advance, even one of 0 seconds.
    if (elapsed_ < current_.delay) return;
    showing_ = false;
    // Cleared before the callback: the listener may show the next advert from it.
    const std::string placement = std::move(placement_);
    // The back-end hears of the outcome before the client does, so the client's claim finds it.
    lastPosted_ = post_ ? OutcomeBody(userId_, placement, current_.result) : std::string();
    if (!lastPosted_.empty()) post_(lastPosted_);
    if (const auto listener = listener_.lock()) listener->OnAdFinished(placement, current_.result);
}

}  // namespace fox::platform::ads

FOX_TYPE(fox::platform::ads::ScriptedAdvertNetwork)
