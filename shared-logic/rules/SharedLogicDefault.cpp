/*
 * Runs commands against a player's profile in serial order and undoes a command or packet that
 * fails. Construction fills a container with definitions and modules, resolves the modules and
 * loads their stored states. Process and ApplyCommands open a Transaction and pass each command to
 * ProcessOne, which checks its serial number, unpacks the envelope and calls ProcessAutoCommand.
 * After a failure the last checkpoint is put back and the commands logged in sinceCheckpoint_ are
 * replayed. While the engine runs, the modules hold the current states; SerializedState copies
 * them into the profile's ModulesDict.
 */
#include "shared-logic/rules/SharedLogicDefault.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/di/providers/InstanceProviderNonGeneric.h"
#include "core/logging/LogManager.h"
#include "platform/codec/JsonDump.h"
#include "runtime/DescribeException.h"
#include "runtime/Json.h"
#include "shared-logic/base/Command.h"
#include "shared-logic/base/HashUtils.h"
#include "shared-logic/base/ModuleProvider.h"
#include "shared-logic/base/SharedLogicException.h"
#include "shared-logic/expressions/ExpressionEvaluator.h"
#include "shared-logic/modules/random/RandomModule.h"
#include "shared-logic/rules/CommandRecords.h"
#include "shared-logic/rules/SerializerCalls.h"
#include "shared-logic/rules/SharedLogicModuleBase.h"
#include "shared-logic/serialization/Serializer.h"

