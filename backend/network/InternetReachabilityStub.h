/*
 * Reports internet access at once from both calls, with no wait, no use of the timeout and no
 * main-thread check.
 */
#pragma once

#include "backend/network/IInternetReachability.h"

namespace fox::backend {

// Always online.
class InternetReachabilityStub : public rt::Object, public IInternetReachability {
    FOX_CLASS(InternetReachabilityStub, "InternetReachabilityStub", rt::Object, IInternetReachability)
public:
    bool HasInternet() override { return true; }
    bool WaitInternet(int) override { return true; }
};

}  // namespace fox::backend
