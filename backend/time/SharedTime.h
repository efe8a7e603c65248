#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "backend/config/Config.h"
#include "backend/network/NetworkState.h"
#include "backend/records/DataCollection.h"
#include "backend/records/Response.h"
#include "backend/requests/RequestQueue.h"
#include "backend/utils/ITimeProvider.h"
#include "core/di/Container.h"
#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "runtime/DateTime.h"
#include "runtime/Event.h"
#include "runtime/ScopedSubscription.h"

namespace fox::backend {

// The back-end's clock as the client knows it: the server time of the last OK reply, advanced by
// the device's real-time clock. Asks for a fresh time a minute after the latest reply and stops
// trusting itself half an hour after it.
class SharedTime : public engine::MonoBehaviour, public ITimeProvider {
    FOX_CLASS(SharedTime, "CorvidLib.Utils.SharedTime", engine::MonoBehaviour, ITimeProvider)
    FOX_DEPENDENCIES(SharedTime, FOX_DEPENDENCY(_networkState), FOX_DEPENDENCY(_requestQueue),
                     FOX_DEPENDENCY(_config))

public:
    static constexpr std::int64_t kTimeSinceLastSyncThreshold = 18'000'000'000;  // 30 minutes
    static constexpr float kSyncTime = 60.0f;

    // One persistent component made on first resolve, under its own class and ITimeProvider.
    static void Register(core::Container& container);

    ~SharedTime() override;

    bool Inited = false;
    std::int64_t lastSyncTimeStamp = 0;
    std::int64_t timeSinceLastSync = 0;
    std::int64_t timeSinceLastSyncThreshold = kTimeSinceLastSyncThreshold;
    float syncTime = kSyncTime;
    float timeLastUpdate = 0.0f;

    rt::DateTime Now() override;
    void RequestSync();
    void SetSuspend(bool value) { _isSuspended = value; }
    void DebugPrint();

    // Handlers may be added and removed from any thread.
    rt::Subscription AddOnTimeDesync(std::function<void()> handler);
    bool RemoveOnTimeDesync(rt::Subscription subscription);
    rt::Subscription AddOnTimeSync(std::function<void()> handler);
    bool RemoveOnTimeSync(rt::Subscription subscription);

    bool IsSynced() const { return !_isDesynced; }
    std::int64_t TicksSinceLastSync() const { return timeSinceLastSync; }
    rt::DateTime LastSyncDateTime() const { return rt::DateTime(lastSyncTimeStamp, rt::DateTimeKind::Utc); }
    bool SyncInProgress() const { return _syncInProgress; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void SyncTime(const std::shared_ptr<S::Response>& response,
                  const std::shared_ptr<S::DataCollection>& data);
    void RaiseDesync();
    void RaiseSync();
    RequestQueue* Queue() const;

    engine::Ref<NetworkState> _networkState;
    std::shared_ptr<RequestQueue> _requestQueue;
    engine::Ref<Config> _config;

    std::mutex handlersLock_;
    rt::Event<> onTimeDesync_;
    rt::Event<> onTimeSync_;

    bool _isDesynced = true;
    bool _isSuspended = false;
    bool _syncInProgress = false;
    bool perFrame_ = false;
    // The one pending time request after the latest reply, in real time since start-up.
    std::optional<double> nextSyncAt_;
    rt::ScopedSubscription _onComplete;  // last: it ends before what the handler uses
};

}  // namespace fox::backend
