/*
 * Pins down how shared logic signals are written, read, named and constructed. Most tests put a
 * signal into a router command, serialize it to MessagePack and compare the bytes, or read bytes
 * back and cast the signal to its class. The others go through the class table: TypeFinder turns
 * it into console names, and SharedLogicSignals::Create picks a constructor for parsed values. A
 * signal's position in kUnionCases is its key on the wire, so moving an entry changes the format
 * that these tests expect. The one state that a test switches for the whole program is the
 * Serializer's mode, which is put back at its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/di/ObjectPtr.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/records/CompleteCaseData.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/rules/TypeFinder.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/AddAchievementKeysSharedLogicSignal.h"
#include "shared-logic/signals/AddExperienceSharedLogicSignal.h"
#include "shared-logic/signals/AutoAddStorageKeysSharedLogicSignal.h"
#include "shared-logic/signals/BattleStartedSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/ConsoleCaseRewardSetTimerSignal.h"
#include "shared-logic/signals/ConstructCaseSharedLogicSignal.h"
#include "shared-logic/signals/EquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/ForceShowOfferSignals.h"
#include "shared-logic/signals/GameLoadedSharedLogicSignal.h"
#include "shared-logic/signals/GiveAllSharedLogicSignal.h"
#include "shared-logic/signals/InitShopSharedLogicSignal.h"
#include "shared-logic/signals/SharedLogicSignals.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "shared-logic/signals/UpdateShopTabSharedLogicSignal.h"
#include "shared-logic/tests/records/RecordTestBytes.h"

namespace fox::shared {
namespace {

using platform::MessagePackSerializer;
using test::Hex;

// Leaves the command's other field unset, so the bytes begin with 92 (an array of two) and c0
// (nil), followed by the signal's pair, or by a second c0 when the signal is null.
std::vector<std::uint8_t> InCommand(std::shared_ptr<ISharedLogicSignal> signal) {
    S::SignalsRouterModule_ProcessSignal command;
    command.signal = std::move(signal);
    return MessagePackSerializer::Serialize(command);
}

// The union keys in key order.
const std::vector<std::string> kUnionCases{
    "AddAchievementKeysSharedLogicSignal",
    "AddExperienceSharedLogicSignal",
    "AutoAddStorageKeysSharedLogicSignal",
    "ChangeItemCountSharedLogicSignal",
    "EquipItemSharedLogicSignal",
    "EquipUpgradeSharedLogicSignal",
    "RefillStorageKeysSharedLogicSignal",
    "RequestMissedAutoKeysSharedLogicSignal",
    "SelectDefaultEquipmentSharedLogicSignal",
    "SetAvatarIdSharedLogicSignal",
    "SharedLogicTestSignal",
    "UnEquipUpgradeSharedLogicSignal",
    "UnlockUpgradeSharedLogicSignal",
    "UpdateLeagueScoresSharedLogicSignal",
    "UpgradeItemLevelSharedLogicSignal",
    "BuyShopItemSharedLogicSignal",
    "InitShopSharedLogicSignal",
    "UpdateShopTabSharedLogicSignal",
    "ConstructCaseSharedLogicSignal",
    "CaseIsReadySharedLogicSignal",
    "GiveAllSharedLogicSignal",
    "NotEnoughCurrencySharedLogicSignal",
    "UnlockItemSharedLogicSignal",
    "NextRewardLevelSharedLogicSignal",
    "UnlockAllSharedLogicSignal",
    "AdRewardSharedLogicSignal",
    "ForceShowOfferSignals",
    "ForceHideAllOfferSignals",
    "InitContractsSharedLogicSignal",
    "EndGamePlayerStatisticSharedLogicSignal",
    "GameLoadedSharedLogicSignal",
    "EndBattleSharedLogicSignal",
    "BattleStartedSharedLogicSignal",
    "UpdateDoublePriceCooldownSharedLogicSignal",
    "ChooseAdRewardSharedLogicSignal",
    "InitAdRewardSharedLogicSignal",
    "ConsoleCaseRewardSetTimerSignal",
    "AdLobbyRewardSharedLogicSignal",
};

TEST(SharedLogicSignalsTest, EveryClassTravelsUnderItsUnionKey) {
    // Must stop the test on a mismatch, since the loop uses positions in kUnionCases to index
    // All().
    ASSERT_EQ(SharedLogicSignals::All().size(), kUnionCases.size());
    for (size_t key = 0; key < kUnionCases.size(); ++key) {
        const rt::Type& type = *SharedLogicSignals::All()[key].Class.Type;
        EXPECT_EQ(type.FullName(), kUnionCases[key]);
        // The cast gives null if the table holds a type that is not a signal, or one that can't be
        // created without arguments.
        auto signal = std::dynamic_pointer_cast<ISharedLogicSignal>(type.CreateInstance());
        ASSERT_TRUE(signal) << type.FullName();
        const std::vector<std::uint8_t> bytes = InCommand(signal);
        // The shortest command with a signal is 92 c0 92, the key and 90 for an empty record: five
        // bytes.
        ASSERT_GE(bytes.size(), 5u);
        // [nil, [key, record]]
        EXPECT_EQ(bytes[3], key) << type.FullName();

        auto back = MessagePackSerializer::Deserialize<S::SignalsRouterModule_ProcessSignal>(bytes);
        ASSERT_TRUE(back->signal);
        // Types are compared by address, so this relies on one rt::Type object standing for each
        // class, however it is reached.
        EXPECT_EQ(&core::ToObject(back->signal)->GetType(), &type);
    }
}

// MessagePack packs small values into a single byte: 32 is 50, fd is -3, and a4 announces a string
// of four bytes. A difference here means that data already written in this format would read
// differently.
TEST(SharedLogicSignalsTest, DocumentedBytes) {
    EXPECT_EQ(InCommand(nullptr), Hex("92 c0 c0"));
    EXPECT_EQ(InCommand(std::make_shared<AddExperienceSharedLogicSignal>(50)), Hex("92 c0 92 01 91 32"));
    // A record without fields is an empty array inside the pair.
    EXPECT_EQ(InCommand(std::make_shared<GiveAllSharedLogicSignal>()), Hex("92 c0 92 14 90"));
    EXPECT_EQ(InCommand(std::make_shared<ChangeItemCountSharedLogicSignal>("gold", -3)),
              Hex("92 c0 92 03 92 a4 67 6f 6c 64 fd"));

    // SlotId is the second of five fields. The unset ones are still written, as c0, because a
    // field is known by its position in the array alone.
    auto equip = std::make_shared<EquipUpgradeSharedLogicSignal>();
    equip->SlotId = 2;
    EXPECT_EQ(InCommand(equip), Hex("92 c0 92 05 95 c0 02 c0 c0 c0"));

    auto started = std::make_shared<BattleStartedSharedLogicSignal>();
    // Far beyond 32 bits, so the value comes back intact only if reading and writing both keep it
    // as a 64-bit integer.
    started->CurrentUserLocalTime = 638000000000000000;
    auto back = MessagePackSerializer::Deserialize<S::SignalsRouterModule_ProcessSignal>(InCommand(started));
    EXPECT_EQ(std::dynamic_pointer_cast<BattleStartedSharedLogicSignal>(back->signal)->CurrentUserLocalTime,
              638000000000000000);
}

// Each record alone, and its pair inside the command ([nil, [key, record]]).
TEST(SharedLogicSignalsTest, RecordBytesAloneAndInTheCommand) {
    auto construct = std::make_shared<ConstructCaseSharedLogicSignal>();
    construct->CaseId = "c";
    construct->IsAdCase = true;
    auto loaded = std::make_shared<GameLoadedSharedLogicSignal>();
    // 300 does not fit in one byte and is written as cd 01 2c, that is 1 * 256 + 44. The untouched
    // first field stays 0.
    loaded->PrevoiusSessionSecondsAmount = 300;
    struct Case {
        std::shared_ptr<ISharedLogicSignal> signal;
        std::vector<std::uint8_t> alone;
        std::vector<std::uint8_t> pair;
    };
    // The pair repeats the record after 92 and the key: ConstructCaseSharedLogicSignal stands at
    // position 18 of kUnionCases, hence 12 in hexadecimal, and GameLoadedSharedLogicSignal at 30,
    // hence 1e.
    const std::vector<Case> cases{
        {std::make_shared<InitShopSharedLogicSignal>(), Hex("90"), Hex("92 10 90")},
        {construct, Hex("92 a1 63 c3"), Hex("92 12 92 a1 63 c3")},
        {loaded, Hex("92 00 cd 01 2c"), Hex("92 1e 92 00 cd 01 2c")},
        {std::make_shared<AutoAddStorageKeysSharedLogicSignal>(), Hex("90"), Hex("92 02 90")},
        {std::make_shared<ChangeItemCountSharedLogicSignal>("AK", -1), Hex("92 a2 41 4b ff"),
         Hex("92 03 92 a2 41 4b ff")},
    };
    for (const Case& c : cases) {
        const std::string name = core::ToObject(c.signal)->GetType().FullName();
        std::vector<std::uint8_t> command = Hex("92 c0");
        command.insert(command.end(), c.pair.begin(), c.pair.end());
        EXPECT_EQ(InCommand(c.signal), command) << name;
        // Skips four bytes, namely the command's header, the nil, the pair's header and the key.
        // This works while the key takes one byte, which MessagePack allows up to 127; the highest
        // here is 37.
        const std::vector<std::uint8_t> alone(command.begin() + 4, command.end());
        EXPECT_EQ(alone, c.alone) << name;
        auto back = MessagePackSerializer::Deserialize<S::SignalsRouterModule_ProcessSignal>(command);
        ASSERT_TRUE(back->signal) << name;
        // Writing the signal again compares all its fields at once, without a cast to each class.
        EXPECT_EQ(InCommand(back->signal), command) << name;
    }

    // Key 1a is 26, ForceShowOfferSignals. Its record arrives empty, and the field that was not
    // sent must come out null.
    auto offer =
        MessagePackSerializer::Deserialize<S::SignalsRouterModule_ProcessSignal>(Hex("92 c0 92 1a 90"));
    auto shown = std::dynamic_pointer_cast<ForceShowOfferSignals>(offer->signal);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->OfferName.IsNull());
}

// An absent cell collection is written as c0 and must come back as null, not as an empty
// collection.
TEST(SharedLogicSignalsTest, CompleteCaseDataWithoutCells) {
    CompleteCaseData data("c", rt::Nullable<CompleteCaseData::Cells>{});
    EXPECT_EQ(MessagePackSerializer::Serialize(data), Hex("92 a1 63 c0"));
    auto back = MessagePackSerializer::Deserialize<CompleteCaseData>(Hex("92 a1 63 c0"));
    EXPECT_TRUE(back->CompleteCellData.IsNull());
}

TEST(SharedLogicSignalsTest, TextModeReadsSignalsByClassName) {
    SharedLogicSignals::All();
    Serializer::SetTextMode();
    // The mode is set through static calls and outlasts the test. A destructor restores it because
    // a failed ASSERT_TRUE returns from the middle of the function, which would leave later tests
    // in text mode.
    struct BinaryAgain {
        ~BinaryAgain() { Serializer::SetBinaryMode(); }
    } binaryAgain;
    auto command = std::make_shared<S::SignalsRouterModule_ProcessSignal>();
    command->signal = std::make_shared<ChangeItemCountSharedLogicSignal>("gold", 5);
    auto back = Serializer::Deserialize<S::SignalsRouterModule_ProcessSignal>(Serializer::Serialize(command));
    auto change = std::dynamic_pointer_cast<ChangeItemCountSharedLogicSignal>(back->signal);
    ASSERT_TRUE(change);
    EXPECT_EQ(*change->Id, "gold");
    EXPECT_EQ(change->Amount, 5);
}

// Records may have fewer or more fields than the class, as when the two sides differ in age. Here
// the array of one holds just the Id, and Amount keeps its 0.
TEST(SharedLogicSignalsTest, ShortAndLongRecordsRead) {
    auto change = std::dynamic_pointer_cast<ChangeItemCountSharedLogicSignal>(
        MessagePackSerializer::Deserialize<S::SignalsRouterModule_ProcessSignal>(Hex("92 c0 92 03 91 a1 78"))
            ->signal);
    ASSERT_TRUE(change);
    EXPECT_EQ(*change->Id, "x");
    EXPECT_EQ(change->Amount, 0);

    // AutoAddStorageKeysSharedLogicSignal has no fields, so both elements, 1 and "x", must be
    // skipped without failing the read.
    auto keys = MessagePackSerializer::Deserialize<S::SignalsRouterModule_ProcessSignal>(
        Hex("92 c0 92 02 92 01 a1 78"));
    EXPECT_TRUE(std::dynamic_pointer_cast<AutoAddStorageKeysSharedLogicSignal>(keys->signal));
}

TEST(SharedLogicSignalsTest, ConsoleNamesReplaceClassNames) {
    auto table = TypeFinder::FindPossibleSignals(SharedLogicSignals::Classes());
    for (const char* alias : {"item_count", "ic", "change_item_count"})
        EXPECT_EQ(table.at(alias), &rt::TypeOf<ChangeItemCountSharedLogicSignal>()) << alias;
    // Console names take the place of the class name; a class without any, such as
    // EquipUpgradeSharedLogicSignal below, is found under its own.
    EXPECT_FALSE(table.ContainsKey("ChangeItemCountSharedLogicSignal"));
    EXPECT_EQ(table.at("give_all"), &rt::TypeOf<GiveAllSharedLogicSignal>());
    EXPECT_EQ(table.at("case_ad_timer"), &rt::TypeOf<ConsoleCaseRewardSetTimerSignal>());
    EXPECT_EQ(table.at("EquipUpgradeSharedLogicSignal"), &rt::TypeOf<EquipUpgradeSharedLogicSignal>());
    // 29 classes under their names, 9 under 11 console names.
    EXPECT_EQ(table.Count(), 40u);
}

// Create matches the parsed values to a constructor by number, order and type, and returns null
// when none fits. The results are cast to the expected class, so a wrong class fails as well as a
// refusal.
TEST(SharedLogicSignalsTest, ConstructorsBindAsTheOriginalDid) {
    auto change = std::dynamic_pointer_cast<ChangeItemCountSharedLogicSignal>(SharedLogicSignals::Create(
        rt::TypeOf<ChangeItemCountSharedLogicSignal>(), std::vector<ParseValue>{std::string("gold"), 5}));
    ASSERT_TRUE(change);
    EXPECT_EQ(*change->Id, "gold");
    EXPECT_EQ(change->Amount, 5);
    EXPECT_TRUE(change->IsAdd());

    // An int widens to a long.
    auto timer = std::dynamic_pointer_cast<ConsoleCaseRewardSetTimerSignal>(SharedLogicSignals::Create(
        rt::TypeOf<ConsoleCaseRewardSetTimerSignal>(), std::vector<ParseValue>{60}));
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->Time, 60);

    // Only the case id is a constructor argument.
    auto construct = std::dynamic_pointer_cast<ConstructCaseSharedLogicSignal>(SharedLogicSignals::Create(
        rt::TypeOf<ConstructCaseSharedLogicSignal>(), std::vector<ParseValue>{std::string("case_1")}));
    ASSERT_TRUE(construct);
    EXPECT_FALSE(construct->IsAdCase);

    // Values are not converted to make them fit: swapped arguments, a number given as text and an
    // int for an enumeration are all refused. So is a wrong count, even for
    // ChangeItemCountSharedLogicSignal without values, although CreateInstance can make one that
    // way.
    const std::vector<std::pair<const rt::Type*, std::vector<ParseValue>>> refused{
        {&rt::TypeOf<ChangeItemCountSharedLogicSignal>(), {5, std::string("gold")}},
        {&rt::TypeOf<ChangeItemCountSharedLogicSignal>(), {}},
        {&rt::TypeOf<AddExperienceSharedLogicSignal>(), {std::string("50")}},
        {&rt::TypeOf<UpdateShopTabSharedLogicSignal>(), {3}},  // no int to enumeration
        {&rt::TypeOf<ConstructCaseSharedLogicSignal>(), {std::string("case_1"), 1}},
        {&rt::TypeOf<GiveAllSharedLogicSignal>(), {std::string("")}},
        {&rt::TypeOf<S::SignalsRouterModule_ProcessSignal>(), {}},  // not a signal
    };
    // A refusal is a null result rather than an exception, so a caller has to check the pointer
    // before using it.
    for (const auto& [type, values] : refused)
        EXPECT_EQ(SharedLogicSignals::Create(*type, values), nullptr)
            << type->FullName() << " " << values.size();
}

// The value constructor takes the FOX_ARG fields in key order and nothing else; one argument is
// explicit, as it was written by hand.
static_assert(std::is_constructible_v<ChangeItemCountSharedLogicSignal, const char*, int>);
// The order counts, and a shorter list is no substitute for the full one: Id alone does not build
// the signal.
static_assert(!std::is_constructible_v<ChangeItemCountSharedLogicSignal, int, std::string>);
static_assert(!std::is_constructible_v<ChangeItemCountSharedLogicSignal, std::string>);
static_assert(std::is_constructible_v<ConstructCaseSharedLogicSignal, std::string>);
// IsAdCase is part of the serialized record but not of the constructor, so it has to be set on the
// object afterwards; the same goes for CurrentUserLocalTime below.
static_assert(!std::is_constructible_v<ConstructCaseSharedLogicSignal, std::string, bool>);
static_assert(!std::is_constructible_v<BattleStartedSharedLogicSignal, std::int64_t>);
// Convertibility is tested here because it ignores explicit constructors: a plain nullable string
// must not turn into a signal unasked.
static_assert(!std::is_convertible_v<rt::Nullable<std::string>, UnlockItemSharedLogicSignal>);

// The table lists the constructors open to the console, which is less than C++ allows:
// EquipUpgradeSharedLogicSignal shows just the one with five parameters, though a test above makes
// it without arguments.
TEST(SharedLogicSignalsTest, TheConsoleSeesTheDeclaredConstructors) {
    const std::vector<std::pair<const rt::Type*, std::vector<size_t>>> cases{
        {&rt::TypeOf<AddAchievementKeysSharedLogicSignal>(), {0, 4}},
        {&rt::TypeOf<EquipUpgradeSharedLogicSignal>(), {5}},
        {&rt::TypeOf<ConstructCaseSharedLogicSignal>(), {1}},
        {&rt::TypeOf<BattleStartedSharedLogicSignal>(), {0}},
        {&rt::TypeOf<GiveAllSharedLogicSignal>(), {0}},
    };
    for (const auto& [type, counts] : cases) {
        const SharedLogicSignalClass* signalClass = SharedLogicSignals::Find(*type);
        ASSERT_TRUE(signalClass) << type->FullName();
        // Collected in the table's order, so {0, 4} also demands that the empty constructor comes
        // first.
        std::vector<size_t> seen;
        for (const SignalConstructor& constructor : signalClass->Constructors)
            seen.push_back(constructor.ParameterCount);
        EXPECT_EQ(seen, counts) << type->FullName();
    }

    // Allowed without values because this class declares an empty constructor, unlike
    // ChangeItemCountSharedLogicSignal, which Create refuses in the same call.
    auto empty = SharedLogicSignals::Create(rt::TypeOf<AddAchievementKeysSharedLogicSignal>(), {});
    ASSERT_TRUE(std::dynamic_pointer_cast<AddAchievementKeysSharedLogicSignal>(empty));
    // The arguments follow the record's field order, so 3 lands in SlotId, the second field, just
    // as 02 did in the bytes above.
    auto upgrade = std::make_shared<EquipUpgradeSharedLogicSignal>(
        nullptr, 3, nullptr, std::make_shared<shared::protocol::IdIntData>(7), std::string("SCOPE"));
    EXPECT_EQ(upgrade->SlotId, 3);
    EXPECT_EQ(upgrade->ItemId->Id, 7);
    EXPECT_EQ(*upgrade->UpgradeStringId, "SCOPE");
    EXPECT_FALSE(upgrade->UpgradeId);
}

}  // namespace
}  // namespace fox::shared
