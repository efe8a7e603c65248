// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "backend/network/IInternetReachability.h"
#include "backend/network/InternetReachabilityStub.h"
#include "backend/network/InternetReachabilityVerifier.h"
#include "runtime/Object.h"

FOX_TYPE(fox::backend::IInternetReachability)
FOX_TYPE(fox::backend::InternetReachabilityStub)
FOX_TYPE(fox::backend::InternetReachabilityVerifier)
