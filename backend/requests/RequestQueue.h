#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "backend/config/Config.h"
#include "backend/definitions/DefinitionsUpdater.h"
#include "backend/records/DefsData.h"
#include "backend/records/NetworkType.h"
#include "backend/requests/IRequestQueue.h"
#include "backend/requests/RequestFailure.h"
#include "backend/requests/RequestQueueItem.h"
#include "backend/save/IStorage.h"
#include "backend/utils/IPlayerIdProvider.h"
#include "core/di/Container.h"
#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "core/di/IDependent.h"
#include "core/frame/UpdateProvider.h"
#include "engine/core/Ref.h"
#include "runtime/Event.h"
#include "runtime/Guid.h"
#include "runtime/IDisposable.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/definitions/IGameDefinitions.h"

namespace fox::engine {
class WebRequest;
}

namespace fox::backend {

// Carries every request of the client to the back-end: fills the header's common fields, writes and
// signs the body, posts it, and tries again a second after every failed attempt until a reply is
// read. Requests of the sequential list go one at a time, in order; those of the side-by-side list
// all at once. What every reply carries (session, player identity, newer definitions) is applied
// before the caller's callback runs. Transfers run in the background and are looked at once per
// frame; everything else runs on the main thread.
class RequestQueue : public rt::Object,
                     public IRequestQueue,
                     public IPlayerIdProvider,
                     public core::IDependent,
                     public rt::IDisposable {
    FOX_CLASS(RequestQueue, "CorvidLib.ServerClientUtils.RequestQueue", rt::Object, IRequestQueue,
              IPlayerIdProvider, core::IDependent, rt::IDisposable)
    FOX_DEPENDENCIES(RequestQueue, FOX_DEPENDENCY(_config), FOX_DEPENDENCY(_updateProvider),
                     FOX_DEPENDENCY(_gameDefinitions), FOX_DEPENDENCY(_storage))
public:
    using DefsEvent = rt::Event<const std::shared_ptr<S::DefsData>&>;
    using CompleteEvent =
        rt::Event<const std::shared_ptr<S::Response>&, const std::shared_ptr<S::DataCollection>&>;
    using ProblemEvent = rt::Event<const std::shared_ptr<S::Response>&, const std::exception&>;

    static constexpr double ConnectionTimeout = 15.0;
    static constexpr int MaxAttempsToWarning = 3;
    static constexpr double InitialDelay = 1.0;
    static constexpr double NextDelayCoeff = 1.0;
    static constexpr double MaxDelay = 1.0;
    // A critical failure (the back-end answers, but wrongly) will not mend itself within a second:
    // its retries back off, doubling up to this cap.
    static constexpr double MaxCriticalDelay = 30.0;
    // Logged as an error at the first reply of the run that refuses a request's signature.
    static constexpr std::string_view kBadSignatureExplanation =
        "The back-end refuses the signature of the requests: the client and the back-end hold different "
        "signing keys (FOXGLOVE_AUTH_KEY, else the asset Config/SigningConfig)";
    // Largest plain reply a compressed reply may announce.
    static constexpr std::size_t MaxReplyPlainBytes = std::size_t{32} << 20;
    // A requests log larger than this is started afresh.
    static constexpr std::size_t MaxRequestsLogBytes = std::size_t{256} << 20;

    // Registers one queue, made on first resolve, under its own class, IRequestQueue and
    // IPlayerIdProvider.
    static void Register(core::Container& container);

    // Creates the definitions updater (which applies stored definitions at once), makes sure a save
    // storage is registered, takes its services from the global container and starts looking at
    // its requests every frame.
    RequestQueue();
    ~RequestQueue() override;
    RequestQueue(const RequestQueue&) = delete;
    RequestQueue& operator=(const RequestQueue&) = delete;

    // A reply carried newer definitions after the first reply of the run.
    DefsEvent OnDefUpdate;
    // Every reply with code OK, before the caller's own callback.
    CompleteEvent OnComplete;
    // A reply was read and its code is not OK.
    FailedEvent& OnFailed() override { return _onFailed; }
    // The third and every later failed attempt of an item, when the failure is critical or offline
    // rules are off; the response is always null.
    ProblemEvent OnConnectionProblem;
    // The same, when offline rules are on and the failure is not critical.
    ProblemEvent OnConnectionWarning;

    // Session of the last OK reply; 0 at start.
    std::int64_t SessionId = 0;
    bool DisableWritePlayerIdFromResponse = false;
    std::uint32_t SharedLogicCrc = 0;

    std::shared_ptr<RequestQueueItem> SendRequest(const std::string& methodName,
                                                  std::shared_ptr<S::Request> header,
                                                  CompleteHandler onComplete, rt::Nullable<rt::Bytes> data,
                                                  rt::Nullable<rt::Bytes> state, bool async) override;
    // Queues a body already written and signed, posted as it is at every attempt to the request
    // name given (the body alone does not say where it goes).
    std::shared_ptr<RequestQueueItem> SendRequestSerialized(rt::Bytes signedBody,
                                                            const std::string& methodName,
                                                            CompleteHandler onComplete);
    void CancelRequest(const std::shared_ptr<RequestQueueItem>& item) override;
    // Stops all processing for good; queued items stay where they are.
    void Freeze();
    bool IsFrozen() const override { return _frozen; }
    // The head of the sequential list may start its next attempt a second from now.
    void TryToConnectImmediately();
    // The head's failed attempts; 0 when the list is empty.
    std::int32_t CurrentRequestFailureCount() const;
    // Logs that it is obsolete and does nothing.
    void ClearAllRequests();
    void Dispose() override;
    void Abort(const std::shared_ptr<engine::WebRequest>& request);

    // The player is kept in the engine's stored settings and, as before, in the save storage; the
    // stored settings win, so that a damaged save storage keeps the player. Setting it writes both
    // through at once.
    rt::Guid PlayerId() override;
    std::int64_t CurrentSession() override { return SessionId; }
    void PlayerId(const rt::Guid& value);
    std::int32_t ShortId();
    void ShortId(std::int32_t value);
    std::string DeviceId() const;
    S::NetworkType NetworkType() const;
    static const char* PlayerIdKey();

    // Adds a signed body to the requests log when the configuration asks for it.
    void TryStoreCommandOnDisk(std::span<const std::uint8_t> signedBody);
    // The persistent data folder + "/requests.bin".
    static std::string RequestsLogPath();

    // The code's name, or its number when it has none.
    static std::string ResponseCodeName(S::ResponseCode code);
    // The attempt delay after `attempt` failures, in seconds.
    static double CalculateDelay(int attempt);
    // The attempt delay after `attempt` failures the last of which was critical, in seconds.
    static double CalculateCriticalDelay(int attempt);

    // The latest failed attempt or refused reply, until a reply to that request name is taken.
    const std::optional<RequestFailure>& LastFailure() const { return lastFailure_; }

    DefinitionsUpdater& Definitions() { return *_definitionsUpdater; }
    const std::vector<std::shared_ptr<RequestQueueItem>>& SequentialRequests() const { return _requests; }
    const std::vector<std::shared_ptr<RequestQueueItem>>& AsyncRequests() const { return _asyncRequests; }

    void OnInjected() override;

private:
    void Subscribe();
    void Unsubscribe();
    void UpdateProviderOnOnUpdate();
    void ProcessAsync();
    void ProcessRequest(RequestQueueItem& item);
    void TryStartProcessingRequest(RequestQueueItem& item);
    void RunRequest(RequestQueueItem& item);
    // `status` is the reply's HTTP status (0 without one), `code` the reply's code when one was read.
    void ProcessRequestFail(RequestQueueItem& item, const std::string& message, bool critical, int status = 0,
                            std::optional<S::ResponseCode> code = std::nullopt);
    void ScheduleRestartRequest(RequestQueueItem& item, bool critical = false);
    // Reads a finished transfer's reply; false (after a failed attempt) when it is unusable.
    bool ReadReply(RequestQueueItem& item, std::shared_ptr<S::DataCollection>& collection,
                   std::shared_ptr<S::Response>& response);
    void ApplyDefinitions(const std::shared_ptr<S::Response>& response);
    void HandleResponse(RequestQueueItem& item, const std::shared_ptr<S::Response>& response,
                        const std::shared_ptr<S::DataCollection>& collection);
    double Now() const;
    bool UseLocalState() const;

    engine::Ref<Config> _config;
    engine::Ref<core::UpdateProvider> _updateProvider;
    std::shared_ptr<shared::IGameDefinitions> _gameDefinitions;
    std::shared_ptr<IStorage> _storage;
    std::shared_ptr<DefinitionsUpdater> _definitionsUpdater;

    std::vector<std::shared_ptr<RequestQueueItem>> _requests;
    std::vector<std::shared_ptr<RequestQueueItem>> _asyncRequests;
    bool _frozen = false;
    bool _isFirstRequest = true;
    std::optional<RequestFailure> lastFailure_;
    bool badSignatureExplained_ = false;

    FailedEvent _onFailed;
    // The provider the per-frame callback was added to.
    engine::Ref<core::UpdateProvider> subscribedTo_;
    rt::ScopedSubscription _tick;  // last: it ends before what the callback uses
};

}  // namespace fox::backend
