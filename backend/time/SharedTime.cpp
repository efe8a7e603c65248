/*
 * Estimates the server time by adding locally measured ticks to the timestamp of the latest OK
 * reply. Start subscribes to the request queue and asks for the time; each reply restarts the
 * elapsed count and moves the next request ahead, while Update advances the count and sends the
 * request when it is due. Now adds the two parts and is also where a clock that is too old is
 * noticed, so that desync is raised only when something asks for the time. A pause desyncs at
 * once, and the next reply restores sync.
 */
#include "backend/time/SharedTime.h"

#include "backend/network/NetworkState.h"
#include "backend/records/Request.h"
#include "backend/requests/RequestQueue.h"
#include "core/di/ContainerExtensions.h"
#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "engine/time/Time.h"
#include "runtime/Format.h"
#include "runtime/TimeSpan.h"

namespace fox::backend {

void SharedTime::Register(core::Container& container) {
    core::ContainerExtensions::RegisterUnitySingleton<SharedTime>(container, {}, true);
    core::Container* self = &container;
    // The interface resolves through the class registration, so both names give the same component
    // rather than two clocks.
    container.RegisterCustom<ITimeProvider>([self] { return self->Resolve<SharedTime>(); });
}

SharedTime::~SharedTime() = default;

RequestQueue* SharedTime::Queue() const {
    return _requestQueue.get();
}

// Dependencies must be filled before the queue is tested, and the subscription comes before the
// first request so that its reply is heard. Without a queue nothing is asked and Now stays on the
// device clock.
void SharedTime::Start() {
    core::ContainerHolder::Container()->BuildUp(*this);
    perFrame_ = false;
    if (_requestQueue) {
        _onComplete = _requestQueue->OnComplete.Subscribe<&SharedTime::SyncTime>(this);
        RequestSync();
    }
}

void SharedTime::OnDestroy() {
    _onComplete.Reset();
}

void SharedTime::RequestSync() {
    if (_isSuspended || _syncInProgress || !_requestQueue) return;
    // Set before sending, so a callback that runs inside SendRequest clears the flag for good
    // instead of having it set again afterwards.
    _syncInProgress = true;
    auto header = std::make_shared<S::Request>();
    header->SyncTime = std::make_shared<S::SyncTime>();
    // The callback holds a Ref and tests it, since the reply may come after the component has
    // gone.
    engine::Ref<SharedTime> self(this);
    auto item = _requestQueue->SendRequest(
        "SyncTime", header,
        [self](const std::shared_ptr<S::Response>&, const std::shared_ptr<S::DataCollection>&) {
            if (SharedTime* time = self.get()) time->_syncInProgress = false;
        },
        {}, {}, false);
    // A queue that sends nothing (local play) answers nothing either.
    if (!item) _syncInProgress = false;
}

// Runs for every reply the queue reports through OnComplete, not just for answers to time
// requests, so ordinary traffic keeps the clock fresh.
void SharedTime::SyncTime(const std::shared_ptr<S::Response>& response,
                          const std::shared_ptr<S::DataCollection>&) {
    lastSyncTimeStamp = response->Timestamp;
    timeSinceLastSync = 0;
    // One pending request, a minute after the latest reply: every reply moves it rather than adding
    // another, so the number of time requests does not grow with the traffic.
    nextSyncAt_ = engine::Time::realtimeSinceStartupAsDouble() + syncTime;
    perFrame_ = true;
    Inited = true;
    // The flag starts as true, so the first reply raises sync too; later replies raise it only
    // after a desync.
    if (_isDesynced) {
        _isDesynced = false;
        RaiseSync();
    }
}

void SharedTime::Update() {
    if (!perFrame_) return;
    const float now = engine::Time::realtimeSinceStartup();
    // One tick is 100 ns, so a frame of 0.5 s adds 5,000,000.
    timeSinceLastSync += static_cast<std::int64_t>((now - timeLastUpdate) * 10'000'000.0);
    timeLastUpdate = now;
    if (nextSyncAt_ && engine::Time::realtimeSinceStartupAsDouble() >= *nextSyncAt_) {
        // Cleared before asking, so one due time makes one attempt, even if RequestSync returns
        // early; the next reply sets a new one.
        nextSyncAt_.reset();
        RequestSync();
    }
}

// Offline is tested first, so a clock without a connection runs on past the threshold and raises
// nothing. The device clock is the fallback before any timestamp is known, and also online when
// there is no config or local state is used.
rt::DateTime SharedTime::Now() {
    if (NetworkState* network = _networkState.get(); network != nullptr && network->OfflineMode()) {
        if (lastSyncTimeStamp != 0)
            return rt::DateTime(lastSyncTimeStamp + timeSinceLastSync, rt::DateTimeKind::Utc);
        return rt::DateTime(engine::Time::UtcNowTicks(), rt::DateTimeKind::Utc);
    }
    if (Config* config = _config.get(); config != nullptr && !config->UseLocalState) {
        // The comparison is strict: at exactly 18,000,000,000 ticks the clock still runs. One tick
        // later the result steps back to the last server time, and the flag keeps further calls
        // from raising the event again.
        if (timeSinceLastSync > timeSinceLastSyncThreshold && !_isSuspended) {
            if (!_isDesynced) {
                _isDesynced = true;
                RaiseDesync();
            }
            // The clock stands still at the last server time.
            return rt::DateTime(lastSyncTimeStamp, rt::DateTimeKind::Utc);
        }
        if (lastSyncTimeStamp != 0)
            return rt::DateTime(lastSyncTimeStamp + timeSinceLastSync, rt::DateTimeKind::Utc);
    }
    return rt::DateTime(engine::Time::UtcNowTicks(), rt::DateTimeKind::Utc);
}

void SharedTime::OnApplicationPause(bool paused) {
    if (!_requestQueue) return;
    if (paused) {
        // With the flag already set, Now does not raise a second desync for the same gap; the
        // first reply after the resume clears it and raises sync.
        _isDesynced = true;
        RaiseDesync();
    } else {
        RequestSync();
    }
}

void SharedTime::DebugPrint() {
    core::ConsoleLog::Log("Time since last sync " + std::to_string(timeSinceLastSync));
    const rt::DateTime local(engine::Time::UtcNowTicks(), rt::DateTimeKind::Utc);
    core::ConsoleLog::Log(
        rt::Format("LocalTime: {0:D2}:{1:D2}:{2:D2}:", local.Hour(), local.Minute(), local.Second()));
    // Computed from the fields rather than through Now, so printing cannot raise a desync and
    // shows the running value even when Now is frozen.
    const rt::DateTime server(lastSyncTimeStamp + timeSinceLastSync, rt::DateTimeKind::Utc);
    core::ConsoleLog::Log(
        rt::Format("ServerTime: {0:D2}:{1:D2}:{2:D2}:", server.Hour(), server.Minute(), server.Second()));
}

rt::Subscription SharedTime::AddOnTimeDesync(std::function<void()> handler) {
    std::lock_guard lock(handlersLock_);
    return onTimeDesync_.Add(std::move(handler));
}
bool SharedTime::RemoveOnTimeDesync(rt::Subscription subscription) {
    std::lock_guard lock(handlersLock_);
    return onTimeDesync_.Remove(subscription);
}
rt::Subscription SharedTime::AddOnTimeSync(std::function<void()> handler) {
    std::lock_guard lock(handlersLock_);
    return onTimeSync_.Add(std::move(handler));
}
bool SharedTime::RemoveOnTimeSync(rt::Subscription subscription) {
    std::lock_guard lock(handlersLock_);
    return onTimeSync_.Remove(subscription);
}

// Handlers run on a copy, outside the lock: std::mutex is not recursive, so a handler that adds or
// removes a subscription would otherwise deadlock. A handler removed after the copy is taken can
// still get this one call.
void SharedTime::RaiseDesync() {
    rt::Event<> copy;
    {
        std::lock_guard lock(handlersLock_);
        copy = onTimeDesync_;
    }
    copy.Invoke();
}

void SharedTime::RaiseSync() {
    rt::Event<> copy;
    {
        std::lock_guard lock(handlersLock_);
        copy = onTimeSync_;
    }
    copy.Invoke();
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::SharedTime)
