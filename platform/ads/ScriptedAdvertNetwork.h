#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/ads/IAdvertNetwork.h"

namespace fox::platform::ads {

// The advert network of this system: ready or not as set, and each shown advert ends with the next
// scripted outcome (Finished when none is scripted) once its delay has passed on the clock the host
// steps with Advance. One advert shows at a time; a Show while one runs is an error to the listener.
class ScriptedAdvertNetwork final : public IAdvertNetwork {
public:
    void Initialize(const std::string& gameId, bool testMode,
                    std::weak_ptr<IAdvertListener> listener) override;
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement) override;

    void SetReady(bool ready) { ready_ = ready; }
    // The outcome of a later advert, `delaySeconds` after it starts.
    void ScriptOutcome(ShowResult result, double delaySeconds = 0);
    // Steps the clock; an advert whose delay has passed reports its outcome.
    void Advance(double seconds);

    const std::string& GameId() const { return gameId_; }
    int Shown() const { return shown_; }
    bool Showing() const { return showing_; }

private:
    struct Outcome {
        ShowResult result = ShowResult::Finished;
        double delay = 0;
    };
    std::weak_ptr<IAdvertListener> listener_;
    std::string gameId_;
    bool ready_ = true;
    std::deque<Outcome> scripted_;
    bool showing_ = false;
    std::string placement_;
    Outcome current_;
    double elapsed_ = 0;
    int shown_ = 0;
};

}  // namespace fox::platform::ads
