/*
 * Pins the bytes of the network envelope and the table that maps union keys to signal types. A
 * signal is wrapped in a NetworkMessage, written as a one-element array holding a pair of key and
 * record, and compared as hex text or read back. Further tests feed in unknown keys, malformed
 * pairs and the two keys kept for local signals. The last ones cover the size at which compression
 * starts, a corpus of stored envelopes, and MessageBase, which holds signals without keys.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/signals/ISignal.h"
#include "match-network/protocol/signals/AbilityConfirmationSignal.h"
#include "match-network/protocol/signals/AchievementData.h"
#include "match-network/protocol/signals/AchievementNetworkSignal.h"
#include "match-network/protocol/signals/ActivateConsumableNetworkSignal.h"
#include "match-network/protocol/signals/ActivationData.h"
#include "match-network/protocol/signals/AppliedDamageEntry.h"
#include "match-network/protocol/signals/ApplyDamageModEffectSignal.h"
#include "match-network/protocol/signals/ApplyDamageProtectionEffectSignal.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/AttackNetworkSignal.h"
#include "match-network/protocol/signals/BuyConsumableNetworkSignal.h"
#include "match-network/protocol/signals/ChangeGameLengthSignal.h"
#include "match-network/protocol/signals/ClientLoadedSignal.h"
#include "match-network/protocol/signals/ClientsLoadedSignal.h"
#include "match-network/protocol/signals/ClientsSpawnRequestSignal.h"
#include "match-network/protocol/signals/ConsumableBuyData.h"
#include "match-network/protocol/signals/DamageData.h"
#include "match-network/protocol/signals/DamageTarget.h"
#include "match-network/protocol/signals/DamageType.h"
#include "match-network/protocol/signals/DeathStatisticsNetworkSignal.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/protocol/signals/FeedBackSignal.h"
#include "match-network/protocol/signals/ForceEndGameSignal.h"
#include "match-network/protocol/signals/GameEndSignal.h"
#include "match-network/protocol/signals/GrenadeActivationData.h"
#include "match-network/protocol/signals/GrenadeExplodeNetworkSignal.h"
#include "match-network/protocol/signals/GrenadeHitNetworkSignal.h"
#include "match-network/protocol/signals/GrenadePostActivationData.h"
#include "match-network/protocol/signals/HealActivationData.h"
#include "match-network/protocol/signals/HealType.h"
#include "match-network/protocol/signals/IDamageStatistics.h"
#include "match-network/protocol/signals/INetworkSignal.h"
#include "match-network/protocol/signals/ImmortalNetworkSignal.h"
#include "match-network/protocol/signals/ImmortalityTimerStartSignal.h"
#include "match-network/protocol/signals/InfiniteConsSignal.h"
#include "match-network/protocol/signals/LeaveSpawnPointNetworkSignal.h"
#include "match-network/protocol/signals/LookForAUnitSignal.h"
#include "match-network/protocol/signals/MasterClientSelectedSignal.h"
#include "match-network/protocol/signals/MeleeNetworkSignal.h"
#include "match-network/protocol/signals/MessageBase.h"
#include "match-network/protocol/signals/NetworkData.h"
#include "match-network/protocol/signals/NetworkMessage.h"
#include "match-network/protocol/signals/PersonalScore.h"
#include "match-network/protocol/signals/PlayForeverSignal.h"
#include "match-network/protocol/signals/PointCaptureModeSnapshotUpdateSignal.h"
#include "match-network/protocol/signals/PostActivationConsumableNetworkSignal.h"
#include "match-network/protocol/signals/ProtectAUnitSignal.h"
#include "match-network/protocol/signals/ReceivedDamageEntry.h"
#include "match-network/protocol/signals/RefuseDamageSignal.h"
#include "match-network/protocol/signals/SelectWeaponNetworkSignal.h"
#include "match-network/protocol/signals/ShootNetworkSignal.h"
#include "match-network/protocol/signals/SnapshotReceivedSignal.h"
#include "match-network/protocol/signals/StimActivationData.h"
#include "match-network/protocol/signals/TeamDeathMatchModeSnapshotUpdateSignal.h"
#include "match-network/protocol/signals/UnitControlPointEnterSignal.h"
#include "match-network/protocol/signals/UnitControlPointExitSignal.h"
#include "match-network/protocol/signals/UnitControlPointSignal.h"
#include "match-network/protocol/signals/UnitsDeathNetworkSignal.h"
#include "match-network/protocol/signals/WeaponSelectSignal.h"
#include "match-network/tests/WireBytes.h"
#include "platform/codec/MessagePackSerializationException.h"

namespace fox::matchnet::protocol {
namespace {

using test::Bytes;
using test::HexOf;
using test::Id;
using test::Read;
using test::Wire;

// Taking the signal as a pointer to the interface lets one helper wrap any signal type. The result
// is the hex text of the whole message, so it begins with 91, the message's own array of one.
std::string Envelope(std::shared_ptr<INetworkSignal> signal) {
    return Wire(std::make_shared<NetworkMessage>(std::move(signal)));
}

TEST(NetworkMessageTest, MembersLessSignalTravelsAsFourBytes) {
    // 91 is the message, 92 the pair of key and record, 05 the key, and 90 the record, an empty
    // array because the signal has no members.
    EXPECT_EQ(Envelope(std::make_shared<ClientLoadedSignal>()), "91 92 05 90");
}

TEST(NetworkMessageTest, ChangeGameLength) {
    // 1c is key 28. 300 does not fit in one byte, so it is written as cd, the mark of a 16-bit
    // unsigned integer, followed by 01 2c (256 + 44).
    EXPECT_EQ(Envelope(std::make_shared<ChangeGameLengthSignal>(300)), "91 92 1c 91 cd 01 2c");
}

// A type the table does not list, as a subclass of a listed one does not count as listed.
class UnlistedSignal : public ClientLoadedSignal {
    // Its base has key 5, so a lookup that accepted base types would write 92 05 90 instead of
    // nil.
    FOX_INLINE_CLASS(UnlistedSignal, "Test.UnlistedSignal", ClientLoadedSignal)
};

TEST(NetworkMessageTest, NullOrUnregisteredSignalIsNil) {
    // Writing does not throw for a missing or unlisted signal. Both give the same bytes, so a
    // receiver cannot tell one from the other.
    EXPECT_EQ(Envelope(nullptr), "91 c0");
    EXPECT_EQ(Envelope(std::make_shared<UnlistedSignal>()), "91 c0");
    EXPECT_EQ(Read<NetworkMessage>("91 c0")->signal, nullptr);
}

TEST(NetworkMessageTest, UnknownKeySkipsItsValue) {
    // 27 is 39, one above the highest key in the table. The reader has to step over the record 90
    // and still return a message, whose signal is then null.
    auto message = Read<NetworkMessage>("91 92 27 90");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->signal, nullptr);
}

// A union must be an array of exactly two. The first input has a key but no record, the second an
// element too many. ADD_FAILURE is reached when reading returns normally, and an exception of
// another type escapes the catch and fails the test as well.
TEST(NetworkMessageTest, UnionOfOtherLengthFailsWithTheUnionText) {
    for (const char* hex : {"91 91 05", "91 93 05 90 90"}) {
        try {
            Read<NetworkMessage>(hex);
            ADD_FAILURE() << hex;
        } catch (const platform::MessagePackSerializationException& e) {
            EXPECT_STREQ(e.what(),
                         "Invalid Union data was detected. Type:global::GameServerProtocol.INetworkSignal");
        }
    }
}

// Keys 36 and 37 are local signals: nil reads as no signal, anything else fails the message.
TEST(NetworkMessageTest, LocalSignalKeys) {
    // 24 and 25 are hexadecimal for 36 and 37.
    EXPECT_EQ(Read<NetworkMessage>("91 92 24 c0")->signal, nullptr);
    EXPECT_EQ(Read<NetworkMessage>("91 92 25 c0")->signal, nullptr);
    // The value is a well-formed array of four: a record holding 1, the floats 1.0 and 2.0, and
    // true. It fails because of its key, not because of broken bytes. Key 37 fails even with an
    // empty array.
    EXPECT_THROW(Read<NetworkMessage>("91 92 24 94 91 01 ca 3f 80 00 00 ca 40 00 00 00 c3"),
                 platform::MessagePackSerializationException);
    EXPECT_THROW(Read<NetworkMessage>("91 92 25 90"), platform::MessagePackSerializationException);
}

TEST(NetworkMessageTest, AttackSubtypesShareTheBytesUnderTheirOwnKeys) {
    std::vector<std::shared_ptr<shared::protocol::HitData>> hits{std::make_shared<shared::protocol::HitData>(
        std::vector<float>{1, 2, 3}, std::vector<float>{0, 1, 0}, std::uint8_t{4}, 12)};
    auto shoot = std::make_shared<ShootNetworkSignal>(Id(11), hits);
    auto attack = std::make_shared<AttackNetworkSignal>(Id(11), hits);
    // These pointers are declared with their concrete types, so Wire writes the bare record
    // without a key. The record alone therefore does not tell a shot from a plain attack; that
    // takes the key in the envelope.
    EXPECT_EQ(Wire(shoot), Wire(attack));
    const std::string record = Wire(attack);
    // The keys in hexadecimal are 10 for 16, 0f for 15, 11 for 17 and 18 for 24. The expected text
    // is the envelope head followed by the same record in the four cases.
    EXPECT_EQ(Envelope(shoot), "91 92 10 " + record);
    EXPECT_EQ(Envelope(attack), "91 92 0f " + record);
    EXPECT_EQ(Envelope(std::make_shared<MeleeNetworkSignal>(Id(11), hits)), "91 92 11 " + record);
    EXPECT_EQ(Envelope(std::make_shared<GrenadeHitNetworkSignal>(Id(11), hits)), "91 92 18 " + record);
}

// Every key reads back as its own type (a subtype never as its base).
TEST(NetworkMessageTest, EveryKeyMapsToOneType) {
    // Keys 36 and 37 are left out because a record under them fails to read. A new signal type
    // needs a row here with its key, and its constructor arguments may be null or zero, since the
    // test looks at types and keys rather than values.
    const std::vector<std::pair<int, std::shared_ptr<INetworkSignal>>> table = {
        {0, std::make_shared<SnapshotReceivedSignal>()},
        {1, std::make_shared<AbilityConfirmationSignal>()},
        {2, std::make_shared<PointCaptureModeSnapshotUpdateSignal>()},
        {3, std::make_shared<PointCaptureSceneConfigLoadedSignal>()},
        {4, std::make_shared<UnitsDeathNetworkSignal>()},
        {5, std::make_shared<ClientLoadedSignal>()},
        {6, std::make_shared<ClientsLoadedSignal>()},
        {7, std::make_shared<ClientsSpawnRequestSignal>()},
        {8, std::make_shared<GameEndSignal>(std::nullopt, std::nullopt)},
        {9, std::make_shared<MasterClientSelectedSignal>()},
        {10, std::make_shared<WeaponSelectSignal>()},
        {11, std::make_shared<AchievementNetworkSignal>()},
        {12, std::make_shared<ActivateConsumableNetworkSignal>()},
        {13, std::make_shared<PostActivationConsumableNetworkSignal>()},
        {14, std::make_shared<ApplyDamageSignal>()},
        {15, std::make_shared<AttackNetworkSignal>(nullptr, nullptr)},
        {16, std::make_shared<ShootNetworkSignal>(nullptr, nullptr)},
        {17, std::make_shared<MeleeNetworkSignal>(nullptr, nullptr)},
        {18, std::make_shared<DeathStatisticsNetworkSignal>()},
        {19, std::make_shared<SelectWeaponNetworkSignal>(nullptr, 0, 0, 0, 0)},
        {20, std::make_shared<UnitControlPointEnterSignal>()},
        {21, std::make_shared<UnitControlPointExitSignal>()},
        {22, std::make_shared<BuyConsumableNetworkSignal>()},
        {23, std::make_shared<ForceEndGameSignal>()},
        {24, std::make_shared<GrenadeHitNetworkSignal>(nullptr, nullptr)},
        {25, std::make_shared<LeaveSpawnPointNetworkSignal>(nullptr)},
        {26, std::make_shared<ImmortalNetworkSignal>()},
        {27, std::make_shared<ImmortalityTimerStartSignal>(0)},
        {28, std::make_shared<ChangeGameLengthSignal>()},
        {29, std::make_shared<PlayForeverSignal>()},
        {30, std::make_shared<InfiniteConsSignal>()},
        {31, std::make_shared<RefuseDamageSignal>()},
        {32, std::make_shared<TeamDeathMatchModeSnapshotUpdateSignal>()},
        {33, std::make_shared<TeamDeathMatchSceneConfigLoadedSignal>()},
        {34, std::make_shared<GrenadeExplodeNetworkSignal>(nullptr)},
        {35, std::make_shared<LookForAUnitSignal>()},
        {38, std::make_shared<ProtectAUnitSignal>()},
    };
    for (const auto& [key, signal] : table) {
        auto bytes = platform::MessagePackSerializer::Serialize(std::make_shared<NetworkMessage>(signal));
        // Guards the index below. Bytes 0 and 1 are the array heads of message and pair, and byte
        // 2 is the whole key, because MessagePack writes integers below 128 in a single byte.
        ASSERT_GE(bytes.size(), 3u);
        EXPECT_EQ(bytes[2], key) << typeid(*signal).name();
        auto back = platform::MessagePackSerializer::Deserialize<NetworkMessage>(bytes);
        // Must stay an ASSERT, as typeid on a dereferenced null pointer would throw
        // std::bad_typeid in the next check.
        ASSERT_NE(back->signal, nullptr) << key;
        // typeid compares the exact dynamic type. A dynamic_cast would also accept a subtype, so a
        // shot read under the key of a plain attack would go unnoticed.
        EXPECT_EQ(typeid(*back->signal), typeid(*signal)) << key;
        EXPECT_EQ(HexOf(platform::MessagePackSerializer::Serialize(back)), HexOf(bytes)) << key;
    }
}

TEST(NetworkMessageTest, CompressedFromSixtyFourBytes) {
    auto options = platform::LZ4MessagePackSerializer::Options();
    // 57 letters make 63 bytes: four for message, pair, key and record head, two for the string
    // head (a string above 31 bytes needs a length byte), and the text. One letter more reaches
    // 64, the first size that is packed.
    auto small = std::make_shared<NetworkMessage>(
        std::make_shared<LeaveSpawnPointNetworkSignal>(std::string(57, 'a')));
    auto plain = platform::MessagePackSerializer::Serialize(small, options);
    EXPECT_EQ(plain.size(), 63u);
    // Below the limit the compressing options leave plain MessagePack, which begins with the
    // message's array head.
    EXPECT_EQ(plain[0], 0x91);
    auto large = std::make_shared<NetworkMessage>(
        std::make_shared<LeaveSpawnPointNetworkSignal>(std::string(58, 'a')));
    auto packed = platform::MessagePackSerializer::Serialize(large, options);
    // c9 opens a MessagePack extension with a four-byte length. Bytes 1 to 4 hold that length,
    // byte 5 the extension's type code, and its content starts at byte 6, where d2 marks a 32-bit
    // signed integer.
    EXPECT_EQ(HexOf({packed.begin(), packed.begin() + 1}), "c9");
    EXPECT_EQ(packed[5], 0x63);
    EXPECT_EQ(packed[6], 0xd2);
    auto back = platform::LZ4MessagePackSerializer::Deserialize<NetworkMessage>(packed);
    // The pointer is borrowed from the message, so back has to outlive it.
    auto* leave = dynamic_cast<LeaveSpawnPointNetworkSignal*>(back->signal.get());
    ASSERT_NE(leave, nullptr);
    EXPECT_EQ(*leave->Id, std::string(58, 'a'));
}

// The fuzz corpus holds an envelope per key with members set: each decodes to its key's type and writes
// the same bytes again, except the local signals' keys, which fail.
TEST(NetworkMessageTest, CorpusEnvelopes) {
    for (int key = 0; key <= 38; ++key) {
        char name[64];
        // Two digits with a leading zero give names from envelope-00 to envelope-38. The buffer
        // holds just this relative part; the source directory is put in front as a std::string, so
        // its length does not matter.
        std::snprintf(name, sizeof name, "/platform/fuzz/corpus/envelope-%02d", key);
        std::ifstream in(std::string(FOX_SOURCE_DIR) + name, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        // A file that cannot be opened leaves the vector empty, so this check also reports a
        // missing corpus file. It ends the test at the first such file, and later keys are then
        // not looked at.
        ASSERT_GT(bytes.size(), 3u) << name;
        if (key == 36 || key == 37) {
            EXPECT_THROW(platform::MessagePackSerializer::Deserialize<NetworkMessage>(bytes),
                         platform::MessagePackSerializationException);
            continue;
        }
        auto message = platform::MessagePackSerializer::Deserialize<NetworkMessage>(bytes);
        ASSERT_NE(message->signal, nullptr) << name;
        EXPECT_EQ(HexOf(platform::MessagePackSerializer::Serialize(message)), HexOf(bytes)) << name;
    }
}

TEST(MessageBaseTest, MembersAreWrittenAsPlainRecords) {
    MessageBase message;
    message.ClientsLoadedSignal = std::make_shared<ClientsLoadedSignal>(7);
    // 98 announces eight members, of which the sixth is set. It appears as 91 07, the record
    // alone: the position in the array tells which signal it is, so no union key is written, and
    // unset members are nil.
    EXPECT_EQ(Wire(message), "98 c0 c0 c0 c0 c0 91 07 c0 c0");
}

}  // namespace
}  // namespace fox::matchnet::protocol
