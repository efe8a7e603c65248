#pragma once

#include "engine/scene/MonoBehaviour.h"

namespace fox::backend {

// The captive-portal verifier: whether the device really reaches the internet rather than a login
// page of a portal. Headless, the status is whatever the host (or a test) sets; a real probe would
// fetch a check address with engine web requests and compare the answer.
class InternetReachabilityVerifier : public engine::MonoBehaviour {
    FOX_CLASS(InternetReachabilityVerifier, "InternetReachabilityVerifier", engine::MonoBehaviour)

public:
    enum class Status {
        Offline = 0,
        PendingVerification = 1,
        Error = 2,
        Mismatch = 3,
        NetVerified = 4,
    };

    Status status() const { return _status; }
    void SetStatus(Status value) { _status = value; }

private:
    Status _status = Status::Offline;
};

}  // namespace fox::backend
