/*
 * Answers from the verifier's status: HasInternet reads it directly, while WaitInternet waits on
 * an event that follows the status at each Update, so waiters may see a change slightly later.
 */
#pragma once

#include "backend/network/IInternetReachability.h"
#include "backend/network/InternetReachabilityVerifier.h"
#include "backend/network/ManualResetEvent.h"

namespace fox::backend {

// Internet access as the captive-portal verifier sees it: only a verified link counts.
class InternetReachabilityDI : public InternetReachabilityVerifier, public IInternetReachability {
    FOX_CLASS(InternetReachabilityDI, "InternetReachabilityDI", InternetReachabilityVerifier,
              IInternetReachability)

public:
    // Records the constructing thread as the main one, unless an id is already held.
    InternetReachabilityDI() { ReachabilityMainThread(); }

    bool HasInternet() override { return status() == Status::NetVerified; }
    bool WaitInternet(int timeout) override { return WaitOnReachabilityEvent(_manualResetEvent, timeout); }

protected:
    void Start() override;
    void Update() override;

private:
    ManualResetEvent _manualResetEvent;
};

}  // namespace fox::backend
