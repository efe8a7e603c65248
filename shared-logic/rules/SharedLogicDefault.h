#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/di/Container.h"
#include "core/di/IFeature.h"
#include "core/signals/SignalBus.h"
#include "runtime/DateTime.h"
#include "runtime/Event.h"
#include "runtime/Object.h"
#include "shared-logic/base/IScheduledActionCaller.h"
#include "shared-logic/base/ISharedLogicModule.h"
#include "shared-logic/definitions/DefinitionsPages.h"
#include "shared-logic/records/CommandContainer.h"
#include "shared-logic/records/UserProfile.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "shared-logic/rules/ModuleCatalog.h"
#include "shared-logic/serialization/ISerializer.h"

namespace fox::shared {

class Command;

// The rules engine: owns the player's profile while the client runs and changes it only by numbered
// commands. Client and back-end run the same engine over the same commands and must end with
// byte-identical profiles; GetStateControlHash lets them check.
//
// The engine works on the profile object it was given, in place. Its modules live in its own
// container; their list comes from the concrete engine's ModuleCatalog. Construction builds every
// module and gives each its stored state or its default state, highest MakeDefaultStatePriority
// first; a state that cannot be read ends the construction with an error naming the module.
//
// A command is all or nothing: one that throws leaves every module's state, the serial and the
// scheduled calls as they were before it (a whole packet, for ApplyCommands), so a client that drops
// a failed command still agrees with a back-end that never saw it.
//
// Single-threaded: commands must not be applied while another one runs (the command processor
// guards this).
class SharedLogicDefault : public rt::Object, public ISharedLogic, public IScheduledActionCaller {
    FOX_CLASS(SharedLogicDefault, "CorvidLib.SharedLogicBase.SharedLogicDefault", rt::Object, ISharedLogic,
              IScheduledActionCaller)

public:
    // `modules` must outlive the engine (concrete engines keep theirs for the process).
    SharedLogicDefault(std::shared_ptr<S::UserProfile> profile, std::shared_ptr<DefinitionsPages> definitions,
                       const ModuleCatalog& modules, core::IFeature* feature = nullptr);
    ~SharedLogicDefault() override;
    SharedLogicDefault(const SharedLogicDefault&) = delete;
    SharedLogicDefault& operator=(const SharedLogicDefault&) = delete;

    // The log sink of Log; empty at first, the start-up code adds one.
    rt::Event<const std::string&> OnLogMessage;

    int32_t GetStateControlHash() override;
    rt::Bytes SerializedState() override;
    void ApplyCommands(const std::vector<std::shared_ptr<Command>>& commands) override;
    core::ObjectPtr Process(const Command& command) override;
    using ISharedLogic::Process;
    // A command read before it runs (the back-end's grant check reads each one), with the engine's
    // serializer: its envelope (null without bytes) and the record the envelope carries (null for a
    // code outside the records list, or bytes that do not read: the rules fail on them when they
    // read them).
    struct CommandRead {
        std::shared_ptr<S::CommandContainer> envelope;
        std::shared_ptr<rt::Object> record;
    };
    CommandRead Read(const Command& command) const;
    // The same as Process(command), on what Read gave for it: its bytes are not read again.
    core::ObjectPtr Process(const Command& command, const CommandRead& read);
    std::string StateInJson() override;
    int32_t CommandSerialNumber() const override { return _state->CommandSerialNumber; }
    void CommandSerialNumber(int32_t value) override { _state->CommandSerialNumber = value; }
    uint32_t SharedLogicVersion() const override { return _state->SharedLogicVersion; }
    void SharedLogicVersion(uint32_t value) override { _state->SharedLogicVersion = value; }
    // Quiet while a failed command's rollback replays the commands before it: they logged once.
    void Log(const std::string& message) override {
        if (!replaying_) OnLogMessage.Invoke(message);
    }
    bool Logging() const override { return !replaying_ && !OnLogMessage.Empty(); }
    rt::DateTime CommandTimestamp() const override { return commandTimestamp_; }
    void CommandTimestamp(rt::DateTime value) override { commandTimestamp_ = value; }
    rt::Event<>& OnExecuteScheduled() override { return onExecuteScheduled_; }
    std::uint64_t SchedulingEpoch() const override { return epoch_; }
    rt::Event<>& OnDiscardScheduled() override { return onDiscardScheduled_; }
    core::ObjectPtr GetModule(const rt::Type& type) override;
    using ISharedLogic::GetModule;
    const std::shared_ptr<core::Container>& Container() const override { return _container; }
    // std::invalid_argument unless UserId holds 16 bytes.
    rt::Guid PlayerId() const override;
    void PlayerId(const rt::Guid& value) override;
    std::string PlayerName() const override { return {}; }
    std::string CommandsInJson(const std::vector<std::shared_ptr<Command>>& commands) override;
    const std::vector<const rt::Type*>& SerializableModules() const override {
        return modules_.SerializableModules();
    }
    const std::shared_ptr<ISerializer>& Serializer() const override { return serializer_; }
    void Serializer(std::shared_ptr<ISerializer> value) override { serializer_ = std::move(value); }
    std::string GetHumanReadableInfo(const std::string& format) override;

