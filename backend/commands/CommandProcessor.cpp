/*
 * Runs the player's commands on the shared rules and carries them to the back-end. ExecuteCommand
 * gives each command a time and the next serial, buffers it in memory and applies it; SyncStep
 * later moves the buffer on. In debug mode that step just stores the state, in offline mode it
 * writes the buffer to a log and sends from there, and otherwise it sends the buffer directly. An
 * OK answer clears sent commands from the log, while a refused stream wipes the log and blocks the
 * processor until the game restarts.
 */
#include "backend/commands/CommandProcessor.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "backend/commands/CommandNames.h"
#include "backend/commands/DeveloperMode.h"
#include "backend/commands/DeveloperSignals.h"
#include "backend/events/PlayerIdText.h"
#include "backend/events/RequestQueueEventProcessor.h"
#include "backend/log/ServerLogSink.h"
#include "backend/records/ProcessCommandsBatchRequest.h"
#include "backend/save/StorageInitializer.h"
#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "engine/app/Application.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/time/Time.h"
#include "runtime/ClientLocal.h"
#include "runtime/DescribeException.h"

namespace fox::backend {
namespace {

constexpr const char* kSaveSystemTag = "SaveSystem";

// Text of the cause an exception carries when it was thrown with std::throw_with_nested; empty for
// one thrown plainly.
std::string InnerMessage(const std::exception& e) {
    const auto* nested = dynamic_cast<const std::nested_exception*>(&e);
    return nested ? rt::DescribeException(nested->nested_ptr()) : std::string();
}

// Serials 4, 5 and 6 give "4, 5, 6"; an empty list gives an empty string.
template <class Serials>
std::string JoinSerials(const Serials& serials) {
    std::string out;
    for (const auto& serial : serials) {
        if (!out.empty()) out += ", ";
        out += std::to_string(serial);
    }
    return out;
}

std::vector<std::int32_t> SerialsOf(const shared::CommandBatch::CommandList& commands) {
    std::vector<std::int32_t> out;
    out.reserve(commands.size());
    for (const auto& c : commands) out.push_back(c->SerialNumber);
    return out;
}

// Tells the answers that end the command stream from the rest. OnFailedRequest wipes the log and
// blocks the processor for the former and changes nothing for the latter.
bool IsRefusedStream(const S::Response& response) {
    const S::ResponseCode code = response.ResponseCode;
    // A batch the back-end cannot back (a grant without its evidence, a time out of range) comes back
    // with the back-end's profile, as a mismatch does.
    if (code == S::ResponseCode::WRONG_REQUEST_DATA) return !response.ActualUserProfile.IsNull();
    return code == S::ResponseCode::HASH_CHECK_FAILED || code == S::ResponseCode::LOST_COMMANDS ||
           code == S::ResponseCode::WRONG_SESSION || code == S::ResponseCode::UNSUPPORTED_COMMANDS;
}

// The names of a batch's commands for a log line, the first `shown` of them.
std::string NamesOf(const shared::CommandBatch::CommandList& commands, std::size_t shown = 32) {
    std::string out;
    for (std::size_t i = 0; i < commands.size() && i < shown; ++i) {
        if (!out.empty()) out += ", ";
        const auto& data = commands[i]->SerializedCommandData;
        out += data.IsNull() ? std::string("no command") : CommandNames::NameOf(*data);
    }
    // With 40 commands and the default limit, the line holds 32 names and ends in " and 8 more".
    if (commands.size() > shown) out += " and " + std::to_string(commands.size() - shown) + " more";
    return out;
}

}  // namespace

// The code empties this buffer's list but does not replace the buffer, so ramBuffer_ is used
// without a null check.
CommandProcessor::CommandProcessor() : ramBuffer_(std::make_shared<shared::CommandBatch>()) {}

CommandProcessor::~CommandProcessor() = default;

void CommandProcessor::Start() {
    StartCoroutine(StartRoutine());
}

// Looks once per frame for the shared rules and calls Init when they are registered. Storage is
// tried before the wait, and the flag is set ahead of the attempt, so a second Start does not
// repeat it even if the first attempt failed.
engine::Coroutine CommandProcessor::StartRoutine() {
    if (!storageInitTried_) {
        storageInitTried_ = true;
        StorageInitializer::TryInitStorage();
    }
    for (;;) {
        if (core::ContainerHolder::Container()->IsRegistred<shared::ISharedLogic>()) {
            Init();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

// May run more than once: the start routine calls it, and ExecuteCommand calls it again while no
// rules are known. Each step therefore has to bear repeating.
void CommandProcessor::Init() {
    core::ContainerHolder::Container()->BuildUp(*this);
    // Remembers which kind of provider this is. A plain one is used as long as the pointer is set;
    // an engine component can be destroyed while the shared pointer still holds it, so SharedTime
    // asks the liveness ref instead.
    sharedTimeIsEngineObject_ = dynamic_cast<const engine::Object*>(_sharedTime.get()) != nullptr;
    sharedTimeLiveness_ = engine::Ref<ITimeProvider>(_sharedTime.get());

    if (!_sharedTime)
        core::ConsoleLog::LogWarning("CommandProcessor: shared time is null - user can cheat with time");
    if (!_config) {
        core::ConsoleLog::LogWarning("CommandProcessor: _config is null, using default");
        if (!defaultConfig_) {
            defaultConfig_ = std::make_shared<Config>();
            defaultConfig_->SharedConfig = std::make_shared<backend::SharedConfig>();
        }
    }
    if (!_requestQueue) {
        core::ConsoleLog::LogWarning(
            "CommandProcessor: _requestQueue is null, user progress won't be sent to server");
        return;
    }
    // A repeated Init with the same queue keeps its subscription; a different queue replaces it.
    if (subscribedQueue_ == _requestQueue) return;
    subscribedQueue_ = _requestQueue;
    failedSubscription_ = _requestQueue->OnFailed().Subscribe<&CommandProcessor::OnFailedRequest>(this);
}

// The failure handler is bound to this object, so it must be unhooked before the object goes.
// Forgetting the queue as well lets a later Init subscribe anew.
void CommandProcessor::OnDestroy() {
    failedSubscription_.Reset();
    subscribedQueue_.reset();
}

ITimeProvider* CommandProcessor::SharedTime() const {
    if (!_sharedTime) return nullptr;
    // An engine component as provider counts only while it lives.
    if (sharedTimeIsEngineObject_) return sharedTimeLiveness_.get();
    return _sharedTime.get();
}

// Gives a config at any time, even before Init has run, by building the same default that Init
// would.
const Config& CommandProcessor::ActiveConfig() {
    if (_config) return *_config;
    if (!defaultConfig_) {
        defaultConfig_ = std::make_shared<Config>();
        defaultConfig_->SharedConfig = std::make_shared<backend::SharedConfig>();
    }
    return *defaultConfig_;
}

// Zero stands for a config without a shared part.
std::uint32_t CommandProcessor::ConfigSharedLogicCrc() {
    const Config& config = ActiveConfig();
    return config.SharedConfig ? config.SharedConfig->SharedLogicCrc : 0;
}

std::uint32_t CommandProcessor::ConfigDefinitionsVersion() {
    const Config& config = ActiveConfig();
    return config.SharedConfig ? config.SharedConfig->DefinitionsVersion : 0;
}

// In this mode commands are neither sent nor written to the command log; SyncStep stores the whole
// state instead.
bool CommandProcessor::DebugMode() {
    return !HasRealConfig() || ActiveConfig().UseLocalState;
}

bool CommandProcessor::OfflineMode() {
    return ActiveConfig().EnableOfflineSharedLogic;
}

// Prefers the shared time and falls back to the engine's UTC clock when there is no provider or
// its component is gone.
std::int64_t CommandProcessor::CommandTimestamp() {
    if (ITimeProvider* time = SharedTime()) return time->Now().Ticks();
    return engine::Time::UtcNowTicks();
}

// Returns null without taking a serial when the processor is blocked, the request queue is frozen
// or a developer command is refused. It throws when called from inside another command, when no
// rules are registered, when the rules or a listener fail, and when the offline log cannot be
// written.
core::ObjectPtr CommandProcessor::ExecuteCommand(const rt::Bytes& commandData,
                                                 const std::function<void()>& onProcessingFinished) {
    if (BlockedUntilGameRestart) return nullptr;
    if (_requestQueue && _requestQueue->IsFrozen()) {
        OnCriticalError("CRITICAL EXCEPTION IN SHARED LOGIC: request queue is frozen");
        return nullptr;
    }
    // Every command comes through here, whichever facade built it.
    if (!DeveloperMode::Enabled()) {
        // Checked before the command gets a serial or a place in the buffer, so a refusal leaves
        // no gap in the stream.
        const std::string developerSignal = DeveloperSignals::DeveloperSignalOf(commandData);
        if (!developerSignal.empty()) {
            core::ConsoleLog::LogWarning("CommandProcessor: developer command " + developerSignal +
                                         " refused, developer mode is off");
            return nullptr;
        }
    }
    // Covers a command that arrives before the start routine has found the rules.
    if (!_sharedLogic) Init();
    // The flag is still set while the rules and the OnCommandProcessed listeners run, so neither
    // may issue a command. The onProcessingFinished callback runs after it is cleared and may.
    if (_commandInProgress)
        throw std::logic_error("You can't call Shared Logic command during execution of another command");
    if (!_sharedLogic) throw std::logic_error("CommandProcessor: no shared logic is registered");

    _commandInProgress = true;
    auto command = std::make_shared<shared::Command>();
    command->Timestamp = CommandTimestamp();
    // Kept for the way back: with 41 here the command takes 42, and if the rules fail the counter
    // returns to 41, so the next command takes 42 again and the serials stay without gaps.
    const std::int32_t serialBefore = _sharedLogic->CommandSerialNumber();
    command->SerialNumber = serialBefore + 1;
    command->SerializedCommandData = commandData;

    core::ObjectPtr result;
    bool applied = false;
    // A command the rules could not apply is no part of the stream: it leaves the buffer and the
    // serial it took. One the rules applied stays, whoever failed after it. Either way the processor
    // takes later commands again.
    auto recover = [&]() {
        if (!applied) {
            auto& list = *ramBuffer_->commandsList;
            // Compares pointers, so no other command is removed; if adding the command was what
            // failed, nothing matches and the list stays as it is.
            list.erase(std::remove(list.begin(), list.end(), command), list.end());
            _sharedLogic->CommandSerialNumber(serialBefore);
        }
        _commandInProgress = false;
    };
    try {
        result = ProcessCommand(command, applied);
    } catch (const std::exception& e) {
        // Runs before the error is announced, so its listeners find the buffer and the serial in
        // order again.
        recover();
        // No stack trace travels with a C++ exception; its place in the text stays empty.
        OnCriticalError("CRITICAL EXCEPTION IN SHARED LOGIC: " + InnerMessage(e) + "\n" + e.what() + "\n");
        // The error names the player as the log does: the full id is a credential of the back-end.
        std::throw_with_nested(std::runtime_error(PlayerIdText(_sharedLogic->PlayerId())));
    } catch (...) {
        recover();
        OnCriticalError("CRITICAL EXCEPTION IN SHARED LOGIC: \nUnknown exception\n");
        // The original exception travels along as the nested one; the outer text is just the
        // player's shortened id.
        std::throw_with_nested(std::runtime_error(PlayerIdText(_sharedLogic->PlayerId())));
    }
    _commandInProgress = false;

    // Offline, the log holds every applied command before the command counts as done, so quitting
    // or a kill before the next sync step loses nothing. A command the log did not take is no
    // success: it stays buffered for the next write, and its caller hears of the failure.
    if (!DebugMode() && OfflineMode() && !WriteBufferToLog())
        throw std::runtime_error(
            "CommandProcessor: the command could not be written to the local command log");

    // Offline, this is reached only once the command is in the log, so the callback can count on
    // it being saved.
    if (onProcessingFinished) onProcessingFinished();

    // Tries to send now and not at the next LateUpdate. SyncStep still applies its own timeout and
    // batch size, and while a KeepTogether lives the attempt is left to its destructor.
    if (HasRealConfig() && ActiveConfig().DontPackMultipleCommands && together_ == 0) {
        SyncStep();
        InvokeExecuteScheduled();
    }
    return result;
}

// Buffers the command first and applies it second. The result of an exception cannot be returned,
// so `applied` tells ExecuteCommand whether the command has to leave the buffer again.
core::ObjectPtr CommandProcessor::ProcessCommand(const std::shared_ptr<shared::Command>& command,
                                                 bool& applied) {
    ramBuffer_->commandsList->push_back(command);
    // Stamped with every command, so the buffer carries the versions in force at its last one.
    ramBuffer_->SharedLogicCrc = ConfigSharedLogicCrc();
    ramBuffer_->DefinitionsVersion = ConfigDefinitionsVersion();
    core::ObjectPtr result = _sharedLogic->Process(*command);
    // Set before the listeners run: an exception from one of them must not remove a command that
    // has already changed the state.
    applied = true;
    OnCommandProcessed.Invoke();
    return result;
}

// Allowing sync tries a step at once. Forbidding it stops later steps but leaves a request already
// under way alone.
void CommandProcessor::SyncAllowed(bool value) {
    syncAllowed_ = value;
    if (value) SyncStep();
}

void CommandProcessor::LateUpdate() {
    SyncStep();
}

// While at least one of these lives, SyncStep does nothing, so the commands issued meanwhile stay
// in one batch. It holds a ref because the processor may be destroyed before the guard.
CommandProcessor::KeepTogether::KeepTogether(CommandProcessor& processor)
    : processor_(engine::Ref<CommandProcessor>(&processor)) {
    ++processor.together_;
}

CommandProcessor::KeepTogether::~KeepTogether() {
    // Guards can nest: with two alive, the inner one takes the count from 2 to 1 and returns, the
    // outer one takes it to 0 and goes on to sync. For a processor that is gone the count is not
    // touched.
    if (!processor_ || --processor_->together_ > 0) return;
    if (processor_->HasRealConfig() && processor_->ActiveConfig().DontPackMultipleCommands) {
        processor_->SyncStep();
        processor_->InvokeExecuteScheduled();
    }
}

// Moves the buffered commands one stage on. It is called every frame and from several other
// places, so it first has to find out whether anything is due.
void CommandProcessor::SyncStep() {
    if (BlockedUntilGameRestart || !_sharedLogic || !syncAllowed_ || together_ > 0) return;
    const Config& config = ActiveConfig();
    const float now = engine::Time::realtimeSinceStartup();
    // Steps that do work lie more than CommandsSyncTimeout apart; a gap of exactly that length is
    // still too short.
    if (!(now - lastSyncTime_ > config.CommandsSyncTimeout)) return;
    const auto buffered = static_cast<std::int64_t>(ramBuffer_->commandsList->size());
    // With a batch size of 10, three buffered commands wait, unless the log still holds some:
    // those make a step due whatever the buffer's size.
    const bool due = buffered >= config.CommandsBatchSize || (_storage && _storage->IsHaveAnyCommands());
    if (!due) return;

    // Set before the outcome is known, so a failed log write also waits out the timeout before the
    // next try.
    lastSyncTime_ = now;

    if (DebugMode()) {
        if (_storage) _storage->SetUserProfile(_sharedLogic->SerializedState());
        InvokeExecuteScheduled();
        ramBuffer_->commandsList->clear();
        OnSyncFinished.Invoke();
        return;
    }

    // The log comes before the network. If the write fails, the step ends with the buffer kept, so
    // commands that are not on disk are not sent.
    if (OfflineMode() && !ramBuffer_->commandsList->empty()) {
        if (!WriteBufferToLog()) return;
    }

    // One request at a time: until it is finished, new commands gather in the buffer or the log
    // and go with a later batch.
    if (!syncRequest_ || syncRequest_->Finished) {
        if (OfflineMode()) {
            SendFromLog();
        } else {
            // The hash is taken now, when the state is the one after the last buffered command, so
            // batch and hash belong together.
            SendCommandsToServer(*ramBuffer_, _sharedLogic->GetStateControlHash());
            if (!ramBuffer_->commandsList->empty()) OnSyncFinished.Invoke();
            // Does not touch the batch being sent, which has a list of its own.
            ramBuffer_->commandsList->clear();
        }
    }

    // Scheduled work of the rules goes on even while an earlier request is still unanswered.
    InvokeExecuteScheduled();
}

// Writes the whole buffer as one transaction and empties it after the commit. An empty buffer
// counts as success, since nothing is left unsaved.
bool CommandProcessor::WriteBufferToLog() {
    auto& list = *ramBuffer_->commandsList;
    if (list.empty()) return true;
    if (!_storage) {
        OnCriticalError(
            "Something went really wrong during operating with storage: no storage is registered ");
        return false;
    }
    std::vector<std::int32_t> written;
    try {
        _storage->BeginTransaction();
        for (size_t i = 0; i < list.size(); ++i) {
            const shared::Command& command = *list[i];
            Command stored;
            stored.SerialNumber = command.SerialNumber;
            stored.SerializedCommandData = command.SerializedCommandData;
            stored.SharedLogicCrc = ConfigSharedLogicCrc();
            stored.DefinitionsVersion = ConfigDefinitionsVersion();
            // The state at hand is the one after the last command, so just that one can carry a
            // hash: of 7, 8 and 9, only 9 gets it. SendFromLog depends on this, as a batch must
            // end at a command with a hash.
            if (i + 1 == list.size()) stored.Hash = _sharedLogic->GetStateControlHash();
            stored.Timestamp = command.Timestamp;
            _storage->AddCommand(stored);
            written.push_back(command.SerialNumber);
        }
        // Part of the same transaction as the commands, so the stored profile and the log describe
        // the same moment.
        _storage->SetUserProfile(_sharedLogic->SerializedState());
        _storage->Commit();
        // Only a committed group leaves the buffer: one whose commit failed is written again.
        list.clear();
    } catch (const std::exception& e) {
        OnCriticalError(std::string("Something went really wrong during operating with storage: ") +
                        e.what() + " ");
        return false;
    }
    OnSyncFinished.Invoke();
    ServerLogSink::LogInfo(kSaveSystemTag, "Commands written to disk: " + JoinSerials(written));
    return true;
}

// Builds one batch from the start of the log. Nothing is removed here; that waits for the OK
// answer, so an unanswered batch can be read and sent again.
void CommandProcessor::SendFromLog() {
    if (!_storage) return;
    const std::vector<Command> stored =
        _storage->GetCommands(_storage->FirstCommandSerial(), _storage->LastCommandSerial());
    shared::CommandBatch batch;
    const bool isEditor = engine::Application::Current().isEditor();
    for (size_t i = 0; i < stored.size(); ++i) {
        const Command& command = stored[i];
        if (i > 0) {
            const Command& previous = stored[i - 1];
            // A batch carries a single pair of versions. If commands 1 to 5 were written under one
            // pair and 6 to 8 under another, this batch ends at 5 with the hash stored there, and
            // 6 to 8 follow once 1 to 5 have left the log.
            if (command.SharedLogicCrc != previous.SharedLogicCrc ||
                command.DefinitionsVersion != previous.DefinitionsVersion) {
                // The commands of the new rules version wait for a batch of their own.
                if (previous.Hash) {
                    batch.controlHash = *previous.Hash;
                    break;
                }
                OnCriticalError("Command version changed, but I can't find command hash in prev command: #" +
                                std::to_string(i));
                return;
            }
        }
        batch.SharedLogicCrc = command.SharedLogicCrc;
        batch.DefinitionsVersion = command.DefinitionsVersion;
        batch.IsEditor = isEditor;
        // Reached for the log's last command only if no version change ended the batch earlier.
        // Without its hash there is nothing to check the state against, so nothing is sent.
        if (i + 1 == stored.size()) {
            if (!command.Hash) {
                OnCriticalError("Can't find command hash in last command: #" + std::to_string(i));
                return;
            }
            batch.controlHash = *command.Hash;
        }
        // A stored command keeps its versions and hash itself; in the form that is sent they
        // belong to the batch, so just the data, serial and time are copied.
        auto c = std::make_shared<shared::Command>();
        c->SerializedCommandData = command.SerializedCommandData;
        c->SerialNumber = command.SerialNumber;
        c->Timestamp = command.Timestamp;
        batch.commandsList->push_back(std::move(c));
    }
    ServerLogSink::LogInfo(kSaveSystemTag,
                           "Commands read from disk: " + JoinSerials(SerialsOf(*batch.commandsList)));
    SendCommandsToServer(batch, batch.controlHash);
}

void CommandProcessor::SendCommandsToServer(const shared::CommandBatch& batch, std::int32_t hash) {
    // An empty batch can get here: outside offline mode a step is also due when only the log holds
    // commands, while the buffer has none.
    if (batch.commandsList->empty()) {
        ServerLogSink::LogInfo(
            kSaveSystemTag,
            "CommandProcessor: I don't have anything to send. Have you got some exceptions in "
            "read/write commands log?");
        return;
    }
    // The completion handler needs the serials sent, not the buffer, which is refilled meanwhile.
    auto sent = std::make_shared<shared::CommandBatch>(batch);
    // A separate list, because SyncStep clears the buffer's right after this call. The commands in
    // it are shared, not copied.
    sent->commandsList = shared::CommandBatch::CommandList(*batch.commandsList);
    rt::Bytes data = shared::Serializer::Serialize(sent);
    // Kept until an OK answer, so that a refusal can be logged with the serials and names of the
    // commands it concerns.
    inFlight_ = sent;

    auto header = std::make_shared<S::Request>();
    header->ProcessCommandsBatchRequest = std::make_shared<S::ProcessCommandsBatchRequest>();
    header->ProcessCommandsBatchRequest->hashCode = hash;
    header->ProcessCommandsBatchRequest->CommandCount = static_cast<std::int32_t>(sent->commandsList->size());
    const engine::Application& app = engine::Application::Current();
    header->ProcessCommandsBatchRequest->IsEditor = app.isEditor() || app.isDebugBuild();

    if (!_requestQueue) return;
    // The callback holds a ref to the processor and shares ownership of the batch: an answer that
    // comes after the processor is gone is ignored, and the sent serials are still there when it
    // comes in time.
    syncRequest_ = _requestQueue->SendRequest(
        "ProcessCommandsBatchRequest", header,
        [self = engine::Ref<CommandProcessor>(this), sent](const std::shared_ptr<S::Response>& response,
                                                           const std::shared_ptr<S::DataCollection>&) {
            if (self) self->OnSyncRequestComplete(*sent, response);
        },
        std::move(data), _sharedLogic->SerializedState(), false);
}

// On OK the batch is no longer in flight, and in offline mode its commands leave the log. After
// any other answer the log stays as it is here; refusals are handled in OnFailedRequest.
void CommandProcessor::OnSyncRequestComplete(const shared::CommandBatch& sent,
                                             const std::shared_ptr<S::Response>& response) {
    if (response && response->ResponseCode == S::ResponseCode::OK) inFlight_.reset();
    if (!OfflineMode() || !response || response->ResponseCode != S::ResponseCode::OK) return;
    const auto& commands = *sent.commandsList;
    ServerLogSink::LogInfo(
        kSaveSystemTag, "Server response: OK. Commands sent to server: " + JoinSerials(SerialsOf(commands)));
    if (commands.empty() || !_storage) return;
    try {
        // Removes just the range that was sent: after a batch of 10 to 14, commands 15 to 17
        // written in the meantime stay for the next one.
        _storage->RemoveCommandsRange(commands.front()->SerialNumber, commands.back()->SerialNumber);
    } catch (const std::exception& e) {
        ServerLogSink::LogError(kSaveSystemTag,
                                std::string("Can't remove log bytes exception ") + e.what() + " ");
    }
}

// Ends the stream after a refusal. With no response, or with a code that is no refusal, it returns
// early and the logged commands remain to be sent again.
void CommandProcessor::OnFailedRequest(const std::shared_ptr<S::Response>& response, const std::exception&) {
    if (!response || !IsRefusedStream(*response)) return;
    if (inFlight_ && !inFlight_->commandsList->empty()) {
        const auto& commands = *inFlight_->commandsList;
        // A mismatch report holds both states: the request queue has logged it, masked.
        const std::string why = response->ResponseCode == S::ResponseCode::HASH_CHECK_FAILED
                                    ? std::string("the states differ")
                                    : response->DebugInfo.ValueOr(std::string());
        std::string line = "CommandProcessor: the back-end refused commands " +
                           std::to_string(commands.front()->SerialNumber) + "-" +
                           std::to_string(commands.back()->SerialNumber) + " (" + NamesOf(commands) +
                           "): " + why + "; its profile is taken and nothing is sent until the game restarts";
        // Masked over the whole line, since the back-end's debug text may name the player too.
        if (_sharedLogic) line = MaskPlayerId(line, _sharedLogic->PlayerId());
        core::ConsoleLog::LogError(line);
    }
    const Config& config = ActiveConfig();
    if ((config.UseLocalState || config.EnableOfflineSharedLogic) && _storage)
        _storage->SetUserProfile(response->ActualUserProfile);
    WipeCommandsLogAndRequestsInQueue();
    // From here on ExecuteCommand returns null and SyncStep returns at once, so no command can be
    // built on the refused state.
    BlockedUntilGameRestart = true;
}

// Drops the saved commands and the pending request together, so neither can bring the old stream
// back. The memory buffer is not cleared here; the block set by OnFailedRequest keeps it from
// being sent.
void CommandProcessor::WipeCommandsLogAndRequestsInQueue() {
    ServerLogSink::LogInfo(kSaveSystemTag, "CommandProcessor: WipeCommandsLogAndRequestsInQueue()");
    if (_storage)
        _storage->RemoveCommandsRange(_storage->FirstCommandSerial(), _storage->LastCommandSerial());
    if (syncRequest_) {
        if (_requestQueue) _requestQueue->CancelRequest(syncRequest_);
        syncRequest_.reset();
    }
}

void CommandProcessor::InvokeExecuteScheduled() {
    if (!_sharedLogic) return;
    rt::Event<>& scheduled = _sharedLogic->OnExecuteScheduled();
    if (!scheduled.Empty()) scheduled.Invoke();
}

void CommandProcessor::OnCriticalError(const std::string& message) {
    // A rules error may quote the state, which names the player in full.
    const std::string masked = _sharedLogic ? MaskPlayerId(message, _sharedLogic->PlayerId()) : message;
    // Listeners and the log both get the masked text. Without rules there is no player id to mask,
    // and the message goes out as it is.
    RequestQueueEventProcessor::OnSharedLogicExceptionEvent.Invoke(masked);
    ServerLogSink::LogException(kSaveSystemTag, "CommandProcessor: " + masked);
}

// Finds the current client's processor and remembers it. Once that processor is destroyed the ref
// reads as empty, and the next call asks the container again.
CommandProcessor& CommandProcessor::Instance() {
    // Each client of the process has its own.
    static rt::ClientLocal<engine::Ref<CommandProcessor>> kept;
    engine::Ref<CommandProcessor>& instance = kept.Get();
    if (!instance) {
        std::shared_ptr<CommandProcessor> resolved =
            core::ContainerHolder::Container()->Resolve<CommandProcessor>();
        // Stores a ref and not the shared pointer, so remembering the processor does not prolong
        // its life.
        instance = engine::Ref<CommandProcessor>(resolved.get());
    }
    if (!instance) throw std::logic_error("CommandProcessor: no command processor is registered");
    return *instance;
}

std::string CommandProcessor::LogPath() {
    return engine::Application::Current().persistentDataPath() + "/commands.txt";
}

// Replays the logged commands on the given rules, with the serials and times they were first run
// with instead of new ones. It takes the storage from the container, so it needs no processor.
void CommandProcessor::ApplyCommandsFromLogToState(shared::ISharedLogic& sharedLogic) {
    std::shared_ptr<IStorage> storage = core::ContainerHolder::Container()->Resolve<IStorage>();
    if (!storage) throw std::logic_error("CommandProcessor: no storage is registered");
    std::vector<std::shared_ptr<shared::Command>> commands;
    for (const Command& stored :
         storage->GetCommands(storage->FirstCommandSerial(), storage->LastCommandSerial())) {
        auto command = std::make_shared<shared::Command>();
        command->SerializedCommandData = stored.SerializedCommandData;
        command->SerialNumber = stored.SerialNumber;
        command->Timestamp = stored.Timestamp;
        commands.push_back(std::move(command));
    }
    sharedLogic.ApplyCommands(commands);
}

// Zero means that no storage is registered, here and in the method for the last serial.
std::int32_t CommandProcessor::FirstCommandSerialNumber() {
    std::shared_ptr<IStorage> storage = core::ContainerHolder::Container()->Resolve<IStorage>();
    return storage ? storage->FirstCommandSerial() : 0;
}

std::int32_t CommandProcessor::LastCommandSerialNumber() {
    std::shared_ptr<IStorage> storage = core::ContainerHolder::Container()->Resolve<IStorage>();
    return storage ? storage->LastCommandSerial() : 0;
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::CommandProcessor)