namespace fox::shared {
namespace {

// The engine's own entry in its container must not keep the engine alive: the engine owns the
// container.
template <class T>
std::shared_ptr<T> Unowned(T* object) {
    // Aliasing an empty owner gives a pointer that counts no references and deletes nothing. It is
    // valid only while the object lives, and a weak_ptr made from it is expired from the start.
    return std::shared_ptr<T>(std::shared_ptr<void>(), object);
}

}  // namespace

SharedLogicDefault::SharedLogicDefault(std::shared_ptr<S::UserProfile> profile,
                                       std::shared_ptr<DefinitionsPages> definitions,
                                       const ModuleCatalog& modules, core::IFeature* feature)
    : _container(std::make_shared<core::Container>()),
      _state(std::move(profile)),
      _defs(std::move(definitions)),
      modules_(modules),
      _signalBus(std::make_shared<core::SignalBus>()) {
    // The initialization below dereferences the profile, its ModulesDict and the definitions, so
    // all three are checked before anything is registered.
    if (!_state) throw std::invalid_argument("The rules engine needs a profile");
    if (!_defs) throw std::invalid_argument("The rules engine needs definitions");
    if (_state->ModulesDict.IsNull())
        throw std::invalid_argument("The profile has no module states (ModulesDict is null)");
    if (feature) feature->Visit(*_container);
    serializer_ = Serializer::Implementation();
    // A virtual call on the engine made during this step reaches this class's version, because the
    // derived part is not constructed yet.
    InitDependencyInjection(*_state->ModulesDict, *_defs);
}

SharedLogicDefault::~SharedLogicDefault() {
    // Modules may hold scheduled actions and subscriptions of each other; drop them before the rest.
    initialized_.clear();
    // Both lists share ownership of the same modules, so clearing the first one alone destroys
    // none of them.
    _listed.clear();
    _container.reset();
}

// Works in three passes: register everything, resolve every module, then load the states. Modules
// are resolved in name order but loaded in priority order, and no state is loaded until all
// modules exist, so a module may use another one while it loads.
void SharedLogicDefault::InitDependencyInjection(const ModulesMap& datas,
                                                 const DefinitionsPages& definitions) {
    BeforeSharedLogicInitialization(datas, definitions);

    _container->RegisterInstance<ISharedLogic>(Unowned(this));
    _container->RegisterInstance<IScheduledActionCaller>(Unowned(this));
    _container->RegisterInstance(_signalBus);
    // One for the engine: it keeps the parsed offer expressions.
    _container->RegisterSingleton<ExpressionEvaluator>();
    RegisterDefsInContainer(definitions, *_container);

    const std::vector<const rt::Type*>& types = modules_.SerializableModules();
    // All providers go in before the first Resolve, so that resolving one module can bring in
    // another that stands later in the list.
    for (const rt::Type* type : types)
        _container->RegisterTypeProviderWithInheritance(*type,
                                                        std::make_shared<ModuleProvider>(*type, datas));

    for (const rt::Type* type : types) {
        std::shared_ptr<ISharedLogicModule> module =
            std::dynamic_pointer_cast<ISharedLogicModule>(_container->Resolve(*type));
        if (!module) {
            core::LogManager::GetLogger<ISharedLogic>()->error("Can't resolve module: {}", type->FullName());
            throw std::runtime_error("Can't resolve module: " + type->FullName());
        }
        // _listed matches SerializableModules() index for index. SerializedState, StateInJson and
        // RegisterModulesInContainer pair the two by position, so neither may be reordered or
        // filtered alone.
        _listed.push_back(module);
        // Modules later in the list may not have been resolved when this runs, and no module has
        // loaded its state yet.
        module->OnDependenciesResolved();
    }

    initialized_ = _listed;
    // Higher priorities load first, and the stable sort keeps name order among equals: A, B and C
    // with priorities 0, 5 and 0 load as B, A, C.
    std::stable_sort(
        initialized_.begin(), initialized_.end(),
        [](const std::shared_ptr<ISharedLogicModule>& a, const std::shared_ptr<ISharedLogicModule>& b) {
            return a->MakeDefaultStatePriority() > b->MakeDefaultStatePriority();
        });

    // For each module in load order, its index in _listed. In the example of B, A, C this is 1, 0,
    // 2. SerializedState uses it to find the name a checkpoint entry is stored under.
    initializedSlots_.clear();
    for (const std::shared_ptr<ISharedLogicModule>& module : initialized_)
        initializedSlots_.push_back(
            static_cast<size_t>(std::find(_listed.begin(), _listed.end(), module) - _listed.begin()));

    for (const std::shared_ptr<ISharedLogicModule>& module : initialized_) {
        // The simple class name is the key of the stored state. If a module's type name changes,
        // its old entry is no longer found and the module starts from its default.
        const std::string& name = dynamic_cast<rt::Object&>(*module).GetType().Name();
        const rt::Nullable<rt::Bytes>* stored = datas.TryGetValue(name);
        // A nil entry is a module that kept no state: it starts from its default, as a missing one.
        if (stored == nullptr || stored->IsNull()) {
            // The generator's first seed comes from the player: it has no engine of its own to ask.
            if (auto* random = dynamic_cast<RandomModule*>(module.get())) random->PlayerId = PlayerId();
            module->StoredState(nullptr);
            continue;
        }
        try {
            module->StoredState(*stored);
        } catch (const std::exception& e) {
            // Adds the module's name to the error. The caller sees a runtime_error whatever the
            // original type was; only the description of the original is kept.
            throw std::runtime_error("The stored state of module " + name +
                                     " cannot be read: " + rt::DescribeException(e));
        }
    }

    OnSharedLogicInitialized();
}

void SharedLogicDefault::RegisterDefsInContainer(const DefinitionsPages& definitions,
                                                 core::Container& container) {
    for (const DefinitionsField& field : definitions.Fields()) {
        // Both registrations of a field share this provider. A map gets the plain registration
        // alone, even if it has a page name.
        auto provider = std::make_shared<core::InstanceProviderNonGeneric>(field.Get(definitions));
        container.RegisterTypeProviderWithInheritance(field.FieldType(), provider);
        if (!field.IsMap && field.PageName != nullptr)
            container.RegisterTypeProviderWithInheritance(field.FieldType(), provider,
                                                          std::string(field.PageName));
    }
}

void SharedLogicDefault::RegisterModulesInContainer(core::Container& other) {
    for (size_t i = 0; i < _listed.size(); ++i) {
        // The other container gets only a weak reference, so it does not keep the modules alive.
        // Once a module is gone, the factory returns null.
        std::weak_ptr<rt::Object> module = std::dynamic_pointer_cast<rt::Object>(_listed[i]);
        other.RegisterCustom(*modules_.SerializableModules()[i], [module]() { return module.lock(); });
    }
}

core::ObjectPtr SharedLogicDefault::GetModule(const rt::Type& type) {
    return _container->Resolve(type);
}

// An unknown id throws instead of giving an empty name. CommandsInJson counts on that before it
// dereferences its own lookup result.
std::string SharedLogicDefault::CommandType(int32_t commandId) {
    const CommandRecordInfo* info = CommandRecords::Find(commandId);
    if (info == nullptr)
        throw std::out_of_range("The given key '" + std::to_string(commandId) +
                                "' was not present in the dictionary.");
    return info->Type->FullName();
}

// Writing every module's state costs several times what a command does, so a rollback point is
// written only after this many commands (or when the profile is written anyway); a failed command
// then costs a rebuild and the replay of at most these.
constexpr size_t kCommandsPerRollbackPoint = 64;

// Rolls back to the states before the command or packet when it throws: putting stored forms back
// is the path a profile takes when the engine is built, which also rebuilds what the modules derive
// from their states (indexes, levels, leagues).
class SharedLogicDefault::Transaction {
public:
    // Notes the serial number and the length of the log at the start; Undo needs both to return to
    // this point.
    explicit Transaction(SharedLogicDefault& engine)
        : engine_(engine), serial_(engine._state->CommandSerialNumber) {
        // Has to run before the command changes any state. With 63 logged commands the old
        // checkpoint stays and applied_ becomes 63; with 64 the states are written, the log is
        // emptied and applied_ becomes 0. A packet can take the log past 64, because the length is
        // checked only here.
        if (!engine_.checkpointTaken_ || engine_.sinceCheckpoint_.size() >= kCommandsPerRollbackPoint)
            engine_.TakeCheckpoint();
        applied_ = engine_.sinceCheckpoint_.size();
        ++engine_.epoch_;
        engine_.inTransaction_ = true;
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit() { committed_ = true; }
    // inTransaction_ stays set until Undo is done. Commands run by replayed commands then join
    // this transaction instead of opening their own, and SerializedState does not take
    // half-restored states for a checkpoint.
    ~Transaction() {
        if (!committed_) Undo();
        engine_.inTransaction_ = false;
    }

private:
    void Undo() {
        // This runs from a destructor, often while another exception is unwinding, where an
        // exception that escaped would end the process.
        try {
            // The replay overwrites the timestamp with that of each earlier command, so the failed
            // command's time is saved and put back. The serial number instead returns to its value
            // from before the transaction.
            const rt::DateTime failedAt = engine_.commandTimestamp_;
            // Cuts off what this transaction logged. If the log held 10 entries and a packet fails
            // while its third new command runs, it holds 13 by then and goes back to 10, so only
            // earlier commands are replayed.
            engine_.sinceCheckpoint_.resize(applied_);
            engine_.RollBack();
            engine_.commandTimestamp_ = failedAt;
            engine_._state->CommandSerialNumber = serial_;
            // The replayed commands scheduled again in this epoch: dropped with the failed one's.
            engine_.onDiscardScheduled_.Invoke();
        } catch (const std::exception& e) {
            // The states were readable a moment ago: an engine that cannot put them back is refused
            // from now on rather than trusted.
            engine_.broken_ =
                std::string("the states could not be restored after a failed command: ") + e.what();
            core::LogManager::GetLogger<ISharedLogic>()->error(
                "Can't restore the states after a failed command: {}", e.what());
        }
    }

    SharedLogicDefault& engine_;
    int32_t serial_;
    size_t applied_ = 0;
    bool committed_ = false;
};

void SharedLogicDefault::TakeCheckpoint() {
    // Stays false until every state is written. If a module throws halfway, checkpoint_ mixes old
    // and new states, and the false flag makes the next Transaction write it afresh before running
    // anything.
    checkpointTaken_ = false;
    checkpoint_.resize(initialized_.size());
    for (size_t i = 0; i < checkpoint_.size(); ++i) checkpoint_[i] = initialized_[i]->StoredState();
    sinceCheckpoint_.clear();
    checkpointTaken_ = true;
}

void SharedLogicDefault::RollBack() {
    // checkpoint_ follows the order of initialized_, so states go back in the same priority order
    // as at construction.
    for (size_t i = 0; i < checkpoint_.size(); ++i) initialized_[i]->StoredState(checkpoint_[i]);
    // The replay calls ProcessAutoCommand directly, which leaves depth_ at 0, so a command run by
    // a replayed command would look like a top-level one. The flag keeps ProcessOne from adding it
    // to the log, which is being iterated here and already covers it through the outer command.
    // The destructor clears the flag even if the replay throws.
    struct Quiet {
        bool& replaying;
        ~Quiet() { replaying = false; }
    } quiet{replaying_ = true};
    for (const Applied& applied : sinceCheckpoint_) {
        // ProcessOne normally sets the serial number and timestamp. It is bypassed here, so both
        // are set by hand for the command to see the values of its first run.
        _state->CommandSerialNumber = applied.serial;
        commandTimestamp_ = rt::DateTime(applied.timestamp);
        ProcessAutoCommand(*applied.envelope);
    }
}

core::ObjectPtr SharedLogicDefault::Process(const Command& command) {
    return ProcessTop(command, nullptr);
}

core::ObjectPtr SharedLogicDefault::Process(const Command& command, const CommandRead& read) {
    return ProcessTop(command, &read);
}

// Decodes a command ahead of time without changing the profile or the modules. Missing data gives
// an empty result, and an unknown id gives the envelope without a record. An error in the envelope
// goes to the caller, while an error in the record is held back until the command is processed.
SharedLogicDefault::CommandRead SharedLogicDefault::Read(const Command& command) const {
    CommandRead read;
    if (command.SerializedCommandData.IsNull()) return read;
    read.envelope = DeserializeWith<S::CommandContainer>(*serializer_, *command.SerializedCommandData);
    if (!read.envelope || read.envelope->CommandData.IsNull()) return read;
    const CommandRecordInfo* info = CommandRecords::Find(read.envelope->CommandId);
    if (info == nullptr) return read;
    try {
        read.record = serializer_->Deserialize(*info->Type, *read.envelope->CommandData);
    } catch (const std::exception&) {
        // Rules that ignore the code never read it; the ones that do fail on it then.
    }
    return read;
}

core::ObjectPtr SharedLogicDefault::ProcessTop(const Command& command, const CommandRead* read) {
    // A command run by another command joins the outer transaction. It gets no checkpoint or
    // rollback of its own; if the failure reaches the outer call, both are undone together.
    if (inTransaction_) return ProcessOne(command, read);
    if (!broken_.empty()) throw std::logic_error("The rules engine must be rebuilt: " + broken_);
    Transaction transaction(*this);
    core::ObjectPtr result = ProcessOne(command, read);
    // Not reached when ProcessOne throws, so the destructor then undoes the command.
    transaction.Commit();
    return result;
}

core::ObjectPtr SharedLogicDefault::ProcessOne(const Command& command, const CommandRead* read) {
    // The envelope is unpacked before the serial number is checked. Without one from Read, null
    // data therefore throws even for a command that would be skipped.
    std::shared_ptr<S::CommandContainer> envelope =
        read && read->envelope
            ? read->envelope
            : DeserializeWith<S::CommandContainer>(
                  *serializer_, NonNullBytes(command.SerializedCommandData, "SerializedCommandData"));
    const int32_t serial = _state->CommandSerialNumber;
    // With the profile at serial 7, commands up to 7 count as applied already and return null, 8
    // runs, and 9 throws LOST_COMMANDS.
    if (serial >= command.SerialNumber) return nullptr;
    if (static_cast<int64_t>(command.SerialNumber) != static_cast<int64_t>(serial) + 1) {
        throw SharedLogicException(
            SharedLogicExceptionType::LOST_COMMANDS,
            "Some commands were lost. State command serial number: " + std::to_string(serial) +
                " current command serial number: " + std::to_string(command.SerialNumber) +
                " command type: " + (envelope ? CommandType(envelope->CommandId) : ""));
    }
    // The number is taken before the command runs, so a command with a null envelope still uses it
    // up. If the command throws, the transaction puts the old number back.
    _state->CommandSerialNumber = command.SerialNumber;
    commandTimestamp_ = rt::DateTime(command.Timestamp);
    if (!envelope) return nullptr;
    // A command run by a command replays with it.
    if (depth_ == 0 && !replaying_)
        sinceCheckpoint_.push_back(Applied{command.SerialNumber, command.Timestamp, envelope});
    // Lowers depth_ on a return and on an exception alike. A count left too high would keep later
    // top-level commands out of the log, and a rollback would then lose them.
    struct Depth {
        int& depth;
        ~Depth() { --depth; }
    } depth{++depth_};
    if (!read) return ProcessAutoCommand(*envelope);
    // Installs this command's read-ahead data and keeps the outer command's pointer to put back
    // afterwards, also on failure. The data belongs to the caller, so the pointer must not stay in
    // readAhead_ after this call.
    struct ReadAhead {
        const CommandRead*& slot;
        const CommandRead* outer;
        ~ReadAhead() { slot = outer; }
    } readAhead{readAhead_, std::exchange(readAhead_, read)};
    return ProcessAutoCommand(*envelope);
}

void SharedLogicDefault::ApplyCommands(const std::vector<std::shared_ptr<Command>>& commands) {
    if (!broken_.empty()) throw std::logic_error("The rules engine must be rebuilt: " + broken_);
    // One transaction covers the whole packet, so a failure at any command undoes the ones before
    // it too. It stays empty when the call comes from inside a running transaction, which then
    // does that job.
    std::optional<Transaction> transaction;
    if (!inTransaction_) transaction.emplace(*this);
    for (size_t i = 0; i < commands.size(); ++i) {
        if (!commands[0] || !commands[i])
            throw std::invalid_argument("Command " + std::to_string(i) + " of the packet is null");
        // Serial arithmetic wraps as the back-end's does.
        const int32_t expected =
            static_cast<int32_t>(static_cast<uint32_t>(commands[0]->SerialNumber) + static_cast<uint32_t>(i));
        // Order is checked as the packet runs, not up front: 5, 6, 8 fails at the third command,
        // which should be 7, after the first two were processed. A packet may overlap what is
        // already applied: with the profile at 6, a packet of 5, 6, 7 runs only 7.
        if (commands[i]->SerialNumber != expected) {
            throw SharedLogicException(
                SharedLogicExceptionType::WRONG_COMMANDS_ORDER,
                "Wrong commands order. Commands in packet: " + std::to_string(commands.size()) +
                    " 'for loop' index: " + std::to_string(expected) +
                    " actual serial number: " + std::to_string(commands[i]->SerialNumber));
        }
        ProcessOne(*commands[i]);
    }
    if (transaction) transaction->Commit();
}

core::ObjectPtr SharedLogicDefault::ProcessAutoCommand(const S::CommandContainer& command) {
    const CommandRecordInfo* info = CommandRecords::Find(command.CommandId);
    if (info == nullptr) throw std::logic_error("Wrong command id. dump=" + platform::ToJsonString(command));
    std::shared_ptr<rt::Object> record = RecordRead(command);
    if (!record)
        record = serializer_->Deserialize(*info->Type, NonNullBytes(command.CommandData, "CommandData"));
    const std::string& name = info->Type->Name();
    // The type name of the record chooses the target: Foo_Bar calls operation Bar on module Foo.
    // Only the first underscore splits, so Foo_Bar_Baz means operation Bar_Baz.
    const size_t underscore = name.find('_');
    if (underscore == std::string::npos)
        throw std::logic_error("The command record " + name + " names no module operation");
    const std::string moduleName = name.substr(0, underscore);
    const rt::Type* moduleType = modules_.FindByName(moduleName);
    if (moduleType == nullptr)
        throw std::logic_error("Module " + moduleName +
                               " not found. dump=" + platform::ToJsonString(command));
    std::shared_ptr<ISharedLogicModule> module =
        std::dynamic_pointer_cast<ISharedLogicModule>(GetModule(*moduleType));
    if (!module) throw std::logic_error("Can't resolve module: " + moduleType->FullName());
    if (!record) throw std::invalid_argument("The command record " + name + " is null");
    return InvokeOperation(*module, name.substr(underscore + 1), *record);
}

// Has no operations of its own and refuses every name. SharedLogicCore overrides
// ProcessAutoCommand with its table, so its commands do not pass through this dispatch.
core::ObjectPtr SharedLogicDefault::InvokeOperation(ISharedLogicModule& module, const std::string& operation,
                                                    const rt::Object&) {
    throw std::logic_error("No operation " + operation + " on module " +
                           dynamic_cast<rt::Object&>(module).GetType().Name());
}

rt::Bytes SharedLogicDefault::SerializedState() {
    if (_state->ModulesDict.IsNull()) _state->ModulesDict.Emplace();
    ModulesMap& dict = *_state->ModulesDict;
    const std::vector<const rt::Type*>& types = modules_.SerializableModules();
    // Replaces only the entries of this engine's modules. Entries under other names stay in the
    // dictionary and are written out as they were.
    for (size_t i = 0; i < types.size(); ++i) dict.Set(types[i]->Name(), _listed[i]->StoredState());
    // Between commands these are the states as they are: the next rollback point, for free.
    if (!inTransaction_ && initializedSlots_.size() == initialized_.size()) {
        // The names are in list order but checkpoint_ is in load order, so the slots translate:
        // with slots 1, 0, 2 the first checkpoint entry comes from the second name.
        checkpoint_.resize(initialized_.size());
        for (size_t i = 0; i < initialized_.size(); ++i)
            if (const auto* stored = dict.TryGetValue(types[initializedSlots_[i]]->Name()))
                checkpoint_[i] = *stored;
        // The new checkpoint already contains the effect of the logged commands, so replaying them
        // on top of it would apply them twice.
        sinceCheckpoint_.clear();
        checkpointTaken_ = true;
    }
    return SerializeWith(*serializer_, _state);
}

// Hashes the whole serialized profile, so it costs as much as SerializedState and has the same
// side effects: ModulesDict is refreshed and, between commands, a new rollback point is set.
int32_t SharedLogicDefault::GetStateControlHash() {
    // The hash must not depend on who the player is, the rules version or how many commands ran, so
    // those three are blanked while the profile is written and put back afterwards, also on failure.
    struct Restore {
        S::UserProfile& profile;
        rt::Nullable<rt::Bytes> userId;
        uint32_t version;
        int32_t serial;
        ~Restore() {
            profile.UserId = std::move(userId);
            profile.SharedLogicVersion = version;
            profile.CommandSerialNumber = serial;
        }
    } restore{*_state, std::move(_state->UserId), _state->SharedLogicVersion, _state->CommandSerialNumber};
    // Sixteen zero bytes rather than null, so PlayerId() would still succeed if it were called
    // while the states are written.
    _state->UserId = rt::Bytes(16, 0);
    _state->SharedLogicVersion = 0;
    _state->CommandSerialNumber = 0;
    const rt::Bytes bytes = SerializedState();
    return HashUtils::ComputeHash(bytes);
}

// Throws unless UserId holds exactly 16 bytes. Construction calls this when the random module has
// no stored state, so such a profile cannot be opened without a valid player id.
rt::Guid SharedLogicDefault::PlayerId() const {
    if (_state->UserId.IsNull()) throw std::invalid_argument("Value cannot be null. (Parameter 'b')");
    if (_state->UserId->size() != 16)
        throw std::invalid_argument("Byte array for Guid must be exactly 16 bytes long. (Parameter 'b')");
    return rt::Guid::FromByteArray(std::span<const uint8_t, 16>(_state->UserId->data(), 16));
}

// Changes the profile alone. The id given to the random module at construction is not updated
// here.
void SharedLogicDefault::PlayerId(const rt::Guid& value) {
    const std::array<uint8_t, 16> bytes = value.ToByteArray();
    _state->UserId = rt::Bytes(bytes.begin(), bytes.end());
}

std::string SharedLogicDefault::StateInJson() {
    nlohmann::ordered_json dump = nlohmann::ordered_json::object();
    // The header is written from the profile without refreshing ModulesDict first, while the
    // section below asks the live modules. After a command, the two can therefore differ until
    // SerializedState runs.
    dump["header"] = platform::ToJson(_state);
    nlohmann::ordered_json modules = nlohmann::ordered_json::object();
    const std::vector<const rt::Type*>& types = modules_.SerializableModules();
    for (size_t i = 0; i < types.size(); ++i) {
        if (auto* module = dynamic_cast<SharedLogicModuleBase*>(_listed[i].get())) {
            modules[types[i]->Name()] = module->RawStateJson();
        } else if (auto* random = dynamic_cast<RandomModule*>(_listed[i].get())) {
            modules[types[i]->Name()] = platform::ToJson(random->State());
        } else {
            // A module of neither kind still gets its key, with null, so the dump names every
            // module.
            modules[types[i]->Name()] = nullptr;
        }
    }
    dump["modules"] = std::move(modules);
    return dump.dump(2);
}

// Decodes the commands for display and applies none of them. An empty list gives an empty string,
// not an empty JSON object.
std::string SharedLogicDefault::CommandsInJson(const std::vector<std::shared_ptr<Command>>& commands) {
    if (commands.empty()) return {};
    std::string out = "{\r\n";
    for (size_t i = 0; i < commands.size(); ++i) {
        if (!commands[i]) throw std::invalid_argument("Command " + std::to_string(i) + " is null");
        std::shared_ptr<S::CommandContainer> envelope = DeserializeWith<S::CommandContainer>(
            *serializer_, NonNullBytes(commands[i]->SerializedCommandData, "SerializedCommandData"));
        if (!envelope) throw std::invalid_argument("Command " + std::to_string(i) + " carries no envelope");
        const CommandRecordInfo* info = CommandRecords::Find(envelope->CommandId);
        if (info == nullptr) CommandType(envelope->CommandId);  // throws the lookup's error
        std::shared_ptr<rt::Object> record =
            serializer_->Deserialize(*info->Type, NonNullBytes(envelope->CommandData, "CommandData"));
        if (i > 0) out += ",\r\n";
        // The text is joined by hand, so two commands of the same type both appear, under the same
        // key. A record that decodes to null is written as null.
        out += "\"" + info->Type->FullName() + "\" : " + (record ? info->Json(*record) : std::string("null"));
    }
    out += "\r\n}";
    return out;
}

std::string SharedLogicDefault::GetHumanReadableInfo(const std::string&) {
    return "Not implemented";
}

}  // namespace fox::shared

FOX_TYPE(fox::shared::SharedLogicDefault)
