/*
 * Queues log messages in memory and posts them to the log server in batches, one request at a
 * time. The static entry finds or creates the component, which numbers and stamps each message and
 * appends it to the queue. A coroutine started with the component first puts the stored queue of
 * an earlier run back, then polls about once a second to post, retry or drop what was delivered.
 * The queue is also written to a file when a batch is taken and when the application loses focus,
 * pauses or quits.
 */
#include "backend/log/ServerLog.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>

#include "backend/log/Platform.h"
#include "backend/log/ServerLogSink.h"
#include "backend/log/ServerLogUnityErrorsHandler.h"
#include "core/di/ContainerExtensions.h"
#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/settings/AtomicFile.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/web/WebRequest.h"
#include "runtime/ClientLocal.h"

namespace fox::backend {

namespace {

// A reply is a delivery only with a success status; anything else leaves the batch queued.
bool Delivered(const engine::WebRequest& request) {
    return request.state() == engine::WebRequestState::Done && request.responseCode() >= 200 &&
           request.responseCode() < 300;
}

// The error_code overload reports a failure through its argument instead of throwing, so a file
// that is already gone does not disturb the send loop.
void TryDelete(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// The shared pointer alone cannot tell whether an engine object is still alive, so for those the
// Ref decides and the result may be null while `held` is not. Other objects have no such state and
// come straight from the shared pointer.
template <class I>
I* Live(const std::shared_ptr<I>& held, bool isEngineObject, const engine::Ref<I>& liveness) {
    if (!held) return nullptr;
    return isEngineObject ? liveness.get() : held.get();
}

}  // namespace

void ServerLog::Log(LogLevel level, std::string_view tag, std::string_view message) {
    std::shared_ptr<core::Container> container = core::ContainerHolder::Container();
    // Each client of the process has its own.
    static rt::ClientLocal<engine::Ref<ServerLog>> instances;
    engine::Ref<ServerLog>& kept = instances.Get();
    // An instance the container already supplies is preferred; one is registered only when this
    // gives none. The Ref is tested on each call, so an emptied one is resolved again.
    if (!kept) kept = engine::Ref<ServerLog>(container->Resolve<ServerLog>().get());
    if (!kept) {
        core::ContainerExtensions::RegisterUnitySingleton<ServerLog>(*container, {}, true);
        kept = engine::Ref<ServerLog>(container->Resolve<ServerLog>().get());
        std::shared_ptr<Config> config = container->Resolve<Config>();
        if (config && config->LogCollectEngineErrors) {
            core::ContainerExtensions::RegisterUnitySingleton<ServerLogUnityErrorsHandler>(*container, {},
                                                                                           true);
            // Resolved only for its effect of bringing the handler into being; the result is not
            // needed.
            container->Resolve<ServerLogUnityErrorsHandler>();
        }
    }
    if (ServerLog* instance = kept.get()) instance->LogMessage(level, tag, message);
}

void ServerLog::InstallSink() {
    ServerLogSink::Set([](ServerLogLevel level, std::string_view tag, std::string_view message) {
        // Without a running engine there is no component to keep the line: echo it instead.
        if (engine::Engine::Current() == nullptr) {
            ServerLogSink::Echo(level, tag, message);
            return;
        }
        // The level is carried over by number, so ServerLogLevel and LogLevel must keep the same
        // values.
        Log(static_cast<LogLevel>(level), tag, message);
    });
}

std::string ServerLog::ServerLogPath() {
    return engine::Application::Current().persistentDataPath() + std::string(kFileName);
}

// Must run once both providers are filled in and before SharedTime() or PlayerIds() is asked,
// since those rely on the flags and Refs set here.
void ServerLog::OnInjected() {
    sharedTimeIsEngineObject_ = dynamic_cast<const engine::Object*>(_sharedTime.get()) != nullptr;
    sharedTimeLiveness_ = engine::Ref<ITimeProvider>(_sharedTime.get());
    requestQueueIsEngineObject_ = dynamic_cast<const engine::Object*>(_requestQueue.get()) != nullptr;
    requestQueueLiveness_ = engine::Ref<IPlayerIdProvider>(_requestQueue.get());
}

ITimeProvider* ServerLog::SharedTime() const {
    return Live(_sharedTime, sharedTimeIsEngineObject_, sharedTimeLiveness_);
}

IPlayerIdProvider* ServerLog::PlayerIds() const {
    return Live(_requestQueue, requestQueueIsEngineObject_, requestQueueLiveness_);
}

// Only reports what is missing and leaves the component in place; LogMessage and SendLoop test the
// same dependencies again for themselves.
void ServerLog::Awake() {
    core::ContainerHolder::Container()->BuildUp(*this);
    if (!_config) {
        core::ConsoleLog::Log("Config is null! ServerLogClient will not work");
        return;
    }
    if (!_config->LogServerEnabled) return;
    if (!SharedTime()) {
        core::ConsoleLog::Log(
            "ITimeProvider is null! ServerLogClient will not work. You can register it in container: "
            "container.RegisterCustom<ITimeProvider>(() => container.Resolve<SharedTime>());");
    }
    if (!PlayerIds()) {
        core::ConsoleLog::Log(
            "IPlayerIdProvider is null!  ServerLogClient will not work. You can register it in container: "
            "container.RegisterCustom<IPlayerIdProvider>(() => container.Resolve<RequestQueue>());");
    }
}

void ServerLog::Start() {
    StartCoroutine(SendLoop());
}

// With a provider or the configuration missing, or the log server switched off, the message is
// dropped before it takes a number, so such drops leave no gap in the numbering.
void ServerLog::LogMessage(LogLevel level, std::string_view tag, std::string_view message) {
    IPlayerIdProvider* players = PlayerIds();
    ITimeProvider* time = SharedTime();
    if (!players || !time || !_config || !_config->LogServerEnabled) return;
    if (GameName == kUndefinedGameName)
        core::ConsoleLog::Log("Please set ServerLogClient.GameName to appropriate value");

    engine::Engine* running = engine::Engine::Current();
    engine::PlayerPrefs& prefs = running ? running->playerPrefs() : engine::PlayerPrefs::Current();
    // Wraps like the stored 32-bit setting it is, never overflowing.
    const auto number =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(prefs.GetInt(kMessageNumberKey, 0)) + 1u);
    // The last number used is kept in the preferences rather than in a member: with 41 stored, the
    // text "boot" is queued as "42 boot" and 42 is stored.
    prefs.SetInt(kMessageNumberKey, number);

