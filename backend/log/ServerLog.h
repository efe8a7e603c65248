#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "backend/config/Config.h"
#include "backend/log/LogLevel.h"
#include "backend/log/LogMessagesGroup.h"
#include "backend/utils/IPlayerIdProvider.h"
#include "backend/utils/ITimeProvider.h"
#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "core/di/IDependent.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "runtime/Nullable.h"

namespace fox::engine {
class WebRequest;
}

namespace fox::backend {

// Sends numbered log messages of the client to the game's log server: a queue kept in a file across
// runs, posted as one batch at a time with growing pauses between retries. A persistent component
// singleton of the global container, made on the first message. Main thread only.
class ServerLog final : public engine::MonoBehaviour, public core::IDependent {
    FOX_CLASS(ServerLog, "CorvidLib.ServerLogClient.ServerLog", engine::MonoBehaviour, core::IDependent)
    FOX_DEPENDENCIES(ServerLog, FOX_DEPENDENCY(_sharedTime), FOX_DEPENDENCY(_config),
                     FOX_DEPENDENCY(_requestQueue))
public:
    static constexpr std::string_view kMessageNumberKey = "ServerLogMessageNumber";
    static constexpr std::string_view kFileName = "/serverLog.bin";
    static constexpr std::string_view kWriteLogRequest = "WriteLog.ashx";
    static constexpr std::string_view kCountLogErrorRequest = "CountLogError.ashx";
    // A stored queue above this size is dropped rather than read.
    static constexpr std::size_t kMaxStoredBytes = 1'048'576;
    static constexpr std::string_view kUndefinedGameName = "Undefined";

    // Goes into every message and error pack; set it at start-up.
    static inline std::string GameName{kUndefinedGameName};

    static void LogInfo(std::string_view tag, std::string_view message) { Log(LogLevel::Log, tag, message); }
    static void LogDebug(std::string_view tag, std::string_view message) {
        Log(LogLevel::Debug, tag, message);
    }
    static void LogError(std::string_view tag, std::string_view message) {
        Log(LogLevel::Error, tag, message);
    }
    static void LogException(std::string_view tag, std::string_view message) {
        Log(LogLevel::Exception, tag, message);
    }
    // Finds or makes the instance (and the console error counter when the configuration asks for
    // it), then records the message.
    static void Log(LogLevel level, std::string_view tag, std::string_view message);
    // Routes the back-end log lines of the link and the save storages (ServerLogSink) here.
    static void InstallSink();
    // The persistent-data folder's "/serverLog.bin".
    static std::string ServerLogPath();

    ServerLog() = default;
    // A copy starts empty: the queue and the request in flight belong to one instance.
    ServerLog(const ServerLog&) = delete;
    ServerLog& operator=(const ServerLog&) = delete;

    void LogMessage(LogLevel level, std::string_view tag, std::string_view message);
    // Writes the whole queue to ServerLogPath (a failure is ignored) and returns its bytes. Before
    // the stored queue has been read back, the file is left alone.
    rt::Bytes SaveLogs();

    const LogMessagesGroup& messages() const { return _messages; }
    bool requestInFlight() const { return _request != nullptr; }

    float MaxSyncDelay = 2.0f;
    std::int32_t MaxResendAttemps = 15;

    void OnInjected() override;
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    engine::Coroutine SendLoop();
    void RestoreMessages();
    void Post();
    ITimeProvider* SharedTime() const;
    IPlayerIdProvider* PlayerIds() const;

    std::shared_ptr<ITimeProvider> _sharedTime;
    engine::Ref<Config> _config;
    std::shared_ptr<IPlayerIdProvider> _requestQueue;
    // Providers that are engine objects count only while they live.
    engine::Ref<ITimeProvider> sharedTimeLiveness_;
    engine::Ref<IPlayerIdProvider> requestQueueLiveness_;
    bool sharedTimeIsEngineObject_ = false;
    bool requestQueueIsEngineObject_ = false;

    double _lastSyncTimestamp = 0;
    std::int32_t _resendAttemp = 0;
    LogMessagesGroup _messages;
    std::shared_ptr<engine::WebRequest> _request;
    rt::Bytes _serializedMessagesBytes;
    std::size_t messagesToSendCount = 0;
    bool restored_ = false;
};

}  // namespace fox::backend
