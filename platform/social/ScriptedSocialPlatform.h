/*
 * Stands in for a real social platform by following public fields that the host sets before each
 * call, while counters record how often it was activated, signed in and signed out. Authenticate
 * either reports its outcome at once or parks the callback until Answer delivers it; both paths
 * end in Finish.
 */
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/social/ISocialPlatform.h"

namespace fox::platform {

// A social platform that does what its host scripts: sign-in succeeds, is cancelled or stays
// pending until `Answer`; the user id may arrive later than the outcome.
class ScriptedSocialPlatform : public rt::Object, public ISocialPlatform {
    FOX_CLASS(ScriptedSocialPlatform, "Platform.ScriptedSocialPlatform", rt::Object, ISocialPlatform)
public:
    enum class Outcome { Authenticated, Cancelled, Pending };

    Outcome outcome = Outcome::Authenticated;
    std::string userId = "player-1";
    std::string userName = "Player One";
    bool nameFails = false;
    bool activateThrows = false;

    int activations = 0;
    int authentications = 0;
    int signOuts = 0;

    void Activate() override {
        ++activations;
        // The call is counted before the throw, so failed activations show in the counter too.
        if (activateThrows) throw std::runtime_error("platform unavailable");
    }
    void Authenticate(std::function<void(bool)> onAuth) override {
        ++authentications;
        if (outcome == Outcome::Pending) {
            _pending = std::move(onAuth);
            return;
        }
        Finish(outcome == Outcome::Authenticated, onAuth);
    }
    // Reports the outcome of a pending sign-in.
    void Answer(bool success) {
        auto handler = std::move(_pending);
        // The stored handler is cleared before it runs, so a handler that starts another pending
        // sign-in keeps its new callback, and a second Answer does nothing.
        _pending = nullptr;
        if (handler) Finish(success, handler);
    }
    bool IsAuthenticated() const override { return authenticated_; }
    std::string LocalUserId() const override { return authenticated_ ? userId : std::string(); }
    std::string LocalUserName() const override {
        if (nameFails) throw std::runtime_error("no user name");
        return userName;
    }
    void SignOut() override {
        ++signOuts;
        authenticated_ = false;
    }

private:
    void Finish(bool success, const std::function<void(bool)>& onAuth) {
        // The state is set first so that the callback already sees the new result from
        // IsAuthenticated and LocalUserId.
        authenticated_ = success;
        onAuth(success);
    }

    bool authenticated_ = false;
    std::function<void(bool)> _pending;
};

}  // namespace fox::platform
