/*
 * Fixes the MessagePack form of records byte for byte, because stored data must stay readable.
 * Most tests write a value, compare it as hex text through HexOf, and read hand-written bytes back
 * through Bytes. Records are arrays of their fields in order, and a value held through an
 * interface is a pair of case number and body. The last test runs the startup check that sorts the
 * named wire types into declared, undeclared and wrong kind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <algorithm>

#include "core/startup/MessagePackInitializationTask.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "match-network/items/SerializableRenderResult.h"
#include "match-network/protocol/maps/HeatmapRecords.h"
#include "match-network/protocol/maps/InterestData.h"
#include "match-network/protocol/ui/UICustomizationRecords.h"
#include "match-network/tests/WireBytes.h"
#include "platform/codec/FormatterNotRegisteredException.h"
#include "platform/codec/MessagePackSerializationException.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::matchnet::protocol {
namespace {

using platform::MessagePackSerializer;
using test::Bytes;
using test::HexOf;

TEST(UICustomizationRecordsTest, ElementBytesAndDefaults) {
    CustomizableUIElementData element;
    // Both multipliers are 0 in a new element, not 1, so code that builds one has to set them.
    element.ScaleMultiplier = 1;
    element.TransparencyMultiplier = 1;
    // 93 opens an array of three fields and 92 the position pair. Each ca starts a four-byte
    // float, and 3f 80 00 00 is 1.
    EXPECT_EQ(HexOf(MessagePackSerializer::Serialize(element)),
              "93 92 ca 00 00 00 00 ca 00 00 00 00 ca 3f 80 00 00 ca 3f 80 00 00");
    EXPECT_EQ(element.ToString(), "ElementData: Pos (0.00, 0.00) Scale 1 Transparency 1");

    // An array of one field: only the position is there, 3f c0 00 00 being 1.5 and c0 00 00 00
    // being -2. Fields missing at the end are read as 0, so shorter data still loads.
    auto shortOne = MessagePackSerializer::Deserialize<CustomizableUIElementData>(
        Bytes("91 92 ca 3f c0 00 00 ca c0 00 00 00"));
    EXPECT_EQ(shortOne->Position, (UIElementPosition{1.5f, -2}));
    EXPECT_EQ(shortOne->ScaleMultiplier, 0);
    EXPECT_EQ(shortOne->TransparencyMultiplier, 0);
}

TEST(UICustomizationRecordsTest, NullMapsAndNestedLayoutsRoundTrip) {
    UICustomizationLibrary empty;
    // c0 is nil: a null map is written as such and comes back null, which keeps it apart from an
    // empty map.
    EXPECT_EQ(HexOf(MessagePackSerializer::Serialize(empty)), "91 c0");
    EXPECT_TRUE(MessagePackSerializer::Deserialize<UICustomizationLibrary>(Bytes("91 c0"))
                    ->CustomizationDatas.IsNull());

    auto element = std::make_shared<CustomizableUIElementData>();
    element->Position = {3, 4};
    element->ScaleMultiplier = 2;
    auto library = std::make_shared<UICustomizationLibrary>();
    rt::Dictionary<std::string, std::shared_ptr<CustomizableUIElementData>> datas;
    datas["Fire"] = element;
    library->CustomizationDatas = std::move(datas);
    rt::Dictionary<std::int32_t, std::shared_ptr<UICustomizationLibrary>> layouts;
    layouts[1] = library;
    CustomizationRepository repository;
    repository.Repository = std::move(layouts);
    auto bytes = MessagePackSerializer::Serialize(repository);
    auto back = MessagePackSerializer::Deserialize<CustomizationRepository>(bytes);
    // Goes from layout 1 to its library and on to the element "Fire". A key lost on the way makes
    // at() throw instead of adding an empty entry.
    const auto& fire = *(*(*back->Repository).at(1)->CustomizationDatas).at("Fire");
    EXPECT_EQ(fire.Position, (UIElementPosition{3, 4}));
    EXPECT_EQ(fire.ScaleMultiplier, 2);
    // Writing the copy again must give the same bytes, which also covers the fields not compared
    // one by one.
    EXPECT_EQ(MessagePackSerializer::Serialize(*back), bytes);
}

TEST(UICustomizationRecordsTest, MeleeHitSignalKeepsItsHits) {
    MeleeHitSignal signal(7, std::vector<std::shared_ptr<shared::protocol::HitData>>{nullptr});
    // 92 is the pair of fields, 07 the melee data, 91 a list of one and c0 its null hit. The null
    // entry keeps its place in the list.
    EXPECT_EQ(HexOf(MessagePackSerializer::Serialize(signal)), "92 07 91 c0");
    EXPECT_EQ(MessagePackSerializer::Deserialize<MeleeHitSignal>(Bytes("92 07 91 c0"))->MeleeData, 7);
}

TEST(SerializableRenderResultTest, StoresThePictureAsPng) {
    // An enum is written as its bare number, so renumbering its values would change the meaning of
    // stored data.
    EXPECT_EQ(HexOf(MessagePackSerializer::Serialize(matchnet::ItemRenderType::Switch)), "03");

    matchnet::SerializableRenderResult none;
    none.Id = 9;
    none.RenderType = matchnet::ItemRenderType::Switch;
    // Four fields in order: no texture, id 9, render type 3 and version 0.
    EXPECT_EQ(HexOf(MessagePackSerializer::Serialize(none)), "94 c0 09 03 00");
    EXPECT_TRUE(
        MessagePackSerializer::Deserialize<matchnet::SerializableRenderResult>(Bytes("94 c0 09 03 00"))
            ->Texture.IsNull());

    auto texture = std::make_shared<engine::Texture2D>(2, 1);
    // Only the pixel at the right is set, so a decoder that mixed up the order of the columns
    // would fail the check on the red byte below.
    texture->SetPixel32(1, 0, engine::Color32(255, 0, 0, 255));
    auto stored = matchnet::SerializableRenderResult::Build({texture, -5, matchnet::ItemRenderType::Big, 3});
    ASSERT_FALSE(stored->Texture.IsNull());
    EXPECT_EQ(stored->Id, -5);
    EXPECT_EQ(stored->RenderType, matchnet::ItemRenderType::Big);
    EXPECT_EQ(stored->Version, 3);
    auto back = MessagePackSerializer::Deserialize<matchnet::SerializableRenderResult>(
        MessagePackSerializer::Serialize(*stored));
    // Decoding the stored bytes as a picture proves that they are PNG data and not raw pixels.
    auto image = engine::ImageConversion::DecodePNG(*back->Texture);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 1);
    // A pixel takes four bytes, so index 4 is the first byte after pixel 0.
    EXPECT_EQ(image->pixels[4], 255);  // the second pixel's red

    // Without a picture, Build does not fail but leaves the texture null, the same state that is
    // written as c0 above.
    EXPECT_TRUE(matchnet::SerializableRenderResult::Build({nullptr, 1, matchnet::ItemRenderType::Small, 0})
                    ->Texture.IsNull());
}

TEST(HeatmapRecordsTest, WrittenInFullReadWithoutTheirValues) {
    HeatMap::SimpleHeatmapData sample({1.5f, 0, -2}, 1);
    EXPECT_EQ(HexOf(MessagePackSerializer::Serialize(sample)),
              "92 93 ca 3f c0 00 00 ca 00 00 00 00 ca c0 00 00 00 01");
    // Writing and reading differ on purpose of this check: the bytes carry position and team, yet
    // the record that is read has neither. Code that needs the values cannot get them by reading
    // the record back.
    auto back = MessagePackSerializer::Deserialize<HeatMap::SimpleHeatmapData>(
        MessagePackSerializer::Serialize(sample));
    EXPECT_TRUE(back->Position.IsNull());
    EXPECT_EQ(back->Team, 0);

    // Held through the interface, the record is wrapped in a pair: 92 01 names the case, and 92 90
    // 02 is the body with an empty position list and team 2.
    std::shared_ptr<HeatMap::IHeatmapData> death =
        std::make_shared<HeatMap::DeathHeatmapData>(std::vector<float>{}, std::uint8_t{2});
    EXPECT_EQ(HexOf(MessagePackSerializer::Serialize(death)), "92 01 92 90 02");
    // A value of the wrong kind is still checked.
    EXPECT_THROW((void)MessagePackSerializer::Deserialize<HeatMap::SimpleHeatmapData>(Bytes("92 a1 78 01")),
                 platform::MessagePackSerializationException);
}

TEST(HeatmapRecordsTest, UnknownCaseReadsAsNoneAndConsumesThePair) {
    using Samples = std::vector<std::shared_ptr<HeatMap::IHeatmapData>>;
    // The outer 92 means two samples. The first is case 7 with the body 92 90 01, the second case
    // 0 with 92 90 03. If the body of the unknown case were not skipped, the second sample would
    // be read from the wrong byte.
    auto samples = MessagePackSerializer::Deserialize<Samples>(Bytes("92 92 07 92 90 01 92 00 92 90 03"));
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_FALSE(samples[0]);
    EXPECT_TRUE(std::dynamic_pointer_cast<HeatMap::SimpleHeatmapData>(samples[1]));
    // 93 announces three parts, but a case must be a pair, so this is an error and not an unknown
    // case.
    EXPECT_THROW((void)MessagePackSerializer::Deserialize<HeatMap::IHeatmapData>(Bytes("93 00 90 00")),
                 platform::MessagePackSerializationException);
}

// A class derived from a record is not that record: it has no formatter of its own.
class DerivedHeatmapData : public HeatMap::SimpleHeatmapData {
    FOX_INLINE_CLASS(DerivedHeatmapData, "Test.DerivedHeatmapData", HeatMap::SimpleHeatmapData)
};

TEST(HeatmapRecordsTest, DerivedRecordIsNotServed) {
    DerivedHeatmapData derived;
    // The formatter is looked up by the exact class of the object, and the one of the base class
    // does not step in.
    EXPECT_THROW((void)MessagePackSerializer::Serialize(derived), platform::FormatterNotRegisteredException);
    std::shared_ptr<HeatMap::IHeatmapData> asCase = std::make_shared<DerivedHeatmapData>();
    // Through the interface the same class raises no error: as it matches no case, it is written
    // as nil. Someone adding a new kind of sample has to register it as a case, or its data will
    // not be in the output.
    EXPECT_EQ(HexOf(MessagePackSerializer::Serialize(asCase)), "c0");
}

TEST(WireTypesCheckTest, DeclaredRecordsPassAndTheOthersAreListed) {
    auto check = core::MessagePackInitializationTask::CheckWireTypes();
    // Exact counts, so adding or removing a named wire type or enum fails here until the numbers
    // are changed with it.
    EXPECT_EQ(check.named, 407u);
    EXPECT_EQ(check.enums, 25u);
    // Each named type falls into one of three groups, and together they must make up the total, so
    // none can drop out unnoticed.
    EXPECT_EQ(check.declared + check.undeclared.size() + check.wrongKind.size(), check.named);
    // The message after the check is evaluated only when it fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(check.wrongKind.empty()) << check.wrongKind.front();
    auto listed = [&](const std::string& name) {
        return std::find(check.undeclared.begin(), check.undeclared.end(), name) != check.undeclared.end();
    };
    // A sample of the records used by features in this area, including an interface and a name
    // with a namespace; each must count as declared.
    for (const char* name : {"HeatMap.SimpleHeatmapData", "HeatMap.IHeatmapData", "CustomizableUIElementData",
                             "SerializableRenderResult", "MeleeHitSignal", "GamePlay.AI.InterestData"})
        EXPECT_FALSE(listed(name)) << name;
}

}  // namespace
}  // namespace fox::matchnet::protocol
