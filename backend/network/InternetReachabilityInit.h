#pragma once

#include "engine/scene/MonoBehaviour.h"

namespace fox::backend {

// Registers the internet reachability of the run: the stub, or the back-end probe as a persistent
// component.
class InternetReachabilityInit : public engine::MonoBehaviour {
    FOX_CLASS(InternetReachabilityInit, "InternetReachabilityInit", engine::MonoBehaviour)
public:
    bool UseStub = false;

protected:
    void Start() override;
};

}  // namespace fox::backend
