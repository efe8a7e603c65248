/*
 * Drives the complete engine with its real modules, from construction through commands to the
 * serialized profile. Helpers wrap a record in an envelope and the envelope in a command; the
 * engine checks the serial number, finds the handler by code and changes module states.
 * SerializedState writes those states into the profile's ModulesDict, so tests call it before
 * looking there. The control hash is compared before and after to show whether a command left a
 * trace.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "shared-logic/base/Command.h"
#include "shared-logic/base/SharedLogicException.h"
#include "shared-logic/modules/account/AccountInfoModule.h"
#include "shared-logic/modules/challenges/ChallengesModule.h"
#include "shared-logic/modules/promo/FoxglovePromoModule.h"
#include "shared-logic/modules/tutorial/TutorialModule.h"
#include "shared-logic/records/AccountInfoModule_SetUsername.h"
#include "shared-logic/records/ContractModule_StartContract.h"
#include "shared-logic/records/RandomModule_Random.h"
#include "shared-logic/records/TutorialModule_StartNextTutorial.h"
#include "shared-logic/rules/CommandCode.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/rules/SharedLogicExtensions.h"
#include "shared-logic/serialization/Serializer.h"

namespace fox::shared {
namespace {

// The id is fixed, so engines built from separate calls start from equal profiles and their bytes
// and hashes can be compared.
std::shared_ptr<S::UserProfile> NewProfile() {
    auto profile = std::make_shared<S::UserProfile>();
    const auto id = rt::Guid::Parse("3f2504e0-4f89-11d3-9a0c-0305e82c3301").ToByteArray();
    profile->UserId = rt::Bytes(id.begin(), id.end());
    return profile;
}

// Serializes twice: the record becomes the envelope's CommandData, and the envelope becomes the
// command's data. The code is computed from the registered name of R, so the record type alone
// decides which handler is addressed.
template <class R>
std::shared_ptr<Command> MakeCommand(int32_t serial, const std::shared_ptr<R>& record) {
    auto envelope = std::make_shared<S::CommandContainer>();
    envelope->CommandId = CommandCode::CodeByName(rt::TypeOf<R>().Name());
    envelope->CommandData = Serializer::Serialize(record);
    auto command = std::make_shared<Command>();
    command->SerialNumber = serial;
    command->Timestamp = 638000000000000000;
    command->SerializedCommandData = Serializer::Serialize(envelope);
    return command;
}

// Makes a command for codes that have no record or whose body a test replaces afterwards. The
// serial still has to follow the engine's current one, or the command is rejected before its code
// matters.
std::shared_ptr<Command> CodeOnly(int32_t serial, int32_t code) {
    auto envelope = std::make_shared<S::CommandContainer>();
    envelope->CommandId = code;
    envelope->CommandData = rt::Bytes{0x90};
    auto command = std::make_shared<Command>();
    command->SerialNumber = serial;
    command->SerializedCommandData = Serializer::Serialize(envelope);
    return command;
}

std::shared_ptr<S::ContractModule_StartContract> StartContract() {
    auto record = std::make_shared<S::ContractModule_StartContract>();
    record->slotId = 2;
    record->contractId = "daily_1";
    return record;
}

// Casts to a reference, so a module that is not an rt::Object throws std::bad_cast instead of
// being skipped. The order of the input is kept.
std::vector<std::string> Names(const std::vector<std::shared_ptr<ISharedLogicModule>>& modules) {
    std::vector<std::string> names;
    for (const auto& m : modules) names.push_back(dynamic_cast<rt::Object&>(*m).GetType().Name());
    return names;
}

// Sorted by character code, which puts "IAPShopModule" before "InventoryModule" because 'A' is
// less than 'n'. A new module must go in at its sorted place, and the positions erased in the
// order test below must then be adjusted.
const std::vector<std::string> kModuleList{
    "AccountInfoModule", "AdRewardModule",      "CaseModule",        "ChallengesModule", "ContractModule",
    "ExperienceModule",  "FoxglovePromoModule", "IAPShopModule",     "InventoryModule",  "ItemsModule",
    "KeysModule",        "LeagueModule",        "ProgressionModule", "RandomModule",     "RewardLevelModule",
    "ShopModule",        "SignalsRouterModule", "StatisticsModule",  "TutorialModule"};

TEST(SharedLogicCoreTest, ModuleListAndDefaultStateOrder) {
    auto profile = NewProfile();
    SharedLogicCore engine(profile, std::make_shared<Definitions>());
    std::vector<std::string> list;
    for (const rt::Type* t : engine.SerializableModules()) list.push_back(t->Name());
    EXPECT_EQ(list, kModuleList);

    // The random module first (others draw from it while making theirs), the inventory next, then
    // list order.
    std::vector<std::string> order = kModuleList;
    // Position 13 is RandomModule and 8 is InventoryModule. The higher one goes first, because
    // erasing 8 first would move RandomModule to 12.
    order.erase(order.begin() + 13);
    order.erase(order.begin() + 8);
    order.insert(order.begin(), {"RandomModule", "InventoryModule"});
    EXPECT_EQ(Names(engine.InitializationOrder()), order);

    // The promo module's name reaches the game's promo module.
    EXPECT_EQ(engine.GetModule<PromoModule>(), engine.GetModule<FoxglovePromoModule>());

    // Called for its effect on the profile: the keys appear in list order, although the default
    // states were made in a different order.
    engine.SerializedState();
    std::vector<std::string> keys;
    for (const auto& [key, value] : *profile->ModulesDict) keys.push_back(key);
    EXPECT_EQ(keys, kModuleList);
}

// A type of this test's own, so resolving it can succeed only through the feature's registration.
class Probe : public rt::Object {
    FOX_INLINE_CLASS(Probe, "Tests.Core.Probe", rt::Object)
};

TEST(SharedLogicCoreTest, TheFeatureAndTheBusAreInTheEngineContainer) {
    // Declared before the engine and therefore destroyed after it, which keeps the pointer handed
    // to the constructor valid for the engine's whole life.
    struct Feature : core::IFeature {
        std::shared_ptr<Probe> probe = std::make_shared<Probe>();
        void Visit(core::Container& container) override { container.RegisterInstance(probe); }
    } feature;
    SharedLogicCore engine(NewProfile(), std::make_shared<Definitions>(), &feature);
    EXPECT_EQ(engine.Container()->Resolve<Probe>(), feature.probe);
    EXPECT_EQ(engine.Container()->Resolve<core::SignalBus>(), engine.SignalBus());
    // Compares addresses as the interface type, since a base subobject may lie at another address
    // than the engine itself. The container must hand out this very engine.
    EXPECT_EQ(engine.Container()->Resolve<IScheduledActionCaller>().get(),
              static_cast<IScheduledActionCaller*>(&engine));
}

TEST(SharedLogicCoreTest, AProfileWrittenAndReadBackHashesTheSame) {
    SharedLogicCore first(NewProfile(), std::make_shared<Definitions>());
    const rt::Bytes bytes = first.SerializedState();
    // The second engine gets its own profile object, so nothing is shared with the first except
    // the bytes. Equal output shows that loading the stored states and writing them again changes
    // nothing.
    auto copy = Serializer::Deserialize<S::UserProfile>(bytes);
    SharedLogicCore second(copy, std::make_shared<Definitions>());
    EXPECT_EQ(second.SerializedState(), bytes);
    EXPECT_EQ(second.GetStateControlHash(), first.GetStateControlHash());
}

TEST(SharedLogicCoreTest, DamagedModuleStatesFailConstructionNamingTheModule) {
    SharedLogicCore reference(NewProfile(), std::make_shared<Definitions>());
    reference.SerializedState();
    // Refers into the profile owned by the reference engine, which has to stay alive for the whole
    // loop.
    const auto& good = *reference.Profile()->ModulesDict;
    // These read their own states: experience keeps whatever bytes it was given; the others log a
    // damaged state and keep the one they have.
    const std::vector<std::string> lenient{"ExperienceModule", "ProgressionModule", "RewardLevelModule",
                                           "CaseModule",       "ChallengesModule",  "ContractModule",
                                           "KeysModule"};
    for (const std::string& name : kModuleList) {
        // Modules on the lenient list accept damaged bytes without throwing, so the expectation
        // below does not hold for them. A module that starts handling its own bad state belongs on
        // that list.
        if (std::find(lenient.begin(), lenient.end(), name) != lenient.end()) continue;
        const rt::Bytes& bytes = *good.at(name);
        // Every cut of the stored state, and bytes of the wrong kind.
        std::vector<rt::Bytes> damaged{{0xc1}, {0xa3, 'a', 'b', 'c'}};
        // Stops short of the full length, since the complete state is valid. A state of 3 bytes
        // adds cuts of 0, 1 and 2 bytes to the two fixed samples, giving five engines to build.
        for (size_t cut = 0; cut < bytes.size(); ++cut)
            damaged.emplace_back(bytes.begin(), bytes.begin() + cut);
        for (const rt::Bytes& state : damaged) {
            auto profile = NewProfile();
            // Only the module under test gets a stored state, so a failure can be pinned on it.
            profile->ModulesDict->Add(name, state);
            try {
                SharedLogicCore engine(profile, std::make_shared<Definitions>());
                // Records the failure and goes on, so one run reports every module and length that
                // was wrongly accepted.
                ADD_FAILURE() << name << " read from " << state.size() << " damaged bytes";
            } catch (const std::runtime_error& e) {
                // The message has to contain the module's name; the rest of its wording is left
                // open. An exception not derived from std::runtime_error would escape this handler
                // and fail the test.
                EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
            }
        }
    }
}

TEST(SharedLogicCoreTest, LostCommandsNamesTheRecordType) {
    auto profile = NewProfile();
    SharedLogicCore engine(profile, std::make_shared<Definitions>());
    const int32_t hash = engine.GetStateControlHash();
    try {
        // The profile stands at serial 0, so 1 is due and 2 reveals a gap. The message still names
        // the record type, which has to be found from the command's code.
        engine.Process(*MakeCommand(2, StartContract()));
        FAIL() << "no exception";
    } catch (const SharedLogicException& e) {
        EXPECT_EQ(e.ExceptionType(), SharedLogicExceptionType::LOST_COMMANDS);
        EXPECT_STREQ(
            e.what(),
            "Some commands were lost. State command serial number: 0 current command serial number: 2 "
            "command type: S.ContractModule_StartContract");
    }
    // The rejected command must leave both the serial and the module states as they were, so the
    // missing command can still be applied.
    EXPECT_EQ(profile->CommandSerialNumber, 0);
    EXPECT_EQ(engine.GetStateControlHash(), hash);
}

// The table takes each code from its record's registered name; these are the numbers the back-end
// knows the commands by, so renaming a record would fail here.
TEST(SharedLogicCoreTest, TheCommandTableCodesAreThoseOfTheRecordNames) {
    std::vector<int32_t> codes;
    for (const CommandHandler& handler : SharedLogicCore::CommandHandlers())
        codes.push_back(handler.CommandId);
    // Order does not matter, but each code must occur exactly once and no others may occur, so
    // adding a handler means adding its code here. RandomModule_Random has a code yet is absent,
    // which the next test relies on.
    EXPECT_THAT(codes, ::testing::UnorderedElementsAre(36421198,     // SignalsRouterModule_ProcessSignal
                                                       128192221,    // ContractModule_UnlockSlot
                                                       -2014883370,  // ContractModule_HardRefreshContracts
                                                       -163965791,   // ContractModule_StartContract
                                                       1372327797,   // ContractModule_TakeContractReward
                                                       478926476,    // ContractModule_CancelContract
                                                       1788505945,   // ChallengesModule_AddProgress
                                                       -28088123,    // AccountInfoModule_SetUsername
                                                       1188591200,   // IAPShopModule_PurchaseIAP
                                                       -1040763236,  // PromoModule_UsePromo
                                                       952927155,    // TutorialModule_StartNextTutorial
                                                       331776524));  // TutorialModule_CompleteCurrentTutorial
}

TEST(SharedLogicCoreTest, CommandsWithoutAHandlerOnlyAdvanceTheSerial) {
    auto profile = NewProfile();
    SharedLogicCore engine(profile, std::make_shared<Definitions>());
    // Both are taken before any command runs: the hash and the full bytes are the baseline for the
    // checks at the end.
    const int32_t hash = engine.GetStateControlHash();
    const rt::Bytes modules = engine.SerializedState();

    EXPECT_EQ(engine.Process(*CodeOnly(1, 987654)), nullptr);
    EXPECT_EQ(engine.Process(*MakeCommand(2, std::make_shared<S::RandomModule_Random>())), nullptr);
    // Not even read: bytes that are no record at all do not matter.
    auto garbage = CodeOnly(3, CommandCode::CodeByName("RandomModule_Random"));
    // Only the inner CommandData is replaced. The envelope has to stay readable, because the
    // engine needs the code from it to see that there is no handler.
    auto envelope = Serializer::Deserialize<S::CommandContainer>(*garbage->SerializedCommandData);
    envelope->CommandData = rt::Bytes{0xc1, 0xc1};
    garbage->SerializedCommandData = Serializer::Serialize(envelope);
    EXPECT_EQ(engine.Process(*garbage), nullptr);

    EXPECT_EQ(profile->CommandSerialNumber, 3);
    // The serial went from 0 to 3 while the hash stayed the same, so the hash does not depend on
    // the serial.
    EXPECT_EQ(engine.GetStateControlHash(), hash);
    // The serial is part of the serialized profile, unlike the hash, so it is put back before the
    // bytes are compared with the baseline.
    profile->CommandSerialNumber = 0;
    EXPECT_EQ(engine.SerializedState(), modules);
}

// A command read before it runs runs on what was read: neither its bytes nor its record's are read
// again, and the state is the one its bytes give. A record that does not read fails as unread.
TEST(SharedLogicCoreTest, ACommandReadAheadRunsOnWhatWasRead) {
    auto record = std::make_shared<S::AccountInfoModule_SetUsername>();
    record->username = std::string("Fox");
    const auto command = MakeCommand(1, record);
    // Two engines start from equal profiles: one processes the bytes directly, the other reads
    // first and processes later. Their hashes must then agree.
    SharedLogicCore plain(NewProfile(), std::make_shared<Definitions>());
    SharedLogicCore ahead(NewProfile(), std::make_shared<Definitions>());
    plain.Process(*command);
    SharedLogicDefault::CommandRead read = ahead.Read(*command);
    ASSERT_NE(dynamic_cast<S::AccountInfoModule_SetUsername*>(read.record.get()), nullptr);
    // A copy, so the original command stays intact. Both layers are spoiled, the envelope's bytes
    // here and the record's bytes below, so reading either one again could not yield "Fox".
    Command spoiled = *command;
    spoiled.SerializedCommandData = rt::Bytes{0xc1};
    read.envelope->CommandData = rt::Bytes{0xc1};
    ahead.Process(spoiled, read);
    EXPECT_EQ(ahead.GetModule<AccountInfoModule>()->Username(), "Fox");
    EXPECT_EQ(ahead.GetStateControlHash(), plain.GetStateControlHash());

    auto unreadable = CodeOnly(2, CommandCode::CodeByName("AccountInfoModule_SetUsername"));
    auto envelope = Serializer::Deserialize<S::CommandContainer>(*unreadable->SerializedCommandData);
    envelope->CommandData = rt::Bytes{0xc1, 0xc1};
    unreadable->SerializedCommandData = Serializer::Serialize(envelope);
    // Reading ahead does not throw on a bad record; it returns a null record, and the error
    // surfaces when the command is processed.
    const auto unread = ahead.Read(*unreadable);
    EXPECT_EQ(unread.record, nullptr);
    EXPECT_ANY_THROW(plain.Process(*unreadable));
    EXPECT_ANY_THROW(ahead.Process(*unreadable, unread));
    // The failed second command does not count: the serial remains at 1, and the hash still
    // matches the engine that failed on the same command without reading ahead.
    EXPECT_EQ(ahead.CommandSerialNumber(), 1);
    EXPECT_EQ(ahead.GetStateControlHash(), plain.GetStateControlHash());
}

TEST(SharedLogicCoreTest, WrongOrderUndoesThePacket) {
    auto profile = NewProfile();
    profile->CommandSerialNumber = 4;
    SharedLogicCore engine(profile, std::make_shared<Definitions>());
    try {
        // Starting from 4, serials 5 and 6 fit, but 8 arrives where 7 is due. The "index" in the
        // message is that expected serial, not a position in the packet.
        engine.ApplyCommands({CodeOnly(5, 1), CodeOnly(6, 1), CodeOnly(8, 1)});
        FAIL() << "no exception";
    } catch (const SharedLogicException& e) {
        EXPECT_EQ(e.ExceptionType(), SharedLogicExceptionType::WRONG_COMMANDS_ORDER);
        EXPECT_STREQ(
            e.what(),
            "Wrong commands order. Commands in packet: 3 'for loop' index: 7 actual serial number: 8");
    }
    // The packet stands or falls as a whole: the two commands in proper order do not advance the
    // serial either.
    EXPECT_EQ(profile->CommandSerialNumber, 4);
}

TEST(SharedLogicCoreTest, CommandsInJsonNamesEachRecord) {
    SharedLogicCore engine(NewProfile(), std::make_shared<Definitions>());
    const std::string text =
        engine.CommandsInJson({MakeCommand(1, std::make_shared<S::TutorialModule_StartNextTutorial>()),
                               MakeCommand(2, StartContract())});
    // Keys are full type names, found from each command's code, and entries are separated by a
    // comma and CRLF. A record without fields appears as {}.
    EXPECT_EQ(text,
              "{\r\n\"S.TutorialModule_StartNextTutorial\" : {},\r\n"
              "\"S.ContractModule_StartContract\" : {\"slotId\":2,\"contractId\":\"daily_1\"}\r\n}");
    // A code that belongs to no record type has no name to print, so this throws, whereas Process
    // accepts such a command.
    EXPECT_THROW(engine.CommandsInJson({CodeOnly(1, 987654)}), std::out_of_range);
}

TEST(SharedLogicCoreTest, ChallengeIdsAreKeptInOrdinalOrder) {
    // A stored map in another order: "b", "B", "a".
    const rt::Bytes stored{0x91, 0x83, 0xa1, 'b',  0x93, 0xa1, 'b',  0x00, 0xc2, 0xa1, 'B', 0x93,
                           0xa1, 'B',  0x00, 0xc2, 0xa1, 'a',  0x93, 0xa1, 'a',  0x00, 0xc2};
    auto profile = NewProfile();
    profile->ModulesDict->Add("ChallengesModule", stored);
    SharedLogicCore engine(profile, std::make_shared<Definitions>());
    auto state = SharedLogicExtensions::GetModuleStateSafe<ChallengesModule, ChallengeModuleState>(engine);
    ASSERT_TRUE(state);
    std::vector<std::string> ids;
    for (const auto& [id, challenge] : *state->ChallengesStates) ids.push_back(id);
    // Ordinal order compares character codes: 'B' is 66, 'a' is 97 and 'b' is 98, so the
    // upper-case id comes first. A case-insensitive order would put "a" first.
    EXPECT_EQ(ids, (std::vector<std::string>{"B", "a", "b"}));
    // Writes the states back into the profile. The entries checked below have the same contents as
    // the stored ones but follow the new order, so loading alone can change a state's bytes.
    engine.SerializedState();
    EXPECT_EQ(profile->ModulesDict->at("ChallengesModule"),
              (rt::Bytes{0x91, 0x83, 0xa1, 'B',  0x93, 0xa1, 'B',  0x00, 0xc2, 0xa1, 'a', 0x93,
                         0xa1, 'a',  0x00, 0xc2, 0xa1, 'b',  0x93, 0xa1, 'b',  0x00, 0xc2}));
}

}  // namespace
}  // namespace fox::shared
