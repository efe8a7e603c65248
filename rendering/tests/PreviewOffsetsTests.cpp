/*
 * Checks how a preview offset is chosen for an item name: the name is cleaned, the item is looked
 * up, and either its own list or its group's default list gives the entry for the render type. The
 * fixture builds one group with two items, one overriding and one not, and the tests reach it
 * through config_. AddItems marks the cache dirty and a later reading call rebuilds it. Positions
 * are stored in hundredths and divided by 100 when read, while rotations stay in degrees.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tests/CoreEngineTest.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/scene/GameObject.h"
#include "rendering/icons/IconPreviewRenderOffset.h"
#include "rendering/icons/ItemsPreviewOverrideConfig.h"
#include "runtime/Json.h"

namespace fox::rendering {
namespace {

using engine::Vector3;
using matchnet::ItemRenderType;

std::shared_ptr<ItemPreviewOverrideData> Item(const std::string& name, const std::string& group,
                                              bool override = false) {
    auto item = std::make_shared<ItemPreviewOverrideData>();
    item->ModelName = name;
    item->Group = group;
    item->Override = override;
    return item;
}

// Changes entries that are already there and adds none, so a type missing from the list is
// silently passed over. It relies on new records holding an entry for each render type.
void Place(std::vector<RenderOffsetSettings>& offsets, ItemRenderType type, Vector3 position,
           Vector3 rotation) {
    for (RenderOffsetSettings& entry : offsets)
        if (entry.Type == type) entry.Settings.SetPositionAndRotation(position, rotation);
}

class PreviewOffsetsTest : public core::testing::CoreEngineTest {
protected:
    PreviewOffsetsTest() {
        config_ = engine::ScriptableObject::CreateInstance<ItemsPreviewOverrideConfig>();
        auto rifles = std::make_shared<ItemPreviewGroupOverrideData>();
        rifles->Group = "Rifles";
        Place(rifles->DefaultOffsetData, ItemRenderType::Medium, {150, 0, -20}, {0, 90, 0});
        auto own = Item("Rifle.02", "Rifles", true);
        Place(own->OffsetData, ItemRenderType::Medium, {0, 300, 0}, {10, 0, 0});
        auto plain = Item("Rifle.01", "Rifles");
        Place(plain->OffsetData, ItemRenderType::Medium, {7, 7, 7}, {7, 7, 7});  // not used: no override
        // The order matters: later tests reach the item without override as Items[0] and the
        // overriding one as Items[1].
        rifles->Items = {plain, own};
        config_->Groups = {rifles};
        config_->Initialize();
    }

    // Uses EXPECT_TRUE because the ASSERT macros return without a value and cannot stand in a
    // function that returns one. After a miss the test goes on with a default record, and the
    // streamed name tells which lookup failed.
    IconRenderOffsetSettings Offset(const std::string& name, ItemRenderType type = ItemRenderType::Medium) {
        IconRenderOffsetSettings out;
        EXPECT_TRUE(config_->TryGetOffsetData(name, type, out)) << name;
        return out;
    }

    ItemsPreviewOverrideConfig* config_;
};

TEST_F(PreviewOffsetsTest, PositionsAreKeptInHundredthsAndRotationsAsTheyAre) {
    IconRenderOffsetSettings settings;
    settings.SetPositionAndRotation({150, 0, -20}, {0, 45, 0});
    EXPECT_EQ(settings.ItemPosition(), Vector3(1.5f, 0, -0.2f));
    EXPECT_EQ(settings.ItemRotation(), Vector3(0, 45, 0));
    EXPECT_EQ(settings.GetSourcePositionAndRotation().first, Vector3(150, 0, -20));
    // A new record holds every render type in order.
    const ItemPreviewOverrideData record;
    ASSERT_EQ(record.OffsetData.size(), 4u);
    EXPECT_EQ(record.OffsetData[3].Type, ItemRenderType::Switch);
    const IconPreviewRenderOffset view;
    EXPECT_EQ(view.GetActiveSettings(ItemRenderType::Big).ItemPosition(), Vector3::zero);
}

TEST_F(PreviewOffsetsTest, ItemsAreFoundByTheirCleanedNameWithTheirGroupsOrTheirOwnOffsets) {
    EXPECT_TRUE(config_->Initialized);
    // The group default, although the item's own list holds other values.
    EXPECT_EQ(Offset("LQ_Rifle-01(Clone)").ItemPosition(), Vector3(1.5f, 0, -0.2f));
    EXPECT_EQ(Offset("Rifle.01").ItemRotation(), Vector3(0, 90, 0));
    // The suffix is dropped and the dash becomes a dot, which gives Rifle.02. That item overrides,
    // so its own 300 is read as 3 and the group's 150 is not used.
    EXPECT_EQ(Offset("Rifle-02(Clone)").ItemPosition(), Vector3(0, 3, 0));
    EXPECT_EQ(Offset("Rifle.02", ItemRenderType::Big).ItemPosition(), Vector3::zero);

    IconRenderOffsetSettings out;
    EXPECT_FALSE(config_->TryGetOffsetData("LQ_Pistol-01", ItemRenderType::Small, out));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Cant find offset for: Pistol.01"));
    // Outside the invariants: a missing group or type is not found either.
    config_->AddItems("Rifles", {Item("Rifle.03", "Nowhere")});
    // The item was added under Rifles but names Nowhere as its group, and the lookup follows the
    // item's own Group. No such group exists, so there are no defaults to take.
    EXPECT_FALSE(config_->TryGetOffsetData("Rifle.03", ItemRenderType::Small, out));
    auto partial = Item("Rifle.04", "Rifles", true);
    // Takes away the last entry, Switch. The item overrides, so the lookup stays with its own list
    // and fails, although the group's defaults do have a Switch entry.
    partial->OffsetData.pop_back();
    config_->AddItems("Rifles", {partial});
    EXPECT_FALSE(config_->TryGetOffsetData("Rifle.04", ItemRenderType::Switch, out));
}

TEST_F(PreviewOffsetsTest, AddedItemsAreFoundAtTheNextLookupOncePerName) {
    // No group called Pistols exists yet, so the call creates it. Two of the three items share a
    // name, so two remain.
    config_->AddItems("Pistols", {Item("Pistol.01", "Pistols"), Item("Pistol.01", "Pistols", true),
                                  Item("Pistol.02", "Pistols")});
    EXPECT_TRUE(config_->CacheIsDirty);
    std::shared_ptr<ItemPreviewGroupOverrideData> pistols;
    ASSERT_TRUE(config_->TryGetGroup("Pistols", pistols));
    ASSERT_EQ(pistols->Items.size(), 2u);
    EXPECT_FALSE(pistols->Items[0]->Override);  // the first of the name
    EXPECT_EQ(pistols->DefaultOffsetData.size(), 4u);
    // Two rifles from the fixture and two pistols make four. By now a reading call has rebuilt the
    // cache, so the dirty flag is down on the next line.
    EXPECT_EQ(config_->CachedItems().size(), 4u);
    EXPECT_FALSE(config_->CacheIsDirty);
    config_->AddItems("Rifles", {Item("Rifle.09", "Rifles")});
    EXPECT_EQ(config_->Groups.size(), 2u);
    EXPECT_EQ(Offset("Rifle.09").ItemRotation(), Vector3(0, 90, 0));
}

TEST_F(PreviewOffsetsTest, NamesListedTwiceKeepTheirFirstHolderWithAWarning) {
    auto again = std::make_shared<ItemPreviewGroupOverrideData>();
    again->Group = "Rifles";
    // Does not override, unlike the fixture's Rifle.02, so the Override flag tells below which of
    // the two the cache holds.
    again->Items = {Item("Rifle.02", "Rifles")};
    config_->Groups.push_back(again);
    config_->CacheItems();
    config_->CacheGroups();
    EXPECT_TRUE(config_->CachedItems().at("Rifle.02")->Override);
    EXPECT_EQ(config_->CachedGroups().at("Rifles"), config_->Groups[0]);
    EXPECT_EQ(log().Count(engine::LogType::Warning), 2u);
}

TEST_F(PreviewOffsetsTest, ConvertingRotatesEveryStoredPositionByItsRotationEachTime) {
    auto* host =
        engine::GameObject::Create("Host", engine::GameObject::Create("Parent")->transform())->transform();
    host->parent()->set_localRotation(engine::Quaternion::Euler(0, 30, 0));
    host->SetLocalPositionAndRotation({1, 2, 3}, engine::Quaternion::Euler(5, 0, 0));
    config_->OnConvert(host);
    // (150, 0, -20) turned 90 degrees about y is (-20, 0, -150).
    const auto group = config_->Groups[0];
    auto medium = [](const std::vector<RenderOffsetSettings>& list) {
        return list[1].Settings.GetSourcePositionAndRotation();
    };
    // Stored values are hundredths: within a thousandth is exact enough.
    auto close = [](Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-3f; };
    EXPECT_TRUE(close(medium(group->DefaultOffsetData).first, Vector3(-20, 0, -150)));
    EXPECT_EQ(medium(group->DefaultOffsetData).second, Vector3(0, 90, 0));
    // Item 1 is turned by its own 10 degrees about x, not by the group's 90 about y: (0, 300, 0)
    // becomes about (0, 295.4, 52.1).
    EXPECT_TRUE(close(medium(group->Items[1]->OffsetData).first,
                      engine::Quaternion::Euler(10, 0, 0) * Vector3(0, 300, 0)));
    EXPECT_EQ(host->localPosition(), Vector3::zero);
    EXPECT_EQ(host->localRotation(), engine::Quaternion::identity);
    EXPECT_EQ(host->parent()->localRotation(), engine::Quaternion::identity);
    // A null host is accepted and the offsets are still converted. The stored rotation was kept,
    // so it applies again to the converted position: (-20, 0, -150) turned 90 degrees about y is
    // (-150, 0, 20). Converting twice is therefore not the same as converting once.
    config_->OnConvert(nullptr);
    EXPECT_TRUE(close(medium(group->DefaultOffsetData).first, Vector3(-150, 0, 20)));
}

TEST_F(PreviewOffsetsTest, CopyingDefaultsTouchesOnlyItemsThatDoNotOverride) {
    const auto group = config_->Groups[0];
    group->CopyDefault();
    EXPECT_EQ(group->Items[0]->OffsetData[1].Settings.GetSourcePositionAndRotation().first,
              Vector3(150, 0, -20));
    EXPECT_EQ(group->Items[1]->OffsetData[1].Settings.GetSourcePositionAndRotation().first,
              Vector3(0, 300, 0));
    // Part of a name is enough to match: Rifle.01 and Rifle.02 both contain Rifle.0, so both go.
    group->DeleteBy("Rifle.0");
    EXPECT_TRUE(group->Items.empty());

    // The editor's buttons go through its edit notice.
    config_->OnSetCacheDirty = true;
    // OnSetCacheDirty works as a one-shot button: OnValidate acts on it, marks the asset and the
    // cache dirty, and puts the flag back to false.
    config_->OnValidate();
    EXPECT_TRUE(config_->IsDirty);
    EXPECT_TRUE(config_->CacheIsDirty);
    EXPECT_FALSE(config_->OnSetCacheDirty);
}

TEST_F(PreviewOffsetsTest, TheAssetReadsGroupsItemsAndOffsetsInHundredths) {
    auto* read = engine::ScriptableObject::CreateInstance<ItemsPreviewOverrideConfig>();
    // The JSON leaves out the item's Group and OffsetData and gives a default for type 2, Big,
    // alone. The last two expectations show what is filled in: the group's name and a full list of
    // four entries.
    read->ReadJson(nlohmann::json::parse(R"({"Groups": [{"Group": "Knives",
        "DefaultOffsetData": [{"Type": 2, "Settings": {"ItemPosition": {"x": 0, "y": 50, "z": 0},
                                                      "ItemRotation": {"x": 0, "y": 0, "z": 15}}}],
        "Items": [{"ModelName": "KNIFE", "Override": false}]}]})"));
    read->Initialize();
    IconRenderOffsetSettings out;
    ASSERT_TRUE(read->TryGetOffsetData("KNIFE(Clone)", ItemRenderType::Big, out));
    EXPECT_EQ(out.ItemPosition(), Vector3(0, 0.5f, 0));
    EXPECT_EQ(out.ItemRotation(), Vector3(0, 0, 15));
    EXPECT_EQ(read->Groups[0]->Items[0]->Group, "Knives");
    EXPECT_EQ(read->Groups[0]->Items[0]->OffsetData.size(), 4u);
}

}  // namespace
}  // namespace fox::rendering
