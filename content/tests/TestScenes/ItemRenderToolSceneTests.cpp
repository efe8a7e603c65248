/*
 * Runs the icon rendering tool over the shipped content and checks the models it loads, the rows
 * and icons it makes, and the errors it logs. Getting the items fills the host and the data list,
 * and a render pass then turns those models into rows, so the tests call them in that order. The
 * tool's buttons are bool fields: a test sets one and calls OnValidate, as an edit in the
 * inspector would. The preview and override configs are reached through Instance, and the tool
 * marks, reads and fills them during these steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "content/TestScenes/ItemRenderToolScene.h"
#include "content/prefabs/BattlePrefabs.h"
#include "content/prefabs/IconPrefabs.h"
#include "content/tests/TestScenes/DevTestSceneSupport.h"
#include "engine/render/LightProbes.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "rendering/icons/CoreItemRenderTool.h"
#include "rendering/icons/ItemPreviewConfig.h"
#include "rendering/icons/ItemsPreviewOverrideConfig.h"

namespace fox::content {
namespace {

using engine::LogType;
using matchnet::ItemRenderType;
using rendering::CoreItemRenderTool;

// In byte order, which puts capitals before small letters, so Soldier follows SNIPER_LONGBOW. The
// tests compare by index and with a sorted list, so a new name must go in its sorted place. Seven
// weapons and five other models match the group sizes checked below.
const std::vector<std::string> kToolItems{
    "BOOTS_RUNNER",    "HELMET_SCOUT", "KNIFE_FANG",     "PISTOL_HORNET", "PISTOL_WARDEN", "RIFLE_AR",
    "SHOTGUN_BREAKER", "SMG_VIPER",    "SNIPER_LONGBOW", "Soldier",       "VEST_GUARD",    "VEST_PLATE"};

// The tool scene over the shipped content, as an artist opens it.
class ItemRenderToolSceneTest : public testing::DevTestSceneTest {
protected:
    ItemRenderToolSceneTest() {
        // The resource root and the prefabs must be in place before the load, as LoadTestScene
        // builds the scene and runs its first frame.
        engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
        RegisterBattlePrefabs(engine().resources());
        RegisterIconPrefabs(engine().resources());
        LoadTestScene("ItemRenderTool", BuildItemRenderToolScene);
        tool_ = Find<CoreItemRenderTool>();
        config_ = rendering::ItemPreviewConfig::Instance();
        offsets_ = rendering::ItemsPreviewOverrideConfig::Instance();
    }
    // The baked probes are set through a static call and would outlast this fixture, so they are
    // emptied for the tests that follow.
    ~ItemRenderToolSceneTest() override { engine::LightProbes::SetBakedProbes({}, {}); }

    std::vector<std::string> Names(engine::Transform* parent) const {
        std::vector<std::string> names;
        for (engine::Transform* child : parent->children()) names.push_back(child->gameObject()->name());
        return names;
    }
    std::size_t GroupSize(const std::string& group) {
        std::shared_ptr<rendering::ItemPreviewGroupOverrideData> data;
        // Zero stands for a missing group as well as an empty one. Tests that need to tell them
        // apart also compare the number of groups.
        return offsets_->TryGetGroup(group, data) ? data->Items.size() : 0;
    }
    rendering::ItemRenderToolData& Data(const std::string& name) {
        // The name must be in the list, as the result of the search is used without a check, so
        // get the items first. The reference points into the tool's vector and does not outlive a
        // refill of it.
        return *std::find_if(tool_->ItemRenderToolData.begin(), tool_->ItemRenderToolData.end(),
                             [&](const auto& d) { return d.ItemName == name; });
    }
    engine::Texture2D* Icon(const std::string& item, ItemRenderType type) {
        // Uses find and not the index operator, which would add an empty row for an unknown item
        // and upset the checks on the size of UsedRows. A missing row, a null row and a missing
        // icon all give null.
        auto row = tool_->UsedRows.find(item);
        return row == tool_->UsedRows.end() || !row->second
                   ? nullptr
                   : CoreItemRenderTool::ShownIcon(*row->second, type);
    }

    CoreItemRenderTool* tool_ = nullptr;
    rendering::ItemPreviewConfig* config_ = nullptr;
    rendering::ItemsPreviewOverrideConfig* offsets_ = nullptr;
};

TEST_F(ItemRenderToolSceneTest, GettingItemsInstantiatesEachModelOnceAndRegistersItInItsGroupAgainAndAgain) {
    ASSERT_NE(tool_, nullptr);
    const std::size_t groups = offsets_->Groups.size();
    for (int time = 0; time < 2; ++time) {
        tool_->GetItemsFromDefs = true;
        tool_->OnValidate();
        EXPECT_FALSE(tool_->GetItemsFromDefs);
        // The rifles' many definitions share one model; the second time replaces every model.
        std::vector<std::string> hosted = Names(tool_->ItemsHost.get());
        // The order of the host's children is not part of the check, while the data list below is
        // compared by index and must be sorted by the tool itself.
        std::sort(hosted.begin(), hosted.end());
        EXPECT_EQ(hosted, kToolItems) << "time " << time;
        ASSERT_EQ(tool_->ItemRenderToolData.size(), kToolItems.size());
        for (std::size_t i = 0; i < kToolItems.size(); ++i) {
            EXPECT_EQ(tool_->ItemRenderToolData[i].ItemName, kToolItems[i]);
            EXPECT_FALSE(tool_->ItemRenderToolData[i].ItemObject->activeSelf());
            EXPECT_FALSE(tool_->ItemRenderToolData[i].Render);
        }
        // The same sizes after the second pass show that an item registered again does not add a
        // second entry. The group count likewise stays at two more than at the start.
        EXPECT_EQ(GroupSize("Weapon/"), 7u);
        EXPECT_EQ(GroupSize("Equipment/"), 5u);
        EXPECT_EQ(offsets_->Groups.size(), groups + 2);
    }
    std::shared_ptr<rendering::ItemPreviewGroupOverrideData> weapons;
    ASSERT_TRUE(offsets_->TryGetGroup("Weapon/", weapons));
    EXPECT_EQ(weapons->Items.front()->ModelName, "KNIFE_FANG");
    EXPECT_FALSE(weapons->Items.front()->Override);
    EXPECT_EQ(weapons->Items.front()->Group, "Weapon/");
}

TEST_F(ItemRenderToolSceneTest, APrefixOfNoGroupLoadsNothingAndAMissingModelIsReported) {
    const std::size_t groups = offsets_->Groups.size();
    // Replaces the list of prefixes the scene came with, so nothing else is loaded by this call.
    tool_->ItemDefGroups = {{"Nothing/", true}};
    tool_->OnGetItemsFromDefs();
    EXPECT_EQ(tool_->ItemsHost->childCount(), 0);
    EXPECT_TRUE(tool_->ItemRenderToolData.empty());
    EXPECT_EQ(offsets_->Groups.size(), groups);
    EXPECT_EQ(GroupSize("Nothing/"), 0u);

    // The sample consumables have definitions but no models.
    tool_->ItemDefGroups = {{"Consumable/Grenade", true}};
    tool_->OnGetItemsFromDefs();
    EXPECT_EQ(tool_->ItemsHost->childCount(), 0);
    EXPECT_TRUE(log().Contains(LogType::Error,
                               "Has no prefab for Prefabs/Consumable/GRENADE_FRAG. Can't instantiate"));
    EXPECT_TRUE(log().Contains(LogType::Error,
                               "Has no prefab for Prefabs/Consumable/GRENADE_FIRE. Can't instantiate"));
    // Items that fail to load leave no group behind either.
    EXPECT_EQ(offsets_->Groups.size(), groups);
}

TEST_F(ItemRenderToolSceneTest, RenderingAllFillsOneRowPerItemWithAnIconOfEachTypeAndPutsEveryModelBack) {
    tool_->OnGetItemsFromDefs();
    tool_->RenderGroupButton = true;
    tool_->OnValidate();
    EXPECT_TRUE(tool_->RenderAll);
    // Stops the test on a wrong size, as the index operator in the loop would add a null row for a
    // missing item and then use it.
    ASSERT_EQ(tool_->UsedRows.size(), kToolItems.size());
    EXPECT_EQ(tool_->UiContent->childCount(), static_cast<int>(kToolItems.size()));
    for (const std::string& item : kToolItems) {
        EXPECT_EQ(tool_->UsedRows[item]->_Label->text(), item);
        for (ItemRenderType type : matchnet::kItemRenderTypes) {
            engine::Texture2D* icon = Icon(item, type);
            ASSERT_NE(icon, nullptr) << item << " " << matchnet::ItemRenderTypeName(type);
            EXPECT_EQ(icon->width(), static_cast<int>(config_->GetData(type)->Size.x));
        }
    }
    for (const auto& data : tool_->ItemRenderToolData) {
        // A pass moves a model away to draw it, so each must be back under the host and inactive,
        // or it would show up in later icons.
        EXPECT_EQ(data.ItemObject->transform()->parent(), tool_->ItemsHost.get());
        EXPECT_FALSE(data.ItemObject->activeSelf());
    }
    EXPECT_TRUE(tool_->ItemPreviewRenderSetup->Doll->gameObject()->activeSelf());
    EXPECT_EQ(tool_->ItemPreviewRenderSetup->ItemHost->childCount(), 0);

    // A second pass of all rebuilds the rows.
    tool_->RenderAllItems();
    // Twelve rows and not 24, with no frame stepped in between: the old rows leave the content at
    // once.
    EXPECT_EQ(tool_->UiContent->childCount(), static_cast<int>(kToolItems.size()));
    EXPECT_EQ(log().Count(LogType::Error), 0u);
}

TEST_F(ItemRenderToolSceneTest, ASelectedPassReusesItsRowAndNamesARowItLacks) {
    tool_->OnGetItemsFromDefs();
    Data("RIFLE_AR").Render = true;
    tool_->RenderSelected();
    // The error reports that no row existed yet and does not end the pass, which goes on to create
    // the row and its icon.
    EXPECT_TRUE(log().Contains(LogType::Error, "Can't find rendered row with name RIFLE_AR"));
    ASSERT_EQ(tool_->UsedRows.size(), 1u);
    engine::Texture2D* first = Icon("RIFLE_AR", ItemRenderType::Medium);
    ASSERT_NE(first, nullptr);
    log().Clear();
    tool_->RenderButton = true;
    tool_->OnValidate();
    EXPECT_EQ(log().Count(LogType::Error), 0u);
    // Still one child, so the second pass filled the row it found instead of adding another.
    EXPECT_EQ(tool_->UiContent->childCount(), 1);
    EXPECT_NE(Icon("RIFLE_AR", ItemRenderType::Medium), nullptr);

    tool_->OnDisableRenderAll = true;
    tool_->OnValidate();
    EXPECT_FALSE(Data("RIFLE_AR").Render);
}

TEST_F(ItemRenderToolSceneTest, AnEditRendersTheSelectionNextFrameOnlyWithAutomaticRendering) {
    tool_->OnGetItemsFromDefs();
    Data("SMG_VIPER").Render = true;
    // The order matters: the run without automatic rendering leaves UsedRows empty, which the
    // second run relies on. The first marks both configs dirty and the second just the preview
    // config, so one mark is enough to render.
    for (bool automatic : {false, true}) {
        tool_->AutoRender = automatic;
        config_->IsDirty = true;
        offsets_->IsDirty = !automatic;
        EXPECT_TRUE(tool_->UsedRows.empty());
        step().Step();
        // The marks are cleared even when nothing is rendered, so an edit made with automatic
        // rendering off is not drawn later when it is switched on.
        EXPECT_FALSE(config_->IsDirty);
        EXPECT_FALSE(offsets_->IsDirty);
        EXPECT_EQ(tool_->UsedRows.size(), automatic ? 1u : 0u) << automatic;
        if (automatic) {
            EXPECT_NE(Icon("SMG_VIPER", ItemRenderType::Small), nullptr);
        }
    }
}

TEST_F(ItemRenderToolSceneTest, ARowWithoutAWidgetOfATypeEndsThePass) {
    tool_->OnGetItemsFromDefs();
    // Rows are copied from this template, so they lack the widget as well. DestroyImmediate is
    // needed because the pass runs in this same frame, before a delayed destroy would take effect.
    engine::Object::DestroyImmediate(
        engine::GameObject::Find("RowTemplate")->transform()->GetChild(3)->gameObject());  // the Big card
    tool_->RenderAllItems();
    EXPECT_TRUE(log().Contains(LogType::Error, "Row KNIFE_FANG has no widget for Big"));
    // The knife is the one item reached, although the data list starts with BOOTS_RUNNER, so a
    // pass does not follow the order of that list. Its Medium icon was finished before Big failed.
    EXPECT_EQ(tool_->UsedRows.size(), 1u);
    EXPECT_NE(Icon("KNIFE_FANG", ItemRenderType::Medium), nullptr);
    // The pass ended before the doll was shown again.
    EXPECT_FALSE(tool_->ItemPreviewRenderSetup->Doll->gameObject()->activeSelf());
}

TEST_F(ItemRenderToolSceneTest, TheExportedProbesLightTheNextIcon) {
    tool_->OnGetItemsFromDefs();
    Data("RIFLE_AR").Render = true;
    // A single default-constructed probe gives the first icon a known light to compare with.
    config_->SetSHSerialized(std::vector<rendering::lightprobes::SHSerialized>{
        rendering::lightprobes::SHSerialized(engine::SphericalHarmonicsL2())});
    tool_->RenderSelected();
    // Keeps the encoded bytes and not the texture, as the later pass may replace the icon.
    const std::vector<std::uint8_t> dark = Icon("RIFLE_AR", ItemRenderType::Medium)->EncodeToPNG();
    tool_->ExportShButton = true;
    tool_->OnValidate();
    ASSERT_EQ(tool_->SHExport->Output.size(), 3u);
    // The three exported probes replace the single one set above. The next check makes sure the
    // first differs from it, or the two icons could be equal for want of a change in light.
    ASSERT_EQ(config_->SHSerialized()->size(), 3u);
    EXPECT_NE(config_->GetSH().front(), engine::SphericalHarmonicsL2());
    tool_->RenderSelected();
    EXPECT_NE(Icon("RIFLE_AR", ItemRenderType::Medium)->EncodeToPNG(), dark);
}

}  // namespace
}  // namespace fox::content
