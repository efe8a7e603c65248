/*
 * Checks the wire bytes, equality, marker interfaces and group lookup of ItemDefinitionData and
 * the definitions it holds. The byte tests write a definition alone, through its Def base and
 * inside a list, then read the list back. The group tests share one state, the group cache inside
 * ItemDefinitionData: a result, found or not, stays until InvalidateDataGroupCache or ClearCache
 * drops it, so each change to Defs is followed by one of these calls before a new answer is
 * expected.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/codec/MessagePackSerializationException.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/definitions/records/ItemDef.h"
#include "shared-logic/definitions/records/ItemHealDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "shared-logic/definitions/records/ItemStimDef.h"

namespace fox::shared::protocol {
namespace {

using Bytes = std::vector<std::uint8_t>;
using platform::MessagePackSerializer;

// Sets just the id, so other fields keep their defaults and two results of one type and id differ
// only in address.
template <class T>
std::shared_ptr<T> Make(const char* id) {
    auto d = std::make_shared<T>();
    d->Id = std::string(id);
    return d;
}

TEST(ItemDefinitionDataTest, OnlyTheUnionsCasesTravelWithTheirContents) {
    auto item = Make<ItemDef>("m");
    EXPECT_EQ(MessagePackSerializer::Serialize(item), (Bytes{0x91, 0xa1, 'm'}));
    EXPECT_EQ(MessagePackSerializer::Serialize(std::shared_ptr<Def>(item)),
              (Bytes{0x92, 0x01, 0x91, 0xa1, 'm'}));
    // Written alone, a heal is its nine keys, its id first.
    const Bytes heal = MessagePackSerializer::Serialize(Make<ItemHealDef>("h"));
    // In MessagePack 0x99 opens an array of nine, and 0xa1 a string of one byte.
    EXPECT_EQ(Bytes(heal.begin(), heal.begin() + 3), (Bytes{0x99, 0xa1, 'h'}));

    auto data =
        std::make_shared<ItemDefinitionData>(ItemDefinitionData::DefList{item, Make<ItemStimDef>("m")});
    // Read from the left: 0x91 is the data object with its one key, 0x92 the list of two, then
    // 0x92 0x01 a union pair with key 1 and 0x91 0xa1 'm' as the ItemDef. The stim has no key in
    // the union, so 0xc0 (nil) takes its place and the list keeps its length.
    const Bytes bytes{0x91, 0x92, 0x92, 0x01, 0x91, 0xa1, 'm', 0xc0};
    EXPECT_EQ(MessagePackSerializer::Serialize(data), bytes);
    auto back = MessagePackSerializer::Deserialize<ItemDefinitionData>(bytes);
    ASSERT_EQ(back->Objects().size(), 2u);
    EXPECT_EQ(back->Objects()[0]->GetType(), rt::TypeOf<ItemDef>());
    EXPECT_EQ(back->Objects()[0]->Id, std::string("m"));
    EXPECT_EQ(back->Objects()[1], nullptr);

    // An empty array carries no key for the list, which leaves Defs null rather than empty.
    EXPECT_TRUE(MessagePackSerializer::Deserialize<ItemDefinitionData>(Bytes{0x90})->Defs.IsNull());
}

TEST(ItemDefinitionDataTest, AUnionPairOfAnotherLengthFails) {
    // Inside the object and the list, the first input has a union array of one element (0x91) and
    // the second one of three (0x93). Only a length of two is a pair of key and value.
    for (const Bytes& bytes : {Bytes{0x91, 0x91, 0x91, 0x01}, Bytes{0x91, 0x91, 0x93, 0x01, 0x90, 0xc0}}) {
        EXPECT_THAT([&] { MessagePackSerializer::Deserialize<ItemDefinitionData>(bytes); },
                    ::testing::ThrowsMessage<platform::MessagePackSerializationException>(
                        "Invalid Union data was detected. Type:global::CommonProtocol.Def"));
    }
}

TEST(ItemDefinitionDataTest, DefinitionsAreEqualByIdAndExactType) {
    auto a = Make<ItemDef>("x");
    auto b = Make<ItemDef>("x");
    auto heal = Make<ItemHealDef>("x");
    EXPECT_TRUE(Def::AreEqual(a.get(), b.get()));
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    EXPECT_FALSE(Def::AreEqual(a.get(), heal.get()));
    EXPECT_FALSE(Def::AreEqual(a.get(), nullptr));
    EXPECT_TRUE(Def::AreEqual(nullptr, nullptr));
    // Two definitions of one type with null ids are equal; a null id and "x" are not.
    EXPECT_TRUE(Def::AreEqual(std::make_shared<ItemDef>().get(), std::make_shared<ItemDef>().get()));
    EXPECT_FALSE(Def::AreEqual(std::make_shared<ItemDef>().get(), a.get()));
}

TEST(ItemDefinitionDataTest, TheMarkersSayWhatTheMatchServerReceives) {
    EXPECT_TRUE(rt::TypeOf<INetworkDef>().IsAssignableFrom(rt::TypeOf<ItemDef>()));
    EXPECT_FALSE(rt::TypeOf<IClientConfigDef>().IsAssignableFrom(rt::TypeOf<ItemDef>()));
    EXPECT_TRUE(rt::TypeOf<IClientConfigDef>().IsAssignableFrom(rt::TypeOf<ItemHealDef>()));
    EXPECT_TRUE(rt::TypeOf<INetworkDef>().IsAssignableFrom(rt::TypeOf<ItemStimDef>()));
}

// A group that needs the item's name and may do without its heal.
class NamedHealGroup : public rt::Object, public IDefGroup {
    FOX_INLINE_CLASS(NamedHealGroup, "Tests.NamedHealGroup", rt::Object, IDefGroup)
public:
    std::shared_ptr<shared::ItemNameDef> ItemNameDef;
    std::shared_ptr<shared::protocol::ItemHealDef> ItemHealDef;
    // A field without CanBeNull is required: if no definition fills it, GetDataGroup returns null
    // for the whole group. A CanBeNull field is just left null.
    FOX_DATA_GROUP(NamedHealGroup, FOX_GROUP_FIELD(ItemNameDef), FOX_GROUP_FIELD(ItemHealDef, CanBeNull))
};

// Derived from a definition type: never fills a field of its base.
class SpecialNameDef : public shared::ItemNameDef {
    FOX_INLINE_CLASS(SpecialNameDef, "Tests.SpecialNameDef", shared::ItemNameDef)
};

TEST(ItemDefinitionDataTest, AGroupIsBuiltOnceByExactTypeAndAFailedBuildIsRemembered) {
    ItemDefinitionData data(
        ItemDefinitionData::DefList{Make<ItemDef>("i"), std::make_shared<SpecialNameDef>()});
    EXPECT_EQ(data.GetDataGroup<NamedHealGroup>(), nullptr);
    // Pushing into Defs directly does not touch the cache, so the group still fails although its
    // name definition is now there.
    data.Defs->push_back(std::make_shared<shared::ItemNameDef>());
    EXPECT_EQ(data.GetDataGroup<NamedHealGroup>(), nullptr);  // the miss is cached

    data.InvalidateDataGroupCache<NamedHealGroup>();
    auto group = data.GetDataGroup<NamedHealGroup>();
    ASSERT_NE(group, nullptr);
    // Index 1 holds the SpecialNameDef, which the exact type match passes over; index 2 is the
    // plain ItemNameDef added above.
    EXPECT_EQ(group->ItemNameDef, data.Objects()[2]);
    EXPECT_EQ(group->ItemHealDef, nullptr);
    EXPECT_EQ(data.GetDataGroup<NamedHealGroup>(), group);

    // Of two of one type the group takes the later one, the data lookup the earlier (a subclass too).
    auto later = std::make_shared<shared::ItemNameDef>();
    data.Defs->push_back(later);
    data.ClearCache();
    EXPECT_EQ(data.GetDataGroup<NamedHealGroup>()->ItemNameDef, later);
    EXPECT_EQ(data.GetData<shared::ItemNameDef>(), data.Objects()[1]);
    std::shared_ptr<ItemHealDef> heal;
    EXPECT_FALSE(data.GetData(heal));
}

}  // namespace
}  // namespace fox::shared::protocol
