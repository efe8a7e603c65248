/*
 * Tests an engine that runs numbered commands against module states kept in a player's profile.
 * Constructing a TestEngine creates the modules, each from its bytes in ModulesDict or from a
 * default, and SerializedState writes the live states back into that same profile. MakeCommand
 * wraps a code in a serialized envelope; Process or ApplyCommands runs it if its serial follows
 * the profile's, and a failure puts states, serial and queued reports back. The DefaultsMade log
 * is shared between tests, so a test that reads it clears it before building its engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/codec/RecordCodec.h"
#include "runtime/Json.h"
#include "shared-logic/base/Command.h"
#include "shared-logic/base/HashUtils.h"
#include "shared-logic/base/SharedLogicException.h"
#include "shared-logic/rules/CommandCode.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/tests/rules/EngineTestModules.h"

FOX_RECORD_CODEC(fox::shared::enginetest::CounterState)

namespace fox::shared::enginetest {
namespace {

// A new player's profile: an id, no module states yet.
std::shared_ptr<S::UserProfile> NewProfile() {
    auto profile = std::make_shared<S::UserProfile>();
    profile->UserId = rt::Bytes{0x5b, 0xad, 0x8f, 0x0f, 0xcb, 0xd9, 0x9f, 0x46,
                                0xa1, 0x65, 0x70, 0x86, 0x77, 0x28, 0x95, 0x0e};
    return profile;
}

// Uses the same Serializer that writes the engine's states, so the result can serve both as a
// stored state and as the expected bytes after a write.
rt::Bytes CounterBytes(int32_t count) {
    auto state = std::make_shared<CounterState>();
    state->Count = count;
    return Serializer::Serialize(state);
}

// There are two layers of bytes: the code and its arguments sit in a serialized envelope, while
// serial and time stay outside it on the command. A test can therefore damage the envelope and
// keep the serial valid. The argument byte 0x90 is an empty MessagePack array.
std::shared_ptr<Command> MakeCommand(int32_t serial, int32_t code, int64_t ticks = 638000000000000000) {
    auto envelope = std::make_shared<S::CommandContainer>();
    envelope->CommandId = code;
    envelope->CommandData = rt::Bytes{0x90};
    auto command = std::make_shared<Command>();
    command->SerialNumber = serial;
    command->Timestamp = ticks;
    command->SerializedCommandData = Serializer::Serialize(envelope);
    return command;
}

class SignalBusProbe : public rt::Object {
    FOX_INLINE_CLASS(SignalBusProbe, "Tests.Engine.SignalBusProbe", rt::Object)
};

std::vector<std::string> Names(const std::vector<std::shared_ptr<ISharedLogicModule>>& modules) {
    std::vector<std::string> names;
    for (const auto& m : modules) names.push_back(dynamic_cast<rt::Object&>(*m).GetType().Name());
    return names;
}

// Keeps the dictionary's own iteration order and does not sort, because the tests check where new
// keys are added. ModulesDict must not be null.
std::vector<std::string> Keys(const S::UserProfile& profile) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : *profile.ModulesDict) keys.push_back(key);
    return keys;
}

TEST(SharedLogicDefaultTest, DefaultStatesByPriorityThenListOrder) {
    DefaultsMade().clear();
    TestEngine engine(NewProfile());
    EXPECT_EQ(Names(engine.InitializationOrder()),
              (std::vector<std::string>{"RandomModule", "InventoryModule", "BetaModule", "AlphaModule",
                                        "GammaModule"}));
    // RandomModule is initialized first but leaves no entry in this log, hence four names against
    // five modules.
    EXPECT_EQ(DefaultsMade(),
              (std::vector<std::string>{"InventoryModule", "BetaModule", "AlphaModule", "GammaModule"}));
    // Listing order differs from start order: BetaModule is initialized before AlphaModule, yet
    // comes after it here.
    std::vector<std::string> list;
    for (const rt::Type* t : engine.SerializableModules()) list.push_back(t->Name());
    EXPECT_EQ(list, (std::vector<std::string>{"AlphaModule", "BetaModule", "GammaModule", "InventoryModule",
                                              "RandomModule"}));
}

TEST(SharedLogicDefaultTest, StoredStatesAreUsedMissingOnesAppendedUnknownOnesKept) {
    auto profile = NewProfile();
    const rt::Bytes legacy{0x93, 0x01, 0x02, 0x03};
    profile->ModulesDict->Add("LegacyModule", legacy);
    profile->ModulesDict->Add("GammaModule", CounterBytes(7));
    DefaultsMade().clear();
    TestEngine engine(profile);
    EXPECT_EQ(DefaultsMade(), (std::vector<std::string>{"InventoryModule", "BetaModule", "AlphaModule"}));
    EXPECT_EQ(engine.GetModule<GammaModule>()->Count(), 7);
    EXPECT_EQ(Keys(*profile),
              (std::vector<std::string>{"LegacyModule", "GammaModule"}));  // nothing added yet

    // The write is what adds keys. The two existing keys keep their places, and the four new ones
    // follow in the order of SerializableModules, not in initialization order.
    engine.SerializedState();
    EXPECT_EQ(Keys(*profile), (std::vector<std::string>{"LegacyModule", "GammaModule", "AlphaModule",
                                                        "BetaModule", "InventoryModule", "RandomModule"}));
    EXPECT_EQ(profile->ModulesDict->at("LegacyModule"), legacy);
    EXPECT_EQ(profile->ModulesDict->at("GammaModule"), CounterBytes(7));
}

TEST(SharedLogicDefaultTest, ModulesAreSingleInstancesWithTheirDependencies) {
    TestEngine engine(NewProfile());
    auto alpha = engine.GetModule<AlphaModule>();
    ASSERT_TRUE(alpha);
    EXPECT_EQ(engine.GetModule<GammaModule>()->Alpha(), alpha);
    EXPECT_EQ(engine.GetModule<AlphaModule>(), alpha);
    // The engine is cast to the interface first so that both sides are addresses of the same base
    // part, which may lie elsewhere than the start of the engine object.
    EXPECT_EQ(&alpha->Caller(), static_cast<IScheduledActionCaller*>(&engine));
    EXPECT_EQ(engine.GetModule<SignalBusProbe>(), nullptr);

    core::Container services;
    // Registration hands out the engine's own instances, so code that resolves a module from the
    // container shares state with the engine.
    engine.RegisterModulesInContainer(services);
    EXPECT_EQ(services.Resolve<AlphaModule>(), alpha);
    EXPECT_EQ(services.Resolve<RandomModule>(), engine.GetModule<RandomModule>());
}

class BrokenModule : public CountingModule<BrokenModule> {
    FOX_INLINE_CLASS(BrokenModule, "Tests.Engine.BrokenModule", SharedLogicModule<CounterState>)
public:
    BrokenModule() { throw std::runtime_error("cannot start"); }
};

class BrokenEngine : public SharedLogicDefault {
    FOX_INLINE_CLASS(BrokenEngine, "Tests.Engine.BrokenEngine", SharedLogicDefault)
public:
    explicit BrokenEngine(std::shared_ptr<S::UserProfile> profile)
        : SharedLogicDefault(std::move(profile), std::make_shared<Definitions>(), Catalog()) {}
    // Called while the base class is being constructed, so it is static and uses no member of the
    // engine. The array and the catalog are function statics and outlive the engines built from
    // them.
    static const ModuleCatalog& Catalog() {
        static const rt::Type* const classes[] = {&rt::TypeOf<AlphaModule>(), &rt::TypeOf<BrokenModule>()};
        static const ModuleCatalog catalog(classes);
        return catalog;
    }
};

TEST(SharedLogicDefaultTest, AModuleThatCannotBeCreatedFailsConstruction) {
    try {
        BrokenEngine engine(NewProfile());
        FAIL() << "constructed";
    } catch (const std::runtime_error& e) {
        // The constructor's own text, "cannot start", is replaced by a message with the full
        // registered name of the class.
        EXPECT_STREQ(e.what(), "Can't resolve module: Tests.Engine.BrokenModule");
    }
}

TEST(SharedLogicDefaultTest, DefinitionTablesByTypeAndByPageName) {
    TestEngine engine(NewProfile());
    const auto& defs = std::dynamic_pointer_cast<Definitions>(engine.Defs());
    auto& container = *engine.Container();
    EXPECT_EQ(container.Resolve<DefsList<TutorialDef>>(), defs->TutorialDefs);
    EXPECT_EQ(container.Resolve<DefsMap<TutorialDef>>(), defs->TutorialDefDict);
    // Taking the name from the first field ties the test to no particular page. The same name then
    // serves as the key next to the field's type, and the container must return the very table
    // that the field reads from defs.
    const DefinitionsField* field = defs->FindListField(defs->Fields()[0].PageName);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(container.Resolve(field->FieldType(), std::string(field->PageName)), field->Get(*defs));
    EXPECT_EQ(container.Resolve<ISharedLogic>().get(), static_cast<ISharedLogic*>(&engine));
}

TEST(SharedLogicDefaultTest, UnreadableProfilesFailConstructionNamingTheModule) {
    struct Case {
        const char* name;
        rt::Nullable<rt::Bytes> bytes;
    };
    // Each entry breaks in a different way. The byte 0xc1 is never used in MessagePack; 0x92
    // announces two items but only 5 follows; the third is a well-formed array whose single item
    // is the string x, which does not fit the state.
    const Case cases[] = {
        {"not msgpack", rt::Bytes{0xc1}},
        {"truncated", rt::Bytes{0x92, 0x05}},
        {"wrong type", rt::Bytes{0x91, 0xa1, 'x'}},
    };
    for (const Case& c : cases) {
        auto profile = NewProfile();
        profile->ModulesDict->Add("BetaModule", c.bytes);
        try {
            TestEngine engine(profile);
            // ADD_FAILURE records the failure and lets the loop go on to the remaining cases,
            // where FAIL would leave the test.
            ADD_FAILURE() << c.name << ": constructed";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("BetaModule"), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
    // A nil state is a module that kept none: it starts from its default.
    auto nil = NewProfile();
    nil->ModulesDict->Add("BetaModule", nullptr);
    DefaultsMade().clear();
    TestEngine fromNil(nil);
    EXPECT_EQ(fromNil.GetModule<BetaModule>()->Count(), 0);
    // A count of 0 alone would not show where the state came from, so the log is checked for the
    // default having been made.
    EXPECT_NE(std::find(DefaultsMade().begin(), DefaultsMade().end(), "BetaModule"), DefaultsMade().end());

    // A missing dictionary is not the same as an empty one: NewProfile's empty dictionary is
    // accepted, while a null one is refused like a null profile.
    auto noModules = NewProfile();
    noModules->ModulesDict = nullptr;
    EXPECT_THROW(TestEngine{noModules}, std::invalid_argument);
    EXPECT_THROW(TestEngine{nullptr}, std::invalid_argument);
}

TEST(SharedLogicDefaultTest, ProcessRunsTheNextSerialOnceAndStampsTheTime) {
    auto profile = NewProfile();
    TestEngine engine(profile);
    auto command = MakeCommand(1, 1, 638000000000000123);
    EXPECT_EQ(engine.Process(*command), nullptr);
    EXPECT_EQ(engine.GetModule<AlphaModule>()->Count(), 1);
    EXPECT_EQ(profile->CommandSerialNumber, 1);
    EXPECT_EQ(engine.CommandTimestamp().Ticks(), 638000000000000123);
    EXPECT_EQ(engine.GetModule<AlphaModule>()->Now().Ticks(), 638000000000000123);

    // Applied already: skipped without any change.
    EXPECT_EQ(engine.Process(*command), nullptr);
    // Process returned null both times, so its result cannot tell a run from a skip; the call
    // counter can.
    EXPECT_EQ(engine.Calls, 1);
    EXPECT_EQ(engine.GetModule<AlphaModule>()->Count(), 1);
}

// The client drops a command that fails; the back-end never sees it. So a failure must leave
// nothing behind: states, serial and the calls the command scheduled.
TEST(SharedLogicDefaultTest, AFailedCommandChangesNothing) {
    auto profile = NewProfile();
    TestEngine engine(profile);
    engine.Process(*MakeCommand(1, 1));
    const int32_t hash = engine.GetStateControlHash();
    const rt::Bytes bytes = engine.SerializedState();
    AlphaModule& alpha = *engine.GetModule<AlphaModule>();
    ASSERT_EQ(alpha.Added().PendingCalls(), 1u);

    EXPECT_THROW(engine.Process(*MakeCommand(2, 2)), std::runtime_error);
    EXPECT_EQ(profile->CommandSerialNumber, 1);
    EXPECT_EQ(alpha.Count(), 1);
    EXPECT_EQ(alpha.Added().PendingCalls(), 1u);  // the earlier command's report stays
    EXPECT_EQ(engine.GetStateControlHash(), hash);
    EXPECT_EQ(engine.SerializedState(), bytes);

    // An invalid time fails after the serial has advanced, before the module runs.
    EXPECT_THROW(engine.Process(*MakeCommand(2, 1, -1)), std::out_of_range);
    EXPECT_EQ(profile->CommandSerialNumber, 1);
    // One call for the good command and one for code 2, which was counted before it threw. This
    // counter is not rolled back, so it shows that the command with the time of -1 never got that
    // far.
    EXPECT_EQ(engine.Calls, 2);

    // Envelope bytes that cannot be read change nothing.
    auto broken = MakeCommand(2, 1);
    broken->SerializedCommandData = rt::Bytes{0xc1};
    EXPECT_ANY_THROW(engine.Process(*broken));
    broken->SerializedCommandData = nullptr;
    EXPECT_THROW(engine.Process(*broken), std::invalid_argument);
    EXPECT_EQ(profile->CommandSerialNumber, 1);

    // A gap whose code no record has fails at the code lookup, changing nothing.
    EXPECT_THROW(engine.Process(*MakeCommand(9, 1)), std::out_of_range);
    EXPECT_EQ(profile->CommandSerialNumber, 1);

    // The engine goes on from where it was, and the reports of a good command arrive.
    engine.Process(*MakeCommand(2, 1));
    EXPECT_EQ(alpha.Count(), 2);
    std::vector<int32_t> reported;
    // Subscribing after both commands is early enough, because the reports wait until
    // OnExecuteScheduled is invoked. Each carries 1 and not the running count, which would give 1
    // and 2. A report left by a failed command would show as a third entry.
    alpha.Added().Subscribe([&](const int32_t& n) { reported.push_back(n); });
    engine.OnExecuteScheduled().Invoke();
    EXPECT_EQ(reported, (std::vector<int32_t>{1, 1}));
}

// Long after the profile was last written, a failure rebuilds the states from an earlier point and
// runs the commands since once more: the states must be those just before it, each change reported
// and logged once.
TEST(SharedLogicDefaultTest, AFailureLongAfterTheLastWriteRestoresTheStatesJustBeforeIt) {
    auto profile = NewProfile();
    TestEngine engine(profile);
    // The twin runs the same good commands and never fails, so its bytes are the expected result
    // of the rollback.
    TestEngine twin(NewProfile());
    std::vector<std::string> logged;
    engine.OnLogMessage.Add([&logged](const std::string& line) { logged.push_back(line); });
    const int32_t good = 150;  // past more than one rollback point
    for (int32_t serial = 1; serial <= good; ++serial) {
        engine.Process(*MakeCommand(serial, 3, 638000000000000000 + serial));
        twin.Process(*MakeCommand(serial, 3, 638000000000000000 + serial));
    }

    // Serial 151 succeeds and 152 fails, so 151 has to be undone with it. The next statement can
    // then use 151 again.
    EXPECT_THROW(engine.ApplyCommands({MakeCommand(good + 1, 3), MakeCommand(good + 2, 2)}),
                 std::runtime_error);
    EXPECT_THROW(engine.Process(*MakeCommand(good + 1, 2)), std::runtime_error);
    EXPECT_EQ(profile->CommandSerialNumber, good);
    EXPECT_EQ(engine.GetModule<AlphaModule>()->Count(), good);
    EXPECT_EQ(engine.GetModule<AlphaModule>()->Added().PendingCalls(), static_cast<size_t>(good));
    // The loop logs 150 lines and serial 151 one more before its packet fails. A logged line is
    // not taken back, and running commands again during the restore must add none.
    EXPECT_EQ(logged.size(), static_cast<size_t>(good + 1));  // the packet's first command logged
    EXPECT_EQ(engine.SerializedState(), twin.SerializedState());

    // And it goes on as the twin does.
    engine.Process(*MakeCommand(good + 1, 3));
    twin.Process(*MakeCommand(good + 1, 3));
    EXPECT_EQ(engine.GetStateControlHash(), twin.GetStateControlHash());
}

TEST(SharedLogicDefaultTest, ApplyCommandsChecksOrderAndAppliesAPacketWholeOrNotAtAll) {
    auto profile = NewProfile();
    profile->CommandSerialNumber = 4;
    TestEngine engine(profile);
    const rt::Bytes before = engine.SerializedState();
    try {
        // From serial 4 the packet should hold 5, 6 and 7. The third command carries 8, so the
        // message shows the expected 7 as the index and 8 as the actual number.
        engine.ApplyCommands({MakeCommand(5, 1), MakeCommand(6, 1), MakeCommand(8, 1)});
        FAIL() << "no exception";
    } catch (const SharedLogicException& e) {
        EXPECT_EQ(e.ExceptionType(), SharedLogicExceptionType::WRONG_COMMANDS_ORDER);
        EXPECT_STREQ(
            e.what(),
            "Wrong commands order. Commands in packet: 3 'for loop' index: 7 actual serial number: 8");
    }
    EXPECT_EQ(profile->CommandSerialNumber, 4);
    EXPECT_EQ(engine.GetModule<AlphaModule>()->Count(), 0);
    EXPECT_EQ(engine.GetModule<AlphaModule>()->Added().PendingCalls(), 0u);
    EXPECT_EQ(engine.SerializedState(), before);
    EXPECT_THROW(engine.ApplyCommands({MakeCommand(5, 1), MakeCommand(6, 2)}), std::runtime_error);
    EXPECT_EQ(engine.SerializedState(), before);

    auto again = NewProfile();
    again->CommandSerialNumber = 3;
    TestEngine second(again);
    // Serial 3 is already applied and is skipped, so a packet may overlap what the engine has.
    // Only serial 4 runs, which makes one call.
    second.ApplyCommands({MakeCommand(3, 1), MakeCommand(4, 1)});
    EXPECT_EQ(second.Calls, 1);
    EXPECT_EQ(again->CommandSerialNumber, 4);
    second.ApplyCommands({});
    EXPECT_EQ(again->CommandSerialNumber, 4);
}

TEST(SharedLogicDefaultTest, ControlHashIgnoresPlayerVersionAndSerialAndPutsThemBack) {
    auto first = NewProfile();
    first->ModulesDict->Add("AlphaModule", CounterBytes(3));
    // Without a stored random state the engine would seed one from the player id, and a and b
    // would then differ in more than the three fields.
    first->ModulesDict->Add("RandomModule", Serializer::Serialize(std::make_shared<RandomModuleState>()));
    first->Version = 2;
    const rt::Bytes stored = Serializer::Serialize(first);

    // Both start from the same bytes, so nothing but the three fields set below can make their
    // hashes differ.
    auto a = Serializer::Deserialize<S::UserProfile>(stored);
    auto b = Serializer::Deserialize<S::UserProfile>(stored);
    a->UserId = rt::Bytes(16, 0xAB);
    a->SharedLogicVersion = 0x80000001u;
    a->CommandSerialNumber = 41;
    b->UserId = nullptr;
    b->SharedLogicVersion = 7;
    b->CommandSerialNumber = 2;
    TestEngine ea(a);
    TestEngine eb(b);
    const int32_t hash = ea.GetStateControlHash();
    EXPECT_EQ(eb.GetStateControlHash(), hash);
    EXPECT_EQ(a->UserId, rt::Bytes(16, 0xAB));
    EXPECT_EQ(a->SharedLogicVersion, 0x80000001u);
    EXPECT_EQ(a->CommandSerialNumber, 41);
    // A null id has to come back as null, not as the sixteen zeros that stand in for it while the
    // hash is computed.
    EXPECT_TRUE(b->UserId.IsNull());
    EXPECT_EQ(b->CommandSerialNumber, 2);

    // The hash is the one of the profile written with the three fields blanked.
    auto blank = Serializer::Deserialize<S::UserProfile>(Serializer::Serialize(a));
    blank->UserId = rt::Bytes(16, 0);
    blank->SharedLogicVersion = 0;
    blank->CommandSerialNumber = 0;
    EXPECT_EQ(hash, HashUtils::ComputeHash(Serializer::Serialize(blank)));

    // Versions of the profile itself count; so does any module state.
    ea.GetModule<AlphaModule>()->Add(1);
    EXPECT_NE(ea.GetStateControlHash(), hash);
}

TEST(SharedLogicDefaultTest, RandomSeedComesFromThePlayerId) {
    auto profile = NewProfile();
    const rt::Guid player = rt::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    const auto bytes = player.ToByteArray();
    profile->UserId = rt::Bytes(bytes.begin(), bytes.end());
    TestEngine engine(profile);
    EXPECT_EQ(engine.PlayerId(), player);
    EXPECT_EQ(engine.GetModule<RandomModule>()->State()->RandomSeed, RandomModule::InitialSeed(player));

    // Without a usable player id a new random state cannot be made.
    auto noPlayer = NewProfile();
    noPlayer->UserId = rt::Bytes{1, 2, 3};
    // Three bytes do not make an id. That matters here because a random state has to be made; the
    // control hash test starts an engine on a null id with that state already stored.
    EXPECT_THROW(TestEngine{noPlayer}, std::invalid_argument);

    engine.PlayerId(rt::Guid::Empty());
    EXPECT_EQ(*profile->UserId, rt::Bytes(16, 0));
    EXPECT_EQ(engine.PlayerName(), "");
    EXPECT_EQ(engine.GetHumanReadableInfo("{0}"), "Not implemented");
}

TEST(SharedLogicDefaultTest, RawStateIsAPrivateCopyAndStateBytesRoundTrip) {
    TestEngine engine(NewProfile());
    auto alpha = engine.GetModule<AlphaModule>();
    alpha->Add(5);
    alpha->Raw()->Label = "five";
    const rt::Bytes before = alpha->SerializedState();
    auto copy = std::dynamic_pointer_cast<CounterState>(alpha->RawState());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, alpha->Raw());
    EXPECT_EQ(copy->Count, 5);
    EXPECT_EQ(copy->Label, "five");
    copy->Count = 99;
    // Had the copy shared its data with the module, the 99 would appear in these bytes.
    EXPECT_EQ(alpha->SerializedState(), before);
    // The overload with an argument loads a state. Bytes written, loaded and written again must be
    // identical, since the control hash is computed over bytes.
    alpha->SerializedState(before);
    EXPECT_EQ(alpha->SerializedState(), before);
}

TEST(SharedLogicDefaultTest, GenericDispatchRefusesUnknownCodes) {
    TestEngine engine(NewProfile());
    try {
        engine.Process(*MakeCommand(1, 12345));
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Wrong command id. dump={", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find("12345"), std::string::npos);
    }
    // A record of a module this engine does not have.
    try {
        // CommandCode knows this name, so the failure comes from the absent module and gives
        // another message than an unknown code does.
        engine.Process(*MakeCommand(1, CommandCode::CodeByName("ContractModule_StartContract")));
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Module ContractModule not found. dump={", 0), 0u) << e.what();
    }
    // A module it has, but no operation to call by name.
    EXPECT_THROW(engine.Process(*MakeCommand(1, CommandCode::CodeByName("RandomModule_Random"))),
                 std::logic_error);
    EXPECT_EQ(engine.CommandSerialNumber(), 0);
}

TEST(SharedLogicDefaultTest, StateDumpNamesEveryModule) {
    TestEngine engine(NewProfile());
    engine.GetModule<BetaModule>()->Add(2);
    const auto dump = nlohmann::json::parse(engine.StateInJson());
    ASSERT_TRUE(dump.contains("header"));
    EXPECT_EQ(dump["modules"]["BetaModule"]["Count"], 2);
    // Modules still at their defaults are dumped too, not just BetaModule.
    EXPECT_EQ(dump["modules"].size(), 5u);
    EXPECT_TRUE(dump["modules"]["RandomModule"].contains("RandomSeed"));
    EXPECT_EQ(engine.CommandsInJson({}), "");
}

}  // namespace
}  // namespace fox::shared::enginetest