    const std::shared_ptr<DefinitionsPages>& Defs() const { return _defs; }
    const std::shared_ptr<S::UserProfile>& Profile() const { return _state; }
    const std::shared_ptr<core::SignalBus>& SignalBus() const { return _signalBus; }
    const ModuleCatalog& Modules() const { return modules_; }
    // The modules in the order they received their states at construction.
    const std::vector<std::shared_ptr<ISharedLogicModule>>& InitializationOrder() const {
        return initialized_;
    }

    // Makes `other` hand out this engine's modules, under each module class of the list, so that
    // services built from it can be given rules modules directly. The factories hold the modules
    // weakly: once the engine is gone they give null.
    void RegisterModulesInContainer(core::Container& other);
    // Every definitions table under its declared type and that type's bases, and page-bound lists
    // also under their page's name; a later field of the same type replaces an earlier one.
    static void RegisterDefsInContainer(const DefinitionsPages& definitions, core::Container& container);

protected:
    using ModulesMap = S::UserProfile::ModulesMap;

    // The construction steps after the fields are set up. Called from the constructor, so the hooks
    // below run as this class's (a concrete engine that needs its own passes them in).
    virtual void InitDependencyInjection(const ModulesMap& datas, const DefinitionsPages& definitions);
    virtual void OnSharedLogicInitialized() {}
    virtual void BeforeSharedLogicInitialization(const ModulesMap&, const DefinitionsPages&) {}

    // Runs the module operation that the envelope names. This generic form looks the record up by
    // its code and the module by the record's name; concrete engines replace it by a fixed table.
    virtual core::ObjectPtr ProcessAutoCommand(const S::CommandContainer& command);
    // The last step of the generic dispatch: call `operation` of `module` with the record's fields.
    // The base engine knows no operations (there is no reflection to find them by name).
    virtual core::ObjectPtr InvokeOperation(ISharedLogicModule& module, const std::string& operation,
                                            const rt::Object& record);

    // The full name of the record class of a code ("S.ContractModule_StartContract"); an unknown code
    // is std::out_of_range.
    static std::string CommandType(int32_t commandId);
    // The record of `envelope` as Read gave it, while the top command runs on its CommandRead; null
    // for any other envelope (a command it runs, a replay after a rollback).
    std::shared_ptr<rt::Object> RecordRead(const S::CommandContainer& envelope) const {
        return readAhead_ && readAhead_->envelope.get() == &envelope ? readAhead_->record : nullptr;
    }

private:
    // The states before a command or packet, put back when it throws.
    class Transaction;
    core::ObjectPtr ProcessTop(const Command& command, const CommandRead* read);
    core::ObjectPtr ProcessOne(const Command& command, const CommandRead* read = nullptr);
    // Every module's stored form, now (in initialisation order), as the new rollback point.
    void TakeCheckpoint();
    // Puts the states of the rollback point back and runs the commands applied since, quietly: the
    // states before the failed command, without writing them all before every command.
    void RollBack();

    std::shared_ptr<core::Container> _container;
    std::shared_ptr<S::UserProfile> _state;
    std::shared_ptr<DefinitionsPages> _defs;
    const ModuleCatalog& modules_;
    std::shared_ptr<core::SignalBus> _signalBus;
    std::shared_ptr<ISerializer> serializer_;
    rt::Event<> onExecuteScheduled_;
    rt::Event<> onDiscardScheduled_;
    std::uint64_t epoch_ = 0;
    bool inTransaction_ = false;
    std::string broken_;
    // The rollback point: every module's stored form (initialisation order) and the commands that
    // ran since, in order. Rebuilding from the states and running the same commands again gives the
    // same states: the back-end relies on it for every profile.
    struct Applied {
        int32_t serial = 0;
        std::int64_t timestamp = 0;
        std::shared_ptr<S::CommandContainer> envelope;
    };
    std::vector<rt::Nullable<rt::Bytes>> checkpoint_;
    bool checkpointTaken_ = false;
    std::vector<Applied> sinceCheckpoint_;
    int depth_ = 0;
    bool replaying_ = false;
    // What the top command was read as, while it runs (Process with a CommandRead).
    const CommandRead* readAhead_ = nullptr;
    // For each module of initialized_, its place in _listed.
    std::vector<size_t> initializedSlots_;
    rt::DateTime commandTimestamp_;
    // The modules of the list, in list order, as the container resolved them.
    std::vector<std::shared_ptr<ISharedLogicModule>> _listed;
    std::vector<std::shared_ptr<ISharedLogicModule>> initialized_;
};

}  // namespace fox::shared
