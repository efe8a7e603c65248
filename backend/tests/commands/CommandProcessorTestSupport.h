/*
 * Supplies the fixture and the in-memory doubles that the command processor tests are built from.
 * A command packed by the fixture goes through the processor into the fake rules, which count it
 * and change their hash; from there it can be followed into the processor's buffer, the storage
 * map or the list of sent requests. Replies come only when a test calls Answer. The doubles reach
 * the processor through the global container, so a test registers configuration, queue and time as
 * it needs them and then calls Start, which adds the component and runs one frame.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/commands/CommandProcessor.h"
#include "backend/commands/SharedLogicCommand.h"
#include "backend/config/Config.h"
#include "backend/events/RequestQueueEventProcessor.h"
#include "backend/requests/IRequestQueue.h"
#include "backend/save/IStorage.h"
#include "backend/tests/save/SaveTestSupport.h"
#include "backend/utils/ITimeProvider.h"
#include "core/di/EngineObjectPtr.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/scene/GameObject.h"
#include "shared-logic/base/SharedLogicException.h"
#include "shared-logic/records/CommandContainer.h"
#include "shared-logic/records/ContractModule_StartContract.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "shared-logic/serialization/Serializer.h"

namespace fox::backend::testing {

// The rules as the processor sees them: a serial, a state whose bytes and hash follow the applied
// commands, scheduled deliveries, and hooks to act inside a command.
class FakeSharedLogic : public rt::Object, public shared::ISharedLogic {
    FOX_INLINE_CLASS(FakeSharedLogic, "Tests.FakeSharedLogic", rt::Object, shared::ISharedLogic)
public:
    // A copy of one command as the rules saw it, with the id and data already taken out of the
    // serialized container.
    struct Applied {
        std::int32_t Serial = 0;
        std::int64_t Timestamp = 0;
        std::int32_t CommandId = 0;
        rt::Bytes CommandData;
    };

    FakeSharedLogic() {
        // The count is cleared before OnDeliver runs, so anything that callback schedules is
        // counted for the next delivery instead of being wiped. An event with nothing pending
        // changes nothing and skips the callback.
        onExecuteScheduled_.Add([this] {
            const int pending = PendingScheduled;
            PendingScheduled = 0;
            Delivered += pending;
            if (pending > 0 && OnDeliver) OnDeliver();
        });
    }

    std::vector<Applied> applied;
    // One entry for each ApplyCommands call that finished, which lets a test tell one replay of 1,
    // 2 from two separate calls. Serials that Process skipped as already applied are listed too.
    std::vector<std::vector<std::int32_t>> appliedBatches;
    // Runs inside the command, after the serial moved; may throw, schedule or issue commands.
    std::function<void(const Applied&)> OnApply;
    std::function<void()> OnDeliver;
    int PendingScheduled = 0;
    int Delivered = 0;
    // Serial of the last applied command; the next one accepted is exactly Serial + 1.
    std::int32_t Serial = 0;
    // Changes with every applied command, so that hash and bytes follow the state.
    std::int32_t StateCounter = 0;
    rt::Guid Player = rt::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");

    // Two applied commands give 5000 + 2 * 31 = 5062, so a test can tell which state a hash was
    // taken from.
    std::int32_t GetStateControlHash() override { return 5000 + StateCounter * 31; }
    // Only the low eight bits of the counter are kept, so the bytes repeat after 256 commands
    // while the hash goes on changing.
    rt::Bytes SerializedState() override { return rt::Bytes{0x53, static_cast<std::uint8_t>(StateCounter)}; }
    // Goes through Process one by one. If one command throws, those before it stay applied but the
    // batch is not recorded.
    void ApplyCommands(const std::vector<std::shared_ptr<shared::Command>>& commands) override {
        std::vector<std::int32_t> serials;
        for (const auto& c : commands) {
            serials.push_back(c->SerialNumber);
            Process(*c);
        }
        appliedBatches.push_back(serials);
    }
    // Applies one command in strict serial order. With Serial at 3, a command numbered 3 or lower
    // returns null and changes nothing, 4 is applied, and 5 throws LOST_COMMANDS. The data is
    // deserialized before these checks, so even a skipped duplicate has its bytes read.
    core::ObjectPtr Process(const shared::Command& command) override {
        auto envelope = shared::Serializer::Deserialize<S::CommandContainer>(*command.SerializedCommandData);
        if (command.SerialNumber <= Serial) return nullptr;
        if (command.SerialNumber != Serial + 1)
            throw shared::SharedLogicException(shared::SharedLogicExceptionType::LOST_COMMANDS,
                                               "Some commands were lost.");
        // Serial, history and counter all move before OnApply runs. A hook that throws therefore
        // leaves the command applied, and a hook that issues another command finds the rules ready
        // for the next serial.
        Serial = command.SerialNumber;
        // Null command data is recorded as empty bytes, so tests can compare it without a null
        // check.
        Applied a{command.SerialNumber, command.Timestamp, envelope->CommandId,
                  envelope->CommandData.IsNull() ? rt::Bytes{} : *envelope->CommandData};
        applied.push_back(a);
        ++StateCounter;
        if (OnApply) OnApply(a);
        return Result;
    }
    // Returned for each applied command; null unless a test sets it, so a null result alone does
    // not show that a command was skipped.
    core::ObjectPtr Result;
    std::string StateInJson() override { return "{}"; }
    std::int32_t CommandSerialNumber() const override { return Serial; }
    // Moves the serial without touching StateCounter, so the hash and bytes stay as they were.
    // Tests use the serial to start with rules that are already some commands in.
    void CommandSerialNumber(std::int32_t value) override { Serial = value; }
    std::uint32_t SharedLogicVersion() const override { return 0; }
    void SharedLogicVersion(std::uint32_t) override {}
    void Log(const std::string&) override {}
    rt::DateTime CommandTimestamp() const override { return {}; }
    void CommandTimestamp(rt::DateTime) override {}
    rt::Event<>& OnExecuteScheduled() override { return onExecuteScheduled_; }
    core::ObjectPtr GetModule(const rt::Type&) override { return nullptr; }
    // A private container of the fake's own, separate from the global one the fixture registers
    // services in.
    const std::shared_ptr<core::Container>& Container() const override { return _container; }
    rt::Guid PlayerId() const override { return Player; }
    void PlayerId(const rt::Guid& value) override { Player = value; }
    std::string PlayerName() const override { return {}; }
    std::string CommandsInJson(const std::vector<std::shared_ptr<shared::Command>>&) override { return {}; }
    const std::vector<const rt::Type*>& SerializableModules() const override { return modules_; }
    const std::shared_ptr<shared::ISerializer>& Serializer() const override { return serializer_; }
    void Serializer(std::shared_ptr<shared::ISerializer> value) override { serializer_ = std::move(value); }
    std::string GetHumanReadableInfo(const std::string&) override { return {}; }

private:
    rt::Event<> onExecuteScheduled_;
    std::shared_ptr<core::Container> _container = std::make_shared<core::Container>();
    std::vector<const rt::Type*> modules_;
    std::shared_ptr<shared::ISerializer> serializer_ = shared::Serializer::Implementation();
};

// A save storage in memory that keeps what it is given and counts transactions. What a transaction
// writes is kept only when it commits.
class MemoryStorage : public rt::Object, public IStorage {
    FOX_INLINE_CLASS(MemoryStorage, "Tests.MemoryStorage", rt::Object, IStorage)
public:
    // The committed log, keyed by serial. The map keeps it in ascending order, which the range and
    // first/last queries below depend on.
    std::map<std::int32_t, Command> commands;
    rt::Nullable<rt::Bytes> profile;
    // Counts attempts, while committed counts successes; a gap between the two means that a
    // transaction failed or was left open.
    int begun = 0;
    int committed = 0;
    // Makes AddCommand throw before it stores or stages anything, inside a transaction or out of
    // it.
    bool failAddCommand = false;
    bool failCommit = false;
    std::vector<std::pair<std::int32_t, std::int32_t>> removed;

    // Drops whatever an earlier transaction staged but did not commit, so a write that failed
    // halfway cannot leak into the next one.
    void BeginTransaction() override {
        ++begun;
        inTransaction_ = true;
        staged_.clear();
        stagedProfile_ = nullptr;
    }
    // Moves the staged commands and profile into the visible fields. The failCommit check comes
    // before the copying, so a failed commit leaves the log and profile exactly as they were and
    // is not counted.
    void Commit() override {
        inTransaction_ = false;
        if (failCommit) throw std::runtime_error("disk I/O error");
        ++committed;
        for (const auto& [serial, c] : staged_) commands[serial] = c;
        // A transaction that wrote only commands keeps the profile already stored.
        if (!stagedProfile_.IsNull()) profile = stagedProfile_;
        staged_.clear();
        stagedProfile_ = nullptr;
    }
    void AddCommand(const Command& command) override {
        if (failAddCommand) throw std::runtime_error("disk full");
        (inTransaction_ ? staged_ : commands)[command.SerialNumber] = command;
    }
    // Both bounds are inclusive and the result is in ascending serial order. Commands staged in an
    // open transaction are not returned.
    std::vector<Command> GetCommands(std::int32_t from, std::int32_t to) override {
        std::vector<Command> out;
        for (const auto& [serial, c] : commands)
            if (serial >= from && serial <= to) out.push_back(c);
        return out;
    }
    bool IsHaveAnyCommands() override { return !commands.empty(); }
    // An empty log reports 0 as its first and last serial, so 0 cannot be told from a stored
    // command numbered 0 by this call alone.
    std::int32_t FirstCommandSerial() override { return commands.empty() ? 0 : commands.begin()->first; }
    std::int32_t LastCommandSerial() override { return commands.empty() ? 0 : commands.rbegin()->first; }
    // Removes an inclusive range and returns how many commands went. It works on the committed log
    // directly, even inside a transaction, and notes the requested range in removed whether or not
    // anything matched.
    std::int32_t RemoveCommandsRange(std::int32_t from, std::int32_t to) override {
        removed.emplace_back(from, to);
        std::int32_t n = 0;
        for (auto it = commands.begin(); it != commands.end();) {
            if (it->first >= from && it->first <= to) {
                // erase returns the iterator after the removed entry, so only the other branch
                // advances by itself.
                it = commands.erase(it);
                ++n;
            } else {
                ++it;
            }
        }
        return n;
    }
    rt::Nullable<rt::Bytes> UserProfile() override { return profile; }
    void SetUserProfile(const rt::Nullable<rt::Bytes>& value) override {
        // A null value is ignored rather than stored, so a profile cannot be cleared through this
        // call.
        if (value.IsNull()) return;
        (inTransaction_ ? stagedProfile_ : profile) = value;
    }
    bool IsStorageEmpty() override { return commands.empty() && profile.IsNull(); }
    // Strings are dropped, and GetString below answers with the caller's default, as a storage
    // without that key would.
    void SetString(std::string_view, const rt::Nullable<std::string>&) override {}
    rt::Nullable<std::string> GetString(std::string_view, const rt::Nullable<std::string>& d) override {
        return d;
    }
    bool IsUserProfileCorrupted() override { return false; }
    bool IsStringCorrupted(std::string_view) override { return false; }
    void Dispose() override {}

    // Puts a command straight into the committed log, past transactions, counters and failure
    // flags, as if an earlier run had left it there. Passing nullopt as hash makes a command from
    // inside a group. Serial 10 gets the single data byte 10 and timestamp 1010; the data is not a
    // packed container.
    Command Stored(std::int32_t serial, std::uint32_t crc, std::optional<std::int32_t> hash) {
        Command c;
        c.SerialNumber = serial;
        c.SerializedCommandData = rt::Bytes{static_cast<std::uint8_t>(serial)};
        c.SharedLogicCrc = crc;
        c.DefinitionsVersion = 7;
        c.Hash = hash;
        c.Timestamp = 1000 + serial;
        commands[serial] = c;
        return c;
    }

private:
    bool inTransaction_ = false;
    // Writes of the open transaction, invisible to the queries above until Commit copies them
    // over.
    std::map<std::int32_t, Command> staged_;
    rt::Nullable<rt::Bytes> stagedProfile_;
};

// A request queue that keeps what it is asked to send and answers when the test says so.
class MemoryRequestQueue : public rt::Object, public IRequestQueue {
    FOX_INLINE_CLASS(MemoryRequestQueue, "Tests.MemoryRequestQueue", rt::Object, IRequestQueue)
public:
    // One recorded request with all its arguments, including the callback that Answer calls later.
    struct Sent {
        std::string method;
        std::shared_ptr<S::Request> header;
        CompleteHandler onComplete;
        rt::Nullable<rt::Bytes> data;
        rt::Nullable<rt::Bytes> state;
        bool async = false;
        std::shared_ptr<RequestQueueItem> item;

        // Decodes the payload anew on each call, so data must not be null.
        std::shared_ptr<shared::CommandBatch> Batch() const {
            return shared::Serializer::Deserialize<shared::CommandBatch>(*data);
        }
        std::vector<std::int32_t> Serials() const {
            std::vector<std::int32_t> out;
            // The local pointer keeps the batch alive during the loop; iterating straight over
            // Batch()->commandsList could leave the list destroyed while it is being read.
            const std::shared_ptr<shared::CommandBatch> batch = Batch();
            for (const auto& c : *batch->commandsList) out.push_back(c->SerialNumber);
            return out;
        }
    };

    std::vector<Sent> sent;
    std::vector<std::shared_ptr<RequestQueueItem>> cancelled;
    bool frozen = false;
    FailedEvent failed;

    std::shared_ptr<RequestQueueItem> SendRequest(const std::string& methodName,
                                                  std::shared_ptr<S::Request> header,
                                                  CompleteHandler onComplete, rt::Nullable<rt::Bytes> data,
                                                  rt::Nullable<rt::Bytes> state, bool async) override {
        // The same item goes to the caller and into sent, so Answer can mark it finished and a
        // test can recognise it among the cancelled ones.
        auto item = std::make_shared<RequestQueueItem>();
        sent.push_back(Sent{methodName, std::move(header), std::move(onComplete), std::move(data),
                            std::move(state), async, item});
        return item;
    }
    // Only notes the item: the request stays in sent and its callback is not called.
    void CancelRequest(const std::shared_ptr<RequestQueueItem>& item) override { cancelled.push_back(item); }
    FailedEvent& OnFailed() override { return failed; }
    bool IsFrozen() const override { return frozen; }

    // The reply to the request at `index`: OK goes to its callback, any other code to OnFailed.
    void Answer(size_t index, S::ResponseCode code, rt::Nullable<rt::Bytes> actualProfile = {},
                rt::Nullable<std::string> debugInfo = {}) {
        // An index with no request behind it throws out_of_range, which fails the test instead of
        // reading past the end.
        Sent& s = sent.at(index);
        // Set before the handlers run, so one that looks at the item already sees it as finished.
        s.item->Finished = true;
        auto response = std::make_shared<S::Response>();
        response->ResponseCode = code;
        response->ActualUserProfile = std::move(actualProfile);
        response->DebugInfo = std::move(debugInfo);
        if (code == S::ResponseCode::OK) {
            s.onComplete(response, std::make_shared<S::DataCollection>());
        } else {
            failed.Invoke(response, std::runtime_error("Can't process request - bad server response code"));
        }
    }
};

class FixedTime : public rt::Object, public ITimeProvider {
    FOX_INLINE_CLASS(FixedTime, "Tests.FixedTime", rt::Object, ITimeProvider)
public:
    // The clock stands still until a test changes this value.
    std::int64_t ticks = 638000000000000000;
    rt::DateTime Now() override { return rt::DateTime(ticks); }
};

// The processor on a scene object of an engine on a manual clock, with in-memory services in a
// fresh global container.
class CommandProcessorTest : public core::testing::CoreEngineTest {
protected:
    static constexpr std::uint32_t kCrc = 0xC0FFEE;
    static constexpr std::uint32_t kDefs = 42;

    // The critical error event is static and outlives the fixture, so the subscription is kept for
    // the destructor to remove. Storage is the one service registered here; the others are left to
    // the test, because a missing one can be the case under test.
    CommandProcessorTest() {
        critical_ = RequestQueueEventProcessor::OnSharedLogicExceptionEvent.Add(
            [this](const std::string& message) { criticalErrors.push_back(message); });
        container().RegisterInstance<IStorage>(storage);
    }
    ~CommandProcessorTest() override {
        // Without this, an error raised in a later test would call a lambda whose fixture is gone.
        RequestQueueEventProcessor::OnSharedLogicExceptionEvent.Remove(critical_);
    }

    // An online configuration (local state off) in the global container.
    Config& UseConfig(bool offline = false, std::int32_t batchSize = 1, float timeout = 0.0f) {
        // The returned reference lets a test change further settings, which it should do before
        // Start runs the first frame.
        config = engine::ScriptableObject::CreateInstance<Config>();
        config->UseLocalState = false;
        config->EnableOfflineSharedLogic = offline;
        config->CommandsBatchSize = batchSize;
        config->CommandsSyncTimeout = timeout;
        config->SharedConfig = std::make_shared<backend::SharedConfig>();
        // The versions a command is stamped with when it is created. They differ from those the
        // tests pass to Stored, so a batch shows whether its version came from here or from the
        // log.
        config->SharedConfig->SharedLogicCrc = kCrc;
        config->SharedConfig->DefinitionsVersion = kDefs;
        container().RegisterInstance<Config>(core::ShareEngineObject(config));
        return *config;
    }
    void UseQueue() { container().RegisterInstance<IRequestQueue>(queue); }
    void UseTime() { container().RegisterInstance<ITimeProvider>(time); }
    void UseLogic() { container().RegisterInstance<shared::ISharedLogic>(logic); }

    // Registers the rules and starts the processor (its start routine runs on the first frame).
    CommandProcessor& Start(bool registerLogic = true) {
        if (registerLogic) UseLogic();
        engine::GameObject* go = engine::GameObject::Create("CommandProcessor");
        processor = go->AddComponent<CommandProcessor>();
        // With a timeout of zero this frame can already send commands found in the log.
        step().Step();
        // Subscribed after the first frame, so syncFinished and processed leave out anything
        // raised during startup.
        processor->OnSyncFinished.Add([this] { ++syncFinished; });
        processor->OnCommandProcessed.Add([this] {
            ++processed;
            if (OnProcessed) OnProcessed();
        });
        return *processor;
    }

    // One command through the facade's packing (a contract start in slot `slot`).
    static rt::Bytes Cmd(std::int32_t slot = 1) {
        auto record = std::make_shared<S::ContractModule_StartContract>();
        // The slot makes the packed bytes differ, so a test can check that the right command was
        // stored.
        record->slotId = slot;
        record->contractId = std::string("c");
        return SharedLogicCommand::Pack(SharedLogicCommand::ContractModule::StartContractCode, record);
    }
    // Start must have run, since processor is null before it. Exceptions from the processor pass
    // through to the test.
    core::ObjectPtr Execute(std::int32_t slot = 1, std::function<void()> finished = {}) {
        return processor->ExecuteCommand(Cmd(slot), std::move(finished));
    }

    // Serials the processor still holds in memory, in buffer order; they leave it when the
    // commands are handed over for sending or written to the log.
    std::vector<std::int32_t> BufferSerials() const {
        std::vector<std::int32_t> out;
        for (const auto& c : *processor->RAMBuffer().commandsList) out.push_back(c->SerialNumber);
        return out;
    }
    // Serials in the committed log, ascending.
    std::vector<std::int32_t> StoredSerials() const {
        std::vector<std::int32_t> out;
        for (const auto& [serial, c] : storage->commands) out.push_back(serial);
        return out;
    }

    std::shared_ptr<FakeSharedLogic> logic = std::make_shared<FakeSharedLogic>();
    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    std::shared_ptr<MemoryRequestQueue> queue = std::make_shared<MemoryRequestQueue>();
    std::shared_ptr<FixedTime> time = std::make_shared<FixedTime>();
    // Null until UseConfig is called; the tests for a missing configuration leave it so.
    Config* config = nullptr;
    CommandProcessor* processor = nullptr;
    std::vector<std::string> criticalErrors;
    std::function<void()> OnProcessed;
    int syncFinished = 0;
    int processed = 0;
    testing::ServerLogCapture serverLog;

private:
    rt::Subscription critical_;
};

}  // namespace fox::backend::testing
