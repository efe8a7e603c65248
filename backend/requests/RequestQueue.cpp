/*
 * Sends signed requests to the back-end over HTTP and repeats each until a reply is taken, with
 * growing pauses and no limit on attempts. The frame event drives two lists: every async item
 * advances each frame, while of the sequential list only the head does, which keeps its order. An
 * attempt is started, polled over later frames, read, and then either finishes the item or
 * schedules it again. Replies feed the session and player id that later headers carry. Handlers
 * run inside the frame tick and may call back into the queue.
 */
#include "backend/requests/RequestQueue.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "backend/events/PlayerIdText.h"
#include "backend/records/BenchmarkRequest.h"
#include "backend/requests/PlayerPrefKeys.h"
#include "backend/save/StorageInitializer.h"
#include "backend/signing/MessageCoder.h"
#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/settings/AtomicFile.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/web/WebRequest.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Format.h"

namespace fox::backend {
namespace {

using platform::MessagePackSerializer;

}  // namespace

// The macro turns each enumerator into both its case and its text, so the two cannot drift apart.
// The switch has no default, which lets a compiler warn when a new code is not listed.
std::string RequestQueue::ResponseCodeName(S::ResponseCode code) {
    switch (code) {
#define FOX_CODE(name) \
    case S::ResponseCode::name: return #name;
        FOX_CODE(UNDEFINED_RESPONSE)
        FOX_CODE(OK)
        FOX_CODE(HASH_CHECK_FAILED)
        FOX_CODE(COMMAND_NOT_FOUND)
        FOX_CODE(BAD_SIGNATURE)
        FOX_CODE(SERVER_EXCEPTION)
        FOX_CODE(EMPTY_REQUEST)
        FOX_CODE(INCOMPLETE_REQUEST)
        FOX_CODE(WRONG_CLIENT_VERSION)
        FOX_CODE(INVALID_COMMAND_COUNTER)
        FOX_CODE(WRONG_COMMAND_ORDER)
        FOX_CODE(LOST_COMMANDS)
        FOX_CODE(UNKNOWN_SHARED_LOGIC_EXCEPTION)
        FOX_CODE(WRONG_REQUEST_SERIAL_NUMBER)
        FOX_CODE(SERVER_MAINTENANCE)
        FOX_CODE(USER_STATE_SIZE_OVERFLOW)
        FOX_CODE(WRONG_SESSION)
        FOX_CODE(BANNED)
        FOX_CODE(WRONG_REQUEST_DATA)
        FOX_CODE(EMPTY_SOCIAL_ID)
        FOX_CODE(UNSUPPORTED_COMMANDS)
#undef FOX_CODE
    }
    // An unnamed value prints as its number.
    return std::to_string(static_cast<std::int32_t>(code));
}

namespace {

// Caps the unpacked size of a reply, since a small compressed body can expand to a huge one.
// ReadReply uses these options for the outer collection and for the response inside it.
platform::MessagePackSerializerOptions ReplyOptions() {
    auto options = platform::LZ4MessagePackSerializer::Options();
    options.MaxDecompressedLength = RequestQueue::MaxReplyPlainBytes;
    return options;
}

// HandleResponse turns such bytes back with FromByteArray, so both directions must keep the same
// 16-byte order.
rt::Bytes GuidBytes(const rt::Guid& id) {
    const auto bytes = id.ToByteArray();
    return rt::Bytes(bytes.begin(), bytes.end());
}

}  // namespace

void RequestQueue::Register(core::Container& container) {
    container.RegisterSingleton<RequestQueue>();
    // The interfaces ask the container again, so all three keys hand out the one instance. The
    // factories live inside the container, so it outlives them.
    core::Container* self = &container;
    container.RegisterCustom<IRequestQueue>([self] { return self->Resolve<RequestQueue>(); });
    container.RegisterCustom<IPlayerIdProvider>([self] { return self->Resolve<RequestQueue>(); });
}

// The order matters. The storage is initialised before BuildUp injects the members, and Subscribe
// and the checksum need the injected frame source and configuration. Either may be missing: the
// queue then starts without ticks, or keeps its initial checksum.
RequestQueue::RequestQueue() {
    _definitionsUpdater = std::make_shared<DefinitionsUpdater>();
    StorageInitializer::TryInitStorage();
    core::ContainerHolder::Container()->BuildUp(*this);
    Subscribe();
    if (_config && _config->SharedConfig) SharedLogicCrc = _config->SharedConfig->SharedLogicCrc;
}

RequestQueue::~RequestQueue() = default;

// A frozen queue is left alone, so a new injection cannot bring it back to life.
void RequestQueue::OnInjected() {
    // A later injection may bring the frame source that was missing at construction.
    if (!_frozen && !subscribedTo_) Subscribe();
}

// Can be called repeatedly: subscribedTo_ marks an existing subscription and prevents a double
// tick per frame. Without a provider nothing is recorded, so a later call can still succeed.
void RequestQueue::Subscribe() {
    if (subscribedTo_) return;
    core::UpdateProvider* provider = _updateProvider.get();
    if (provider == nullptr) return;
    _tick = provider->OnUpdate().Subscribe<&RequestQueue::UpdateProviderOnOnUpdate>(this);
    subscribedTo_ = _updateProvider;
}

// Both are cleared together; if subscribedTo_ stayed set, Subscribe would return early and the
// queue would never tick again.
void RequestQueue::Unsubscribe() {
    _tick.Reset();
    subscribedTo_ = {};
}

// Only the ticks stop. Queued items stay in their lists and running transfers are not aborted.
void RequestQueue::Dispose() {
    Unsubscribe();
}

// Seconds since startup, not a wall clock. Every attempt time, loading time and time-out in the
// queue is measured on this scale, so the values mean nothing in another run.
double RequestQueue::Now() const {
    return engine::Time::realtimeSinceStartupAsDouble();
}

bool RequestQueue::UseLocalState() const {
    // Without a configuration the client is a local one, as a fresh configuration says.
    return !_config || _config->UseLocalState;
}

// Attempt 1, or anything lower, waits InitialDelay; attempt 3 has been multiplied by
// NextDelayCoeff twice. The loop ends once the cap is reached, so a very high attempt count
// neither runs long nor overflows.
double RequestQueue::CalculateDelay(int attempt) {
    double delay = InitialDelay;
    for (int i = 1; i < attempt && delay < MaxDelay; ++i) delay *= NextDelayCoeff;
    return std::min(delay, MaxDelay);
}

// Doubles from the same start under its own cap: attempt 4 waits 8 times InitialDelay, unless
// MaxCriticalDelay is lower.
double RequestQueue::CalculateCriticalDelay(int attempt) {
    double delay = InitialDelay;
    for (int i = 1; i < attempt && delay < MaxCriticalDelay; ++i) delay *= 2.0;
    return std::min(delay, MaxCriticalDelay);
}

const char* RequestQueue::PlayerIdKey() {
    return PlayerPrefKeys::PlayerIdKey;
}

// Looks in the engine's settings first and in the save storage second, and answers the empty id
// when neither holds a usable one. Text that does not parse counts as absent. This getter can
// write: an id found only in the save storage is copied to the settings.
rt::Guid RequestQueue::PlayerId() {
    engine::PlayerPrefs& prefs = engine::PlayerPrefs::Current();
    const auto kept = rt::Guid::TryParse(prefs.GetString(PlayerPrefKeys::StoredPlayerIdKey));
    if (kept && !kept->IsEmpty()) return *kept;
    if (!_storage) return rt::Guid::Empty();
    const auto text = _storage->GetString(PlayerPrefKeys::PlayerIdKey, rt::Guid::Empty().ToString());
    if (text.IsNull()) return rt::Guid::Empty();
    const rt::Guid stored = rt::Guid::TryParse(*text).value_or(rt::Guid::Empty());
    // A player kept by an earlier version in the save storage only gets its copy now.
    if (!stored.IsEmpty() && !kept) {
        prefs.SetString(PlayerPrefKeys::StoredPlayerIdKey, stored.ToString());
        prefs.Save();
    }
    return stored;
}

// Keeps the id in both places. Each is compared and written separately, so a copy missing from one
// is restored even when the other already matches.
void RequestQueue::PlayerId(const rt::Guid& value) {
    const std::string text = value.ToString();
    engine::PlayerPrefs& prefs = engine::PlayerPrefs::Current();
    // Every reply names the player: only a change is written.
    if (!prefs.HasKey(PlayerPrefKeys::StoredPlayerIdKey) ||
        prefs.GetString(PlayerPrefKeys::StoredPlayerIdKey) != text) {
        prefs.SetString(PlayerPrefKeys::StoredPlayerIdKey, text);
        // On the device before the next request goes out: that may be the one that creates the player.
        if (!prefs.Save())
            core::ConsoleLog::LogWarning("The player id cannot be kept in the stored settings");
    }
    // No storage is not an error: the settings copy above is the one read first.
    if (_storage) {
        const auto stored = _storage->GetString(PlayerPrefKeys::PlayerIdKey, nullptr);
        if (stored.IsNull() || *stored != text) _storage->SetString(PlayerPrefKeys::PlayerIdKey, text);
    }
}

std::int32_t RequestQueue::ShortId() {
    if (!_storage) return 0;
    const auto text = _storage->GetString(PlayerPrefKeys::PlayerShortIdKey, nullptr);
    if (text.IsNull()) return 0;
    std::int32_t value = 0;
    const char* begin = text->data();
    const char* end = begin + text->size();
    // The whole text must be a number: "12x" stops before the end and gives 0, and a value beyond
    // 32 bits sets ec and gives 0 as well.
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc{} && ptr == end ? value : 0;
}

void RequestQueue::ShortId(std::int32_t value) {
    if (_storage) _storage->SetString(PlayerPrefKeys::PlayerShortIdKey, std::to_string(value));
}

std::string RequestQueue::DeviceId() const {
    engine::Application& app = engine::Application::Current();
    std::string id = app.deviceUniqueIdentifier();
    // Editor sessions of several projects on one machine must not share a player.
    if (app.isEditor()) {
        // The project's resource root goes in front of the machine id; without a running engine
        // the plain machine id is used.
        if (engine::Engine* e = engine::Engine::Current()) id = e->resources().root().string() + id;
    }
    return id;
}

S::NetworkType RequestQueue::NetworkType() const {
    switch (engine::Application::Current().platform()) {
        case engine::RuntimePlatform::IPhonePlayer: return S::NetworkType::IOS_NETWORK;
        case engine::RuntimePlatform::Android: return S::NetworkType::ANDROID_NETWORK;
        default: return S::NetworkType::UNDEFINED_NETWORK;
    }
}

// Only fills the header and queues the item; the transfer starts on a later tick. The caller's
// header object is kept and changed, so it must not be shared between requests. The returned item
// is the handle for CancelRequest, and null means that nothing was queued.
std::shared_ptr<RequestQueueItem> RequestQueue::SendRequest(const std::string& methodName,
                                                            std::shared_ptr<S::Request> header,
                                                            CompleteHandler onComplete,
                                                            rt::Nullable<rt::Bytes> data,
                                                            rt::Nullable<rt::Bytes> state, bool async) {
    if (UseLocalState()) {
        core::ConsoleLog::LogWarning("Send request is not allowed in offline mode");
        return nullptr;
    }
    if (!header) header = std::make_shared<S::Request>();
    header->UserId = GuidBytes(PlayerId());
    header->DeviceUniqueId = DeviceId();
    header->NetworkId = NetworkType();
    // The cast keeps the low 32 bits, so a checksum of 0xFFFFFFFF travels as -1.
    header->SharedLogicVersion = static_cast<std::int32_t>(SharedLogicCrc);
    header->DefsVersion = _definitionsUpdater->DefinitionsVersion;

    auto item = std::make_shared<RequestQueueItem>();
    item->Method = methodName;
    // An empty handler is not copied over, so the item keeps the one it was built with;
    // HandleResponse calls it without a check.
    if (onComplete) item->OnComplete = std::move(onComplete);
    item->Header = std::move(header);
    item->Data = std::move(data);
    item->State = std::move(state);
    (async ? _asyncRequests : _requests).push_back(item);
    return item;
}

// Takes a body that is already signed. Without a Header, RunRequest skips building and signing and
// posts these same bytes at every attempt, so identity and session are not renewed. The
// local-state check of SendRequest does not apply here.
std::shared_ptr<RequestQueueItem> RequestQueue::SendRequestSerialized(rt::Bytes signedBody,
                                                                      const std::string& methodName,
                                                                      CompleteHandler onComplete) {
    auto item = std::make_shared<RequestQueueItem>();
    item->Method = methodName;
    item->PostData = std::move(signedBody);
    if (onComplete) item->OnComplete = std::move(onComplete);
    _requests.push_back(item);
    return item;
}

// May be called from a handler during a tick, because the tick holds its own pointer to the head.
// Items are matched by pointer, so another request of the same method stays queued.
void RequestQueue::CancelRequest(const std::shared_ptr<RequestQueueItem>& item) {
    if (!item) return;
    if (item->Loader) Abort(item->Loader);
    std::erase(_requests, item);
}

void RequestQueue::Abort(const std::shared_ptr<engine::WebRequest>& request) {
    if (request) request->Abort();
}

// One way: nothing here clears the flag, and OnInjected respects it.
void RequestQueue::Freeze() {
    _frozen = true;
    Unsubscribe();
}

// Replaces the head's wait with one second, however far the delay has grown. FailureCount is kept,
// so another failure goes on with the long delays instead of starting over.
void RequestQueue::TryToConnectImmediately() {
    if (!_requests.empty()) _requests.front()->NextAttemptTimestamp = Now() + 1.0;
}

std::int32_t RequestQueue::CurrentRequestFailureCount() const {
    return _requests.empty() ? 0 : _requests.front()->FailureCount;
}

void RequestQueue::ClearAllRequests() {
    core::ConsoleLog::LogError("That method is obsolete");
}

// At most one sequential item finishes per frame, and its successor starts on the next frame at
// the earliest. A head that is waiting for a retry holds back everything behind it.
void RequestQueue::UpdateProviderOnOnUpdate() {
    if (_requests.empty() && _asyncRequests.empty()) return;
    if (_frozen) {
        core::ConsoleLog::LogWarning("Request queue was frozen");
        return;
    }
    ProcessAsync();
    if (_requests.empty()) return;
    // Callbacks may queue or cancel requests, so the head is held and removed by identity.
    const std::shared_ptr<RequestQueueItem> head = _requests.front();
    ProcessRequest(*head);
    if (head->Finished) {
        // Looked up again because a handler may have cancelled the head already; erasing the front
        // blindly would then drop an unsent request.
        if (auto it = std::find(_requests.begin(), _requests.end(), head); it != _requests.end())
            _requests.erase(it);
    }
}

// Walks by index since handlers may append to the list, which would invalidate iterators. Items
// appended meanwhile are reached in this same pass, and the local pointer keeps the current item
// alive.
void RequestQueue::ProcessAsync() {
    size_t i = 0;
    while (i < _asyncRequests.size()) {
        const std::shared_ptr<RequestQueueItem> item = _asyncRequests[i];
        ProcessRequest(*item);
        if (item->Finished) {
            if (auto it = std::find(_asyncRequests.begin(), _asyncRequests.end(), item);
                it != _asyncRequests.end()) {
                _asyncRequests.erase(it);
            }
            continue;  // the next item moved into this index
        }
        ++i;
    }
}

// Advances one item by at most one step and is called every frame until Finished is set. Both a
// waiting item and a transfer still under way simply return.
void RequestQueue::ProcessRequest(RequestQueueItem& item) {
    if (item.Finished) return;
    if (item.NextAttemptTimestamp > Now()) return;
    TryStartProcessingRequest(item);
    // TryStartProcessingRequest has made sure of a loader. ProcessRequestFail releases it and
    // leaves this reference dangling, so each failing branch builds its text first and returns
    // right after.
    const engine::WebRequest& loader = *item.Loader;
    // Limits the whole attempt, download included, and comes before isDone: a reply first noticed
    // after the limit is dropped and requested again. The count in the text is taken before the
    // increment, so a first failure prints 0.
    if (Now() - item.LoadingBeginTimestamp > ConnectionTimeout) {
        ProcessRequestFail(
            item, "Can't process request: Connection timeout. Attemp: " + std::to_string(item.FailureCount),
            false);
        return;
    }
    if (loader.hasError()) {
        ProcessRequestFail(
            item,
            "Can't process request: " + loader.error() + " Attemp: " + std::to_string(item.FailureCount),
            false);
        return;
    }
    if (!loader.isDone()) return;
    // Counted as critical, unlike the transport failures above: an answer did arrive, but not a
    // usable one.
    if (loader.responseCode() != 200) {
        ProcessRequestFail(item,
                           "Server return wrong response code: " + std::to_string(loader.responseCode()) +
                               " with message: " + loader.statusText(),
                           true, static_cast<int>(loader.responseCode()));
        return;
    }

    std::shared_ptr<S::DataCollection> collection;
    std::shared_ptr<S::Response> response;
    if (!ReadReply(item, collection, response)) return;
    // The one response code that is retried; all others finish the item below, refusals included.
    if (response->ResponseCode == S::ResponseCode::BAD_SIGNATURE) {
        // Retried like any critical failure, but a signature the back-end refuses has one usual cause.
        if (!badSignatureExplained_) {
            badSignatureExplained_ = true;
            core::ConsoleLog::LogError(std::string(kBadSignatureExplanation));
        }
        ProcessRequestFail(
            item, "Can't process request - bad signature. Attemp: " + std::to_string(item.FailureCount), true,
            200, response->ResponseCode);
        return;
    }
    // Set before any handler runs, so an answered request cannot be sent again. Definitions are
    // applied ahead of HandleResponse so that handlers see them, and _isFirstRequest is cleared
    // only after ApplyDefinitions has read it.
    item.Finished = true;
    ApplyDefinitions(response);
    _isFirstRequest = false;
    HandleResponse(item, response, collection);
}

// The reply is packed twice: the collection holds the response as bytes of its own. On false the
// failure is already recorded and the loader released, so the caller must stop there; the request
// is sent again later.
bool RequestQueue::ReadReply(RequestQueueItem& item, std::shared_ptr<S::DataCollection>& collection,
                             std::shared_ptr<S::Response>& response) {
    try {
        const auto options = ReplyOptions();
        collection = MessagePackSerializer::Deserialize<S::DataCollection>(item.Loader->body(), options);
        if (!collection) throw std::runtime_error("the reply holds no collection");
        if (collection->Response.IsNull()) throw std::runtime_error("the reply holds no response");
        response = MessagePackSerializer::Deserialize<S::Response>(*collection->Response, options);
        if (!response) throw std::runtime_error("the reply holds no response");
    } catch (const std::exception& e) {
        ProcessRequestFail(item,
                           std::string("Can't process request - broken data: ") + e.what() +
                               " Attemp: " + std::to_string(item.FailureCount),
                           true, 200);
        return false;
    }
    return true;
}

void RequestQueue::ApplyDefinitions(const std::shared_ptr<S::Response>& response) {
    if (!response->DefsData) return;
    core::ConsoleLog::Log("<color=red>Try validate definitions</color>");
    // With version 5 in use, a reply carrying 5 or 4 is ignored and 6 is taken.
    if (response->DefsData->Version <= _definitionsUpdater->DefinitionsVersion) return;
    // The reply is already taken; a failure here must not leave the item to be read a second time.
    try {
        DefinitionsUpdater::SaveDefinitions(response->DefsData);
        // Before the first answer has been handled the new definitions are put to use directly;
        // afterwards they are saved and announced, and the subscribers decide what to do.
        if (_isFirstRequest) {
            _definitionsUpdater->TryUpdateDefinitions();
        } else {
            OnDefUpdate.Invoke(response->DefsData);
        }
    } catch (const std::exception& e) {
        core::ConsoleLog::LogError(std::string("Can't take the definitions of the reply: ") + e.what());
    }
}

// Exceptions from handlers are caught and logged in every branch, so the caller still gets to
// remove the finished item. A refusal raises only the failure event; the item's own OnComplete is
// not called.
void RequestQueue::HandleResponse(RequestQueueItem& item, const std::shared_ptr<S::Response>& response,
                                  const std::shared_ptr<S::DataCollection>& collection) {
    switch (response->ResponseCode) {
        case S::ResponseCode::OK: {
            // Only a success of the same method clears the failure, so an async request that
            // succeeds does not hide why another one is stuck.
            if (lastFailure_ && lastFailure_->Method == item.Method) lastFailure_.reset();
            SessionId = response->SessionId;
            const auto& id = response->PlayerId;
            // The size is tested first because building a fixed 16-byte span from any other length
            // is undefined behaviour.
            if (!id.IsNull() && id->size() == 16 && !DisableWritePlayerIdFromResponse) {
                const rt::Guid player =
                    rt::Guid::FromByteArray(std::span<const std::uint8_t, 16>(id->data(), 16));
                if (!player.IsEmpty()) PlayerId(player);
            }
            // Zero or less means the reply names no short id, and the stored one stays.
            if (response->ShortId > 0) {
                ShortId(response->ShortId);
                core::ConsoleLog::Log("SHORT ID: " + std::to_string(response->ShortId));
            }
            // The ids and the session are stored by now, so a handler can queue a follow-up that
            // carries them. One try covers both calls: if a subscriber of the shared event throws,
            // the item's own handler is skipped.
            try {
                OnComplete.Invoke(response, collection);
                item.OnComplete(response, collection);
            } catch (const std::exception& e) {
                core::ConsoleLog::LogError(
                    rt::Format("Error in processing request '{0}' - exception in OnComplete(...) event, "
                               "check subscribers code {1}",
                               item.Method, std::string(e.what())));
            }
            return;
        }
        case S::ResponseCode::WRONG_REQUEST_SERIAL_NUMBER: {
            const std::string text = "Can't process request: wrong request serial number";
            lastFailure_ = RequestFailure{item.Method, 200, response->ResponseCode, text, item.FailureCount};
            core::ConsoleLog::LogError(text);
            try {
                _onFailed.Invoke(response, std::runtime_error(text));
            } catch (const std::exception& e) {
                core::ConsoleLog::LogException(e);
            }
            return;
        }
        default: {
            const std::string text =
                "Can't process request - bad server response code: " +
                ResponseCodeName(response->ResponseCode) + " " +
                (response->ServerStackTrace.IsNull() ? std::string() : *response->ServerStackTrace);
            lastFailure_ = RequestFailure{item.Method, 200, response->ResponseCode, text, item.FailureCount};
            std::string logged = text;
            // DebugInfo goes to the log alone; the failure record and the event get the shorter
            // text.
            if (!response->DebugInfo.IsNull() && !response->DebugInfo->empty())
                logged += " " + *response->DebugInfo;
            // A hash mismatch report holds both states, each naming the player in full.
            core::ConsoleLog::LogError(MaskPlayerId(std::move(logged), *this));
            try {
                _onFailed.Invoke(response, std::runtime_error(text));
            } catch (const std::exception& e) {
                core::ConsoleLog::LogException(e);
            }
            return;
        }
    }
}

void RequestQueue::TryStartProcessingRequest(RequestQueueItem& item) {
    // Set once, so it keeps the time of the first attempt through all retries.
    if (!item.SendTimstamp)
        item.SendTimstamp = rt::DateTime(engine::Time::UtcNowTicks(), rt::DateTimeKind::Utc);
    if (!item.Loader) RunRequest(item);
}

// Starts a fresh transfer. For an item with a header the body is rebuilt at each attempt: the
// header is serialized into a collection, and the signature is added over the serialized
// collection. Any change to the header therefore has to come before that step.
void RequestQueue::RunRequest(RequestQueueItem& item) {
    if (item.Loader) {
        Abort(item.Loader);
        item.Loader.reset();
    }
    if (item.Header) {
        // Identity and session are taken anew at every attempt: a retry after a login carries the new ones.
        item.Header->UserId = GuidBytes(PlayerId());
        item.Header->SessionId = SessionId;
        auto collection = std::make_shared<S::DataCollection>();
        collection->Request = MessagePackSerializer::Serialize(item.Header);
        collection->Data = item.Data;
        collection->State = item.State;
        item.PostData = MessageCoder::AddSignature(MessagePackSerializer::Serialize(collection));
    }
    // Runs at every attempt, so a request retried twice appears in the log three times.
    TryStoreCommandOnDisk(item.PostData);
    const std::string base = _config ? _config->DynamicURL : std::string(Config::kDefaultDynamicURL);
    item.Loader = engine::WebRequest::Post(base + "/" + item.Method, item.PostData);
    item.Loader->Send();
    // Taken after the log write and Send, so the time spent on them does not count towards
    // ConnectionTimeout.
    item.LoadingBeginTimestamp = Now();
}

// Common end of every failed attempt. The critical flag decides the log level, which event is
// raised and which delay curve applies. The item stays in its list.
void RequestQueue::ProcessRequestFail(RequestQueueItem& item, const std::string& message, bool critical,
                                      int status, std::optional<S::ResponseCode> code) {
    if (critical) {
        core::ConsoleLog::LogError(message);
    } else {
        core::ConsoleLog::Log(message);
    }
    // Raised before the delay is worked out, so a first failure is attempt 1 and waits
    // InitialDelay.
    ++item.FailureCount;
    lastFailure_ = RequestFailure{item.Method, status, code, message, item.FailureCount};
    // Earlier failures pass without an event; from this count on, each further one raises it
    // again. With offline shared logic enabled a non-critical failure is only a warning, while a
    // critical one is a problem in either mode.
    if (item.FailureCount >= MaxAttempsToWarning) {
        const bool offline = _config && _config->EnableOfflineSharedLogic;
        const std::runtime_error error(message);
        try {
            if (!offline || critical) {
                OnConnectionProblem.Invoke(nullptr, error);
            } else {
                OnConnectionWarning.Invoke(nullptr, error);
            }
        } catch (const std::exception& e) {
            core::ConsoleLog::LogException(e);
        }
    }
    ScheduleRestartRequest(item, critical);
}

// Releasing the loader is what makes the retry happen: TryStartProcessingRequest starts a transfer
// only when there is none, and would otherwise leave the failed one to be polled again.
void RequestQueue::ScheduleRestartRequest(RequestQueueItem& item, bool critical) {
    item.NextAttemptTimestamp =
        Now() + (critical ? CalculateCriticalDelay(item.FailureCount) : CalculateDelay(item.FailureCount));
    if (item.Loader) {
        Abort(item.Loader);
        item.Loader.reset();
    }
}

std::string RequestQueue::RequestsLogPath() {
    return engine::Application::Current().persistentDataPath() + "/requests.bin";
}

// A debugging aid that must not hold up the request: each failure only logs a warning. The whole
// file is read, extended by one body and rewritten, so the cost of a call grows with the log.
void RequestQueue::TryStoreCommandOnDisk(std::span<const std::uint8_t> signedBody) {
    if (!_config || !_config->DebugWriteRequestsOnDisk) return;
    const std::string path = RequestsLogPath();
    std::shared_ptr<S::BenchmarkRequest> log;
    std::string bytes;
    std::string error;
    const auto status = engine::AtomicFile::Read(path, MaxRequestsLogBytes, bytes, &error);
    if (status == engine::AtomicFile::ReadStatus::Ok) {
        try {
            const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
            log = MessagePackSerializer::Deserialize<S::BenchmarkRequest>(std::span(data, bytes.size()));
        } catch (const std::exception& e) {
            core::ConsoleLog::LogWarning(std::string("The requests log cannot be read and starts afresh: ") +
                                         e.what());
            log = nullptr;
        }
    } else if (status != engine::AtomicFile::ReadStatus::Missing) {
        core::ConsoleLog::LogWarning(
            "The requests log cannot be read and starts afresh: " +
            (status == engine::AtomicFile::ReadStatus::TooLarge ? std::string("too large") : error));
    }
    // Reached with no log when the file is missing, too large or unreadable; the write below then
    // replaces it with a log holding just this request.
    if (!log) log = std::make_shared<S::BenchmarkRequest>();
    if (log->SerializedRequest.IsNull()) log->SerializedRequest = std::vector<rt::Nullable<rt::Bytes>>{};
    log->SerializedRequest->push_back(rt::Bytes(signedBody.begin(), signedBody.end()));
    const rt::Bytes out = MessagePackSerializer::Serialize(log);
    if (!engine::AtomicFile::Write(
            path, std::string_view(reinterpret_cast<const char*>(out.data()), out.size()), &error)) {
        core::ConsoleLog::LogWarning("The requests log cannot be written: " + error);
    }
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::RequestQueue)
