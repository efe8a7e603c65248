#pragma once

#include <memory>

#include "backend/config/Config.h"
#include "backend/records/DataCollection.h"
#include "backend/records/Response.h"
#include "backend/requests/RequestQueue.h"
#include "core/di/Container.h"
#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "engine/app/Application.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "runtime/Event.h"
#include "runtime/ScopedSubscription.h"

namespace fox::backend {

// Whether the back-end can be reached: the platform's network reachability (read at most once a
// frame) combined with how the request queue's traffic went. Offline until the first OK reply.
class NetworkState : public engine::MonoBehaviour {
    FOX_CLASS(NetworkState, "CorvidLib.ServerClientUtils.NetworkState", engine::MonoBehaviour)
    FOX_DEPENDENCIES(NetworkState, FOX_DEPENDENCY(_config), FOX_DEPENDENCY(_requestQueue))

public:
    // One persistent component made on first resolve.
    static void Register(core::Container& container);

    ~NetworkState() override;

    // The link to the back-end works again.
    rt::Event<> OnTimeToReplaceStateOnServer;
    // The application resumed while online.
    rt::Event<> OnTimeToSaveStateOnServer;
    // The link was lost.
    rt::Event<> OnOffline;

    bool OfflineMode();
    engine::NetworkReachability NetworkReachability();
    static engine::NetworkReachability GetNetworkReachability();
    bool RequestQueueOK() const { return _requestQueueOK; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void ConnectionLost();
    void ConnectionRestored();

    engine::Ref<Config> _config;
    std::shared_ptr<RequestQueue> _requestQueue;

    bool _requestQueueOK = false;
    bool isEditor = false;
    float _waitTime = 2.0f;
    float _currTime = 0.0f;
    bool _NetworkReachabilityOutdated = true;
    engine::NetworkReachability _NetworkReachability = engine::NetworkReachability::NotReachable;

    rt::ScopedSubscriptions _links;  // last: the subscriptions end before what they use
};

}  // namespace fox::backend