    const engine::Application& application = engine::Application::Current();
    backend::LogMessage entry;
    entry.Time = time->Now();
    entry.Message = std::to_string(number) + " " + std::string(message);
    entry.Tag = std::string(tag);
    entry.Type = level;
    entry.PlayerId = players->PlayerId();
    entry.PlayerIdString = entry.PlayerId.ToString();
    entry.Game = GameName;
    entry.BuildVersion = application.version();
    entry.Platform = PlatformOf(application);
    // Appending keeps the queue oldest first, which lets SendLoop remove a delivered batch from
    // the front while new messages arrive at the back.
    _messages.Messages.push_back(std::move(entry));

    std::string line = "ServerLog: ";
    line.append(tag).append(" ").append(message);
    core::ConsoleLog::Log(line);
}

// Returns the serialized queue whether or not the file was written, so SendLoop can post exactly
// these bytes.
rt::Bytes ServerLog::SaveLogs() {
    const std::string json = _messages.ToJson();
    // Until the previous run's queue is back in memory, the file is the only copy of it.
    if (restored_) engine::AtomicFile::Write(ServerLogPath(), json);  // a failure only costs the copy
    return rt::Bytes(json.begin(), json.end());
}

void ServerLog::OnApplicationFocus(bool focused) {
    if (!focused) SaveLogs();
}

// A mobile system may end a paused application without a quit call, so the queue is saved here
// already.
void ServerLog::OnApplicationPause(bool paused) {
    if (paused) SaveLogs();
}

void ServerLog::OnApplicationQuit() {
    SaveLogs();
}

void ServerLog::RestoreMessages() {
    // Set before reading, so saving is allowed from now on even if the file turns out absent, too
    // large or damaged.
    restored_ = true;
    try {
        const std::string path = ServerLogPath();
        std::string text;
        switch (engine::AtomicFile::Read(path, kMaxStoredBytes, text)) {
            case engine::AtomicFile::ReadStatus::Ok: break;
            case engine::AtomicFile::ReadStatus::TooLarge:
                core::ConsoleLog::Log("Server log is too big. Destroying server log");
                TryDelete(path);
                return;
            default: return;
        }
        // Parsed into a local group first: if this throws, the messages already in memory are
        // untouched.
        LogMessagesGroup stored = LogMessagesGroup::FromJson(text);
        // Stored messages go in front because they are older than those logged before the loop
        // started.
        _messages.Messages.insert(_messages.Messages.begin(),
                                  std::make_move_iterator(stored.Messages.begin()),
                                  std::make_move_iterator(stored.Messages.end()));
    } catch (...) {
        // A damaged copy is worth less than a client that keeps logging.
    }
}

// Sends the bytes kept from when the batch was taken, so a retry repeats the same batch even if
// the queue has grown. Callers make sure _config is set.
void ServerLog::Post() {
    _request = engine::WebRequest::Post(_config->LogServer + std::string(kWriteLogRequest),
                                        _serializedMessagesBytes);
    _request->Send();
}

// Each pass handles one of four states: no request, a delivered one, a finished but failed one, or
// one still running, which just waits for the next pass.
engine::Coroutine ServerLog::SendLoop() {
    if (!SharedTime() || !_config || !PlayerIds()) co_return;
    RestoreMessages();
    if (!_config->LogServerEnabled) {
        set_enabled(false);
        co_return;
    }
    for (;;) {
        if (!_config) co_return;  // the configuration went away with its engine
        if (!_request) {
            if (engine::Time::realtimeSinceStartupAsDouble() - _lastSyncTimestamp > MaxSyncDelay &&
                !_messages.Messages.empty()) {
                // Count and bytes are taken with no suspension between them, so both describe the
                // same messages.
                messagesToSendCount = _messages.Messages.size();
                _serializedMessagesBytes = SaveLogs();
                _resendAttemp = 0;
                Post();
            }
        } else if (Delivered(*_request)) {
            // With 5 messages posted and 2 logged meanwhile, the queue holds 7; the first 5 go and
            // 2 stay. The minimum keeps the erase inside the queue.
            const std::size_t sent = std::min(messagesToSendCount, _messages.Messages.size());
            _messages.Messages.erase(_messages.Messages.begin(),
                                     _messages.Messages.begin() + static_cast<std::ptrdiff_t>(sent));
            TryDelete(ServerLogPath());
            _request.reset();
        } else if (_request->isDone()) {
            if (_resendAttemp < MaxResendAttemps) {
                ++_resendAttemp;
                // The wait grows by a second with each attempt: 1, then 2, then 3.
                co_await engine::WaitForSecondsRealtime(static_cast<float>(_resendAttemp));
                // The configuration may have gone during the wait, and Post dereferences it.
                if (!_config) co_return;
                Post();
            } else {
                core::ConsoleLog::LogError("Unable to send log to server " + _config->LogServer);
                // Giving up drops only the request; its messages stay queued and go into a later
                // batch.
                _request.reset();
                _resendAttemp = 0;
            }
        }
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::ServerLog)
