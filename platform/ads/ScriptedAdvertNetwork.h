#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/ads/IAdvertNetwork.h"
#include "runtime/Nullable.h"

namespace fox::platform::ads {

// The advert network of this system: ready or not as set, and each shown advert ends with the next
// scripted outcome (Finished when none is scripted) once its delay has passed on the clock the host
// steps with Advance, never within Show itself (a real network reports later too, and the client
// relies on it: it selects what the advert is for after asking for it). One advert shows at a time;
// a Show while one runs is an error to the listener.
//
// As a rewarded network's server callback does, each advert's outcome is told to the game's
// back-end before the client hears it: a JSON body {"token", "signature"}, "token" the JSON text of
// playerId (the user id set), placement, outcome ("Failed", "Skipped", "Finished"), tokenId (new
// for each advert) and time (UTC ticks), "signature" Base64 of what the host's signer makes of the
// token's bytes (the private half of the run's advert key: only this object holds it). Without a
// signer or a poster nothing is told.
class ScriptedAdvertNetwork final : public rt::Object, public IAdvertNetwork {
    FOX_CLASS(ScriptedAdvertNetwork, "Platform.ScriptedAdvertNetwork", rt::Object, IAdvertNetwork)
public:
    using Signer = std::function<rt::Bytes(std::span<const std::uint8_t> message)>;
    using Poster = std::function<void(const std::string& body)>;
    // "AdCompletion": the back-end's route the outcomes are posted to.
    static constexpr const char* kRoute = "AdCompletion";

    ScriptedAdvertNetwork() = default;
    // `now`: UTC ticks of the network's own clock (the system's when unset).
    ScriptedAdvertNetwork(Signer sign, Poster post, std::function<std::int64_t()> now = nullptr);

    void Initialize(const std::string& gameId, bool testMode,
                    std::weak_ptr<IAdvertListener> listener) override;
    void SetUserId(const std::string& userId) override { userId_ = userId; }
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement) override;

    void SetReady(bool ready) { ready_ = ready; }
    // The outcome of a later advert, `delaySeconds` after it starts.
    void ScriptOutcome(ShowResult result, double delaySeconds = 0);
    // Steps the clock; an advert whose delay has passed reports its outcome.
    void Advance(double seconds);

    const std::string& GameId() const { return gameId_; }
    const std::string& UserId() const { return userId_; }
    int Shown() const { return shown_; }
    bool Showing() const { return showing_; }
    // The body told for the last advert that ended (empty before any, or when nothing is told).
    const std::string& LastPosted() const { return lastPosted_; }
    // The body that tells `result` of an advert of `placement` for `userId`, signed as this network
    // signs (tests make forged and foreign ones with it).
    std::string OutcomeBody(const std::string& userId, const std::string& placement, ShowResult result) const;

private:
    struct Outcome {
        ShowResult result = ShowResult::Finished;
        double delay = 0;
    };
    Signer sign_;
    Poster post_;
    std::function<std::int64_t()> now_;
    std::weak_ptr<IAdvertListener> listener_;
    std::string gameId_;
    std::string userId_;
    bool ready_ = true;
    std::deque<Outcome> scripted_;
    bool showing_ = false;
    std::string placement_;
    Outcome current_;
    double elapsed_ = 0;
    int shown_ = 0;
    std::string lastPosted_;
};

}  // namespace fox::platform::ads
