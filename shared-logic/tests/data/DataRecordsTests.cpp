/*
 * Pins the MessagePack form of the match data records: exact bytes, error messages, and which
 * fields survive a round trip. Encode and Decode pass values through the serializer as spaced hex,
 * so expectations can be read byte by byte. A record is an array indexed by key; a union value is
 * a pair of key and record. The last two tests have msgpack-cxx parse the output independently,
 * using the cases and items from DataTestComponents.h.
 */
#include <gtest/gtest.h>

// msgpack-cxx is the oracle here, header-only, without its Boost parts.
#define MSGPACK_NO_BOOST
#include <msgpack.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/codec/JsonDump.h"
#include "platform/codec/MessagePackSerializationException.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/data/ComplexData.h"
#include "shared-logic/data/GameCameraRotation.h"
#include "shared-logic/data/GrenadeData.h"
#include "shared-logic/data/NavigationData.h"
#include "shared-logic/data/UnitData.h"
#include "shared-logic/data/Vector3d.h"
#include "shared-logic/tests/data/DataTestComponents.h"
#include "shared-logic/tests/records/RecordTestBytes.h"

namespace fox::shared::protocol {
namespace {

using platform::MessagePackSerializer;
using shared::test::Hex;
using shared::test::ToHex;
using Bytes = std::vector<std::uint8_t>;

// The static type of the argument chooses the format: a concrete record is written bare, a pointer
// to a union base as a key and record pair.
template <class T>
std::string Encode(const T& value) {
    return ToHex(MessagePackSerializer::Serialize(value));
}
// The return type is deduced because it varies: a record comes back through a pointer, a vector as
// a plain value.
template <class T>
auto Decode(const std::string& hex) {
    return MessagePackSerializer::Deserialize<T>(Hex(hex));
}
// The message a read fails with, or "no error".
template <class T>
std::string ReadError(const std::string& hex) {
    // Catching std::exception also covers errors that are not the codec's own. A read that
    // succeeds yields a text that matches none of the expected messages.
    try {
        Decode<T>(hex);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

// Converts to the union base, so Encode deduces IData and writes the key in front of the record.
std::shared_ptr<IData> AsData(std::shared_ptr<IData> d) {
    return d;
}

TEST(DataRecords, GoldenBytes) {
    // 92 is an array of two, 1e is key 30, 91 is an array of one and 05 the id. EquipmentIdData
    // holds the same record and differs only in key 1f, or 31.
    EXPECT_EQ(Encode(AsData(std::make_shared<IdIntData>(5))), "92 1e 91 05");
    EXPECT_EQ(Encode(AsData(std::make_shared<EquipmentIdData>(5))), "92 1f 91 05");
    auto team = std::make_shared<TeamData>(std::uint8_t{1}, [] { return true; });
    EXPECT_EQ(Encode(AsData(team)), "92 39 91 01");
    EXPECT_EQ(Encode(AsData(std::make_shared<DeathData>(true))), "92 0e 91 c3");
    auto autoShoot = std::make_shared<AutoShootData>();
    autoShoot->EnemyRotationDistances = std::vector<float>{};
    autoShoot->EnemyInSight = true;
    // Five slots: the unset first value is nil (c0), an empty list is 90, and c2 and c3 are false
    // and true.
    EXPECT_EQ(Encode(autoShoot), "95 c0 c2 90 c3 c2");
    // A one-byte array header reaches only 15 elements, so 18 keys need dc and a two-byte count,
    // 00 12.
    EXPECT_EQ(Encode(std::make_shared<GunRecoilData>()).substr(0, 8), "dc 00 12");
    auto modes = std::make_shared<GameModeData>();
    modes->SelectedGameModes = platform::ByteList{1, 2};
    // A ByteList is written as an array of integers, while rt::Bytes in the next check becomes a
    // binary block, c4 with its length.
    EXPECT_EQ(Encode(modes), "91 92 01 02");
    EXPECT_EQ(Encode(std::make_shared<SurfaceData>(rt::Bytes{1, 2})), "91 c4 02 01 02");
    EXPECT_EQ(Encode(std::make_shared<CameraRecoilData>()), "90");
    EXPECT_EQ(Encode(std::make_shared<AimFOVData>()), "90");
    EXPECT_EQ(Encode(std::make_shared<GameCameraRotation>()), "90");
    EXPECT_EQ(Encode(std::make_shared<ExperienceData>()), "93 00 00 00");
    EXPECT_EQ(Encode(std::make_shared<UnitData>()), "91 90");
    auto nullList = std::make_shared<UnitData>();
    nullList->Datas = nullptr;
    // A null list and an empty one stay distinct: c0 here, 90 above.
    EXPECT_EQ(Encode(nullList), "91 c0");
    // A subclass of a case, or a component without a key, is nil.
    EXPECT_EQ(Encode(AsData(std::make_shared<NavigationData>())), "c0");
    // Only two of three coordinates are present: 1.0 and 2.0. The missing z reads as zero.
    auto vector3 = Decode<Vector3d>("92 ca 3f 80 00 00 ca 40 00 00 00");
    EXPECT_EQ(vector3->y, 2.0f);
    EXPECT_EQ(vector3->z, 0.0f);
}

TEST(DataRecords, GunRecoilWritesItsProvidersAsNilAndSkipsThemOnReading) {
    GunRecoilData recoil;
    recoil.CurrentHeat = 2;
    // The provider is set, yet its slot still comes out as nil. Keys 0 to 3 hold the arrays, key
    // 15 the heat, and the others are nil.
    recoil.GunRecoilApplyTime = [] { return 1.0f; };
    const std::string hex = Encode(recoil);
    EXPECT_EQ(hex,
              "dc 00 12 94 ca 00 00 00 00 ca 00 00 00 00 ca 00 00 00 00 ca 00 00 00 00 93 ca 00 00 00 00 ca "
              "00 00 00 "
              "00 ca 00 00 00 00 93 ca 00 00 00 00 ca 00 00 00 00 ca 00 00 00 00 93 ca 00 00 00 00 ca 00 00 "
              "00 00 ca "
              "00 00 00 00 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 ca 40 00 00 00 c0 c0");
    // Whatever a peer puts at a function key is skipped.
    auto back = Decode<GunRecoilData>(
        "dc 00 12 c0 c0 c0 c0 91 01 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 ca 40 00 00 00 a1 78 c0");
    // Key 4 carries an array and key 16 a string. Skipping must consume the whole value, or the
    // heat at key 15 would be read from the wrong place.
    EXPECT_FALSE(back->DistanceRotationThreshold);
    // An explicit nil replaces the four-element array that the constructor sets.
    EXPECT_FALSE(back->AimRotation);
    EXPECT_EQ(back->CurrentHeat, 2.0f);
}

TEST(DataRecords, UnionReadsSkipUnknownKeysAndRejectOtherLengths) {
    // [72, x] is null and consumes x; the next element reads.
    auto unit = Decode<UnitData>("91 92 92 48 92 01 02 92 1e 91 05");
    // 0x48 is 72, one past the highest component key. The unknown element keeps its place in the
    // list as null, so positions are not shifted.
    ASSERT_EQ(unit->Datas->size(), 2u);
    EXPECT_EQ((*unit->Datas)[0], nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<IdIntData>((*unit->Datas)[1])->Id, 5);
    // With its key missing the list is null, not empty.
    EXPECT_FALSE(Decode<UnitData>("90")->Datas);

    // Key 4 is unknown to the composite union and reads as null, key 1 is GrenadeData, and the
    // last element is a plain nil.
    auto composites = Decode<std::vector<std::shared_ptr<CompositeData>>>("93 92 04 91 90 92 01 91 90 c0");
    ASSERT_EQ(composites.size(), 3u);
    EXPECT_EQ(composites[0], nullptr);
    EXPECT_EQ(composites[1]->GetType(), rt::TypeOf<GrenadeData>());
    EXPECT_EQ(composites[2], nullptr);

    const std::string prefix = "Invalid Union data was detected. Type:global::CommonProtocol.Data.";
    // A union must be an array of exactly two. Three elements fail even when the key is known, and
    // so does one.
    EXPECT_EQ(ReadError<CompositeData>("93 00 91 90 c0"), prefix + "CompositeData");
    EXPECT_EQ(ReadError<IData>("91 1e"), prefix + "IData");
    // The error names the union that failed, the inner IData, not the record around it.
    EXPECT_EQ(ReadError<UnitData>("91 91 93 1e 91 05 c0"), prefix + "IData");
    EXPECT_EQ(ReadError<TimeStampData>("93 00 91 01 c0"), prefix + "TimeStampData");
    auto stamp = Decode<TimeStampData>("92 00 91 d2 ff fe ee 90");
    // d2 marks a signed 32-bit integer, and ff fe ee 90 is -70000.
    EXPECT_EQ(stamp->TimeStamp, -70000);
    // The key depends on the base type: this class has key 0 among the time stamps but 61 among
    // the IData components.
    EXPECT_EQ(Encode(std::shared_ptr<TimeStampData>(std::make_shared<ActivationTimeStampData>(7))),
              "92 00 91 07");
}

TEST(DataRecords, BadStructsAndVectors) {
    // Vector is held by value in MoveData, so nil has nothing to become and the read fails. A
    // pointer field such as DirectionalForce accepts nil as null, as the last check here shows.
    EXPECT_EQ(ReadError<MoveData>("91 c0"), "typecode is null, struct not supported");
    // A VectorN is built by copying its array, so one without fails: decoding as any malformed input
    // does, for the codec's callers to catch.
    EXPECT_EQ(ReadError<DamagePushData>("91 91 c0"),
              "VectorN: Value cannot be null. (Parameter 'array'), at offset 3");
    // An empty VectorN record lacks its array just as a nil one does, so it fails too. Direct
    // construction throws std::invalid_argument with no codec involved.
    EXPECT_THROW(Decode<DamagePushData>("91 90"), platform::MessagePackSerializationException);
    EXPECT_THROW(VectorN(nullptr), std::invalid_argument);
    auto push = Decode<DamagePushData>("91 91 91 ca 3f 80 00 00");
    EXPECT_EQ(*push->DirectionalForce->Array, std::vector<float>{1.0f});
    EXPECT_EQ(Decode<DamagePushData>("91 c0")->DirectionalForce, nullptr);
}

TEST(DataRecords, DecodingSetsKeyedFieldsAndKeepsTheOthersAtConstructorValues) {
    // A short array: the missing keys read as zero or false, even where the constructor says otherwise.
    auto look = Decode<LookRotationData>("91 90");
    // The constructor sets FreeRotation to true, but its key is missing from this one-element
    // array.
    EXPECT_FALSE(look->FreeRotation);
    ASSERT_NE(look->GameCameraRotation, nullptr);
    EXPECT_EQ(look->GameCameraRotation->VerticalAngle(), 0.0f);
    // The constructor creates an Ammunition object, yet the missing key sets the pointer to null.
    // Code that reads a short record has to expect that.
    EXPECT_EQ(Decode<GunGamePlayData>("90")->Ammunition, nullptr);
    EXPECT_FALSE(Decode<AimAssistanceData>("90")->AimAssistanceIsActive);

    MoveData move(Vector(1, 0));
    // The modifier has no key, so 3 is lost and the decoded object has the constructor's 1.
    move.BoostSpeedMod = 3;
    auto moveBack = Decode<MoveData>(Encode(move));
    EXPECT_EQ(moveBack->Vector.x, 1.0f);
    EXPECT_EQ(moveBack->BoostSpeedMod, 1.0f);
    EXPECT_EQ(moveBack->StimMod, 1.0f);

    PersonData person(true);
    ASSERT_TRUE(person.IsFPV());
    EXPECT_EQ(Encode(person), "90");
    // PersonData has no keys, so three surplus elements are skipped and the view stays third
    // person.
    EXPECT_EQ(Decode<PersonData>("93 c3 c3 01")->PersonType(), PersonType::Third);

    BotData bot;
    bot.RunAllowed = false;
    // These cooldowns are not part of the record. The decoded bot starts them at zero, while
    // RunAllowed has a key and keeps its false.
    bot.GrenadeCoolDown = bot.AimingCoolDown = bot.TackleCoolDown = 9;
    auto botBack = Decode<BotData>(Encode(bot));
    EXPECT_FALSE(botBack->RunAllowed);
    EXPECT_TRUE(botBack->ShootAllowed);
    EXPECT_EQ(botBack->GrenadeCoolDown, 0.0f);
    EXPECT_EQ(botBack->TackleCoolDown, 0.0f);

    ExperienceData experience;
    experience.PreviousLevelExperience = 5;
    EXPECT_EQ(Decode<ExperienceData>(Encode(experience))->PreviousLevelExperience, 0);

    // One element more than the two keys HealData is written with. The surplus true is skipped and
    // does not set the prediction.
    auto heal = Decode<HealData>("93 ca 3f 80 00 00 ca 00 00 00 00 c3");
    EXPECT_EQ(heal->Heals, 1.0f);
    EXPECT_FALSE(heal->IsPredicted());
    auto hit = Decode<HitData>(
        Encode(HitData(std::vector<float>{1}, std::vector<float>{2}, std::nullopt, std::nullopt)));
    EXPECT_FALSE(hit->SurfaceId);
    EXPECT_FALSE(hit->RecieverIntId);
    // Absent optional values still take their slots as nil, so the record keeps four elements.
    EXPECT_EQ(Encode(*hit), "94 91 ca 3f 80 00 00 91 ca 40 00 00 00 c0 c0");
}

TEST(DataRecords, ADecodedUnitHasNoTypeMapButItsListIsSearched) {
    UnitData unit(
        {std::make_shared<IdIntData>(10), std::make_shared<TeamData>(), std::make_shared<HealthData>()});
    // The constructor fills the type map that UnitData's own GetData consults. Decoding fills only
    // the list, so the same call returns null afterwards.
    ASSERT_NE(unit.GetData<TeamData>(), nullptr);
    auto back = Decode<UnitData>(Encode(unit));
    EXPECT_EQ(back->GetData<TeamData>(), nullptr);
    EXPECT_EQ(back->GetData<HealthData>(), nullptr);
    // Going through the base selects CompositeData's GetData, which searches the list and so finds
    // the component.
    const CompositeData& base = *back;
    EXPECT_NE(base.GetData<TeamData>(), nullptr);
    EXPECT_EQ(back->Id()->Id, 10);
    // The same through the composite union.
    auto viaUnion = Decode<CompositeData>(Encode(std::shared_ptr<CompositeData>(back)));
    EXPECT_EQ(viaUnion->GetType(), rt::TypeOf<UnitData>());
    EXPECT_EQ(Encode(std::shared_ptr<CompositeData>(std::make_shared<ComplexData>())), "92 03 91 90");
}

// Every component through the union and back: the same exact class, the same keyed fields, the same
// bytes again, and msgpack-cxx reads the pair with the record's length.
TEST(DataRecords, EveryComponentTravelsThroughTheUnion) {
    // One flag for each union key from 0 to 71. A repeated key fails inside the loop, a missing
    // one in the final loop.
    std::vector<bool> seen(72, false);
    for (const auto& c : test::AllComponents()) {
        SCOPED_TRACE(c.key);
        std::shared_ptr<IData> original = c.make();
        // These must stop the test before the key is used as an index into seen.
        ASSERT_GE(c.key, 0);
        ASSERT_LT(c.key, 72);
        EXPECT_FALSE(seen[c.key]) << "key listed twice";
        seen[c.key] = true;

        Bytes bytes = MessagePackSerializer::Serialize(original);
        // The handle owns the memory that pair and its elements point into, so it has to outlive
        // them.
        msgpack::object_handle handle =
            msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        const msgpack::object& pair = handle.get();
        ASSERT_EQ(pair.type, msgpack::type::ARRAY);
        ASSERT_EQ(pair.via.array.size, 2u);
        EXPECT_EQ(pair.via.array.ptr[0].as<int>(), c.key);
        ASSERT_EQ(pair.via.array.ptr[1].type, msgpack::type::ARRAY);
        EXPECT_EQ(pair.via.array.ptr[1].via.array.size, c.length);

        auto back = MessagePackSerializer::Deserialize<IData>(bytes);
        ASSERT_NE(back, nullptr);
        // The exact class is compared first, because two classes can have identical records. JSON
        // then compares the contents, and the bytes catch differences in how they are written.
        EXPECT_EQ(back->GetType(), original->GetType());
        EXPECT_EQ(platform::ToJson(back), platform::ToJson(original));
        EXPECT_EQ(MessagePackSerializer::Serialize(back), bytes);
    }
    for (int key = 0; key < 72; ++key) EXPECT_TRUE(seen[key]) << key;
}

TEST(DataRecords, TheyReadOurComposites) {
    Inventory inventory({test::SmallItem(0), test::SmallItem(1)});
    Bytes bytes = MessagePackSerializer::Serialize(inventory);
    msgpack::object_handle handle =
        msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The path is inventory, items, item, list, component. The first component is the pair [30,
    // [1]], the second [50, ["AK"]].
    const msgpack::object& o = handle.get();
    ASSERT_EQ(o.via.array.size, 1u);
    const msgpack::object& items = o.via.array.ptr[0];
    ASSERT_EQ(items.via.array.size, 2u);
    const msgpack::object& datas = items.via.array.ptr[1].via.array.ptr[0];
    ASSERT_EQ(datas.via.array.size, 2u);
    EXPECT_EQ(datas.via.array.ptr[0].via.array.ptr[0].as<int>(), 30);
    EXPECT_EQ(datas.via.array.ptr[0].via.array.ptr[1].via.array.ptr[0].as<int>(), 1);
    EXPECT_EQ(datas.via.array.ptr[1].via.array.ptr[1].via.array.ptr[0].as<std::string>(), "AK");
}

}  // namespace
}  // namespace fox::shared::protocol
