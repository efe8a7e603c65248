#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "backend/config/Config.h"
#include "backend/requests/IRequestQueue.h"
#include "backend/requests/RequestQueueItem.h"
#include "backend/save/IStorage.h"
#include "backend/utils/ITimeProvider.h"
#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "core/di/ObjectPtr.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/scene/MonoBehaviour.h"
#include "runtime/Event.h"
#include "runtime/Nullable.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/base/Command.h"
#include "shared-logic/base/CommandBatch.h"
#include "shared-logic/records/CommandContainer.h"
#include "shared-logic/rules/CommandCode.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "shared-logic/serialization/Serializer.h"

namespace fox::backend {

// The client end of the command stream: numbers and stamps every profile command, applies it at
// once to the client's rules, and hands the commands to the back-end in batches with the state's
// control hash. With offline rules the commands go through the local command log first, so they
// survive a restart until the back-end accepts them. A refused stream (hash mismatch, lost
// commands, wrong session, unsupported commands, a batch the back-end cannot back) is logged with
// the refused commands' names, takes the back-end's profile, wipes the log and blocks every later
// command until the game restarts.
//
// A scene component for the whole run; main thread only.
class CommandProcessor : public engine::MonoBehaviour {
    FOX_CLASS(CommandProcessor, "CorvidLib.SharedLogicClient.CommandProcessor", engine::MonoBehaviour)
    FOX_DEPENDENCIES(CommandProcessor, FOX_DEPENDENCY(_sharedTime), FOX_DEPENDENCY(_config),
                     FOX_DEPENDENCY(_sharedLogic), FOX_DEPENDENCY(_requestQueue), FOX_DEPENDENCY(_storage))

public:
    CommandProcessor();
    ~CommandProcessor() override;

    // After each command has been applied.
    rt::Event<> OnCommandProcessed;
    // After commands were stored or handed to the request queue.
    rt::Event<> OnSyncFinished;
    // Once set, commands are ignored and nothing is sent, for the rest of the run.
    bool BlockedUntilGameRestart = false;

    // Applies one serialized S.CommandContainer and returns the rules' result; null when the
    // processor is blocked or the request queue is frozen. A command issued while another is being
    // applied is refused with an error; a failure of the rules is reported as a critical error and
    // thrown again nested in an error whose text is the player's id.
    core::ObjectPtr ExecuteCommand(const rt::Bytes& commandData,
                                   const std::function<void()>& onProcessingFinished = {});
    template <class T>
    std::shared_ptr<T> ExecuteCommand(const rt::Bytes& commandData,
                                      const std::function<void()>& onProcessingFinished = {}) {
        return core::ObjectCast<T>(ExecuteCommand(commandData, onProcessingFinished));
    }

    // Wraps a command record in its envelope and executes it on the processor of the global
    // container.
    template <class TResult, class TCmd>
    static std::shared_ptr<TResult> Process(const std::shared_ptr<TCmd>& cmd) {
        CommandProcessor& processor = Instance();
        auto container = std::make_shared<S::CommandContainer>();
        container->CommandId = shared::CommandCode::Of<TCmd>();
        container->CommandData = shared::Serializer::Serialize(cmd);
        return processor.ExecuteCommand<TResult>(shared::Serializer::Serialize(container));
    }

    // While one lives, the commands issued go in one batch, whatever the configuration: a purchase's
    // action and its charge, which the back-end accepts only together, are never split between
    // batches. Scopes nest; the last one to end lets the commands go.
    class KeepTogether {
    public:
        explicit KeepTogether(CommandProcessor& processor);
        ~KeepTogether();
        KeepTogether(const KeepTogether&) = delete;
        KeepTogether& operator=(const KeepTogether&) = delete;

    private:
        engine::Ref<CommandProcessor> processor_;
    };

    bool SyncAllowed() const { return syncAllowed_; }
    // Setting it to true runs the sync step at once.
    void SyncAllowed(bool value);

    // Clears the local command log and cancels the batch request in flight.
    void WipeCommandsLogAndRequestsInQueue();

    // Replays the whole local command log (the global container's storage) into `sharedLogic`.
    static void ApplyCommandsFromLogToState(shared::ISharedLogic& sharedLogic);
    static std::int32_t FirstCommandSerialNumber();
    static std::int32_t LastCommandSerialNumber();

    // Injects the services from the global container and subscribes to failed requests.
    void Init();

    // The commands executed since the last hand-over.
    const shared::CommandBatch& RAMBuffer() const { return *ramBuffer_; }
    bool CommandInProgress() const { return _commandInProgress; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Coroutine StartRoutine();

    core::ObjectPtr ProcessCommand(const std::shared_ptr<shared::Command>& command, bool& applied);
    std::int64_t CommandTimestamp();
    // The injected configuration while it lives, else the default one made by Init.
    const Config& ActiveConfig();
    std::uint32_t ConfigSharedLogicCrc();
    std::uint32_t ConfigDefinitionsVersion();
    bool HasRealConfig() const { return static_cast<bool>(_config); }
    bool DebugMode();
    bool OfflineMode();
    ITimeProvider* SharedTime() const;

    void SyncStep();
    // Writes the buffered commands to the local log, the state hash on the last one; false (after a
    // critical error) when the storage failed.
    bool WriteBufferToLog();
    void SendFromLog();
    void SendCommandsToServer(const shared::CommandBatch& batch, std::int32_t hash);
    void OnSyncRequestComplete(const shared::CommandBatch& sent,
                               const std::shared_ptr<S::Response>& response);
    void OnFailedRequest(const std::shared_ptr<S::Response>& response, const std::exception& error);
    void InvokeExecuteScheduled();
    void OnCriticalError(const std::string& message);

    static CommandProcessor& Instance();
    // Where a text copy of the command log would go; nothing writes it.
    static std::string LogPath();

    std::shared_ptr<ITimeProvider> _sharedTime;
    // Set with _sharedTime when the provider is an engine object, so that a destroyed one reads null.
    engine::Ref<ITimeProvider> sharedTimeLiveness_;
    bool sharedTimeIsEngineObject_ = false;
    engine::Ref<Config> _config;
    std::shared_ptr<shared::ISharedLogic> _sharedLogic;
    std::shared_ptr<IRequestQueue> _requestQueue;
    std::shared_ptr<IStorage> _storage;

    std::shared_ptr<Config> defaultConfig_;
    std::shared_ptr<shared::CommandBatch> ramBuffer_;
    float lastSyncTime_ = 0.0f;
    bool _commandInProgress = false;
    bool syncAllowed_ = true;
    std::shared_ptr<RequestQueueItem> syncRequest_;
    // The batch last handed to the request queue, for naming its commands when it is refused.
    std::shared_ptr<const shared::CommandBatch> inFlight_;
    int together_ = 0;

    // The queue the failed-request handler was added to, and the handler.
    std::shared_ptr<IRequestQueue> subscribedQueue_;
    bool storageInitTried_ = false;
    rt::ScopedSubscription failedSubscription_;  // last: it ends before what the handler uses
};

}  // namespace fox::backend
