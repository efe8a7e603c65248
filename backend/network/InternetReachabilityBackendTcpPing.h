#pragma once

#include <memory>
#include <string>

#include "backend/config/Config.h"
#include "backend/network/IInternetReachability.h"
#include "backend/network/ManualResetEvent.h"
#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::engine {
class WebRequest;
}

namespace fox::backend {

// Probes the back-end's host with a GET every `CheckPeriod` seconds. Only a GET that finished
// without a transfer error within `Timeout` counts as internet access.
class InternetReachabilityBackendTcpPing : public engine::MonoBehaviour, public IInternetReachability {
    FOX_CLASS(InternetReachabilityBackendTcpPing, "InternetReachabilityBackendTcpPing", engine::MonoBehaviour,
              IInternetReachability)
    FOX_DEPENDENCIES(InternetReachabilityBackendTcpPing, FOX_DEPENDENCY(_config))

public:
    InternetReachabilityBackendTcpPing();

    float CheckPeriod = 10.0f;
    float Timeout = 3.0f;

    bool HasInternet() override { return _internetState; }
    bool WaitInternet(int timeout) override;
    // "https://" + the host of the configuration's address, once started; a host or test may set
    // another address before the start.
    std::string& PingUri() { return _pingUri; }
    int ProbesStarted() const { return probes_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Coroutine Probe();

    engine::Ref<Config> _config;
    bool _internetState = false;
    ManualResetEvent _manualResetEvent;
    std::string _pingUri;
    std::shared_ptr<engine::WebRequest> _request;
    int probes_ = 0;
};

}  // namespace fox::backend
