/*
 * Checks the shipped icon rig, the scene set-up in which item icons are rendered, against the real
 * content. The fixture registers the battle and icon prefabs and makes its own copy of the rig,
 * which the tests then examine or dress. Dressing goes through Wear, which puts an equipment model
 * on the rig's doll and names it as the rig's item, so a render that follows has something to
 * show. The last test leaves the rig alone and checks the shipped size and offset settings by item
 * name and render type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "content/prefabs/BattlePrefabs.h"
#include "content/prefabs/CharacterModels.h"
#include "content/prefabs/IconPrefabs.h"
#include "core/resources/ResourceAssetsLibrary.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/math/Color32.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "rendering/icons/ItemPreviewConfig.h"
#include "rendering/icons/ItemPreviewRenderProcessor.h"
#include "rendering/icons/ItemPreviewRenderSetup.h"
#include "rendering/icons/ItemsPreviewOverrideConfig.h"
#include "rendering/icons/RenderToolIconRenderController.h"

namespace fox::content {
namespace {

using rendering::ItemPreviewRenderSetup;

// Each name completes the path "Prefabs/Equipment/Models/" in Wear, so an entry here must match a
// model registered under that path.
const char* const kEquipment[] = {"HELMET_SCOUT", "VEST_GUARD", "VEST_PLATE", "BOOTS_RUNNER"};

class IconRigTest : public core::testing::CoreEngineTest {
protected:
    // The root and the prefabs come first because the load of the rig depends on them. The rig is
    // instantiated so that the tests switch and dress a copy, not the loaded prefab.
    IconRigTest() {
        engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
        RegisterBattlePrefabs(engine().resources());
        RegisterIconPrefabs(engine().resources());
        rig_ = engine::Object::Instantiate(engine::Resources::Load<ItemPreviewRenderSetup>(
            core::ResourceAssetsLibrary::ItemRenderSetup.FullPath()));
    }

    // Returns the new instance, which stays on the doll until the caller destroys it. A test that
    // wears several items in turn must remove each one before the next.
    ui::BodyPartView* Wear(const std::string& name) {
        auto* original = engine::Resources::Load<engine::GameObject>("Prefabs/Equipment/Models/" + name);
        auto* part = engine::Object::Instantiate(original)->GetComponent<ui::BodyPartView>();
        // The rig comes with its doll inactive, so it has to be switched on before it is dressed.
        rig_->Doll->gameObject()->SetActive(true);
        rendering::RenderToolIconRenderController().SetPart(part, rig_->Doll.get());
        // SetPart is given only the part and the doll. The rig learns of its item here, and a
        // render of the rig needs that.
        rig_->Item = part->gameObject();
        return part;
    }

    ItemPreviewRenderSetup* rig_ = nullptr;
};

TEST_F(IconRigTest, TheRigHoldsItsNodesItsCameraOnTheThirdChildAndADoll) {
    ASSERT_NE(rig_, nullptr);
    EXPECT_EQ(rig_->CameraArm(), rig_->Camera->transform()->parent());
    // The rig starts with its camera off and, as checked below, its doll inactive. Code that uses
    // the doll must activate it first, as Wear does.
    EXPECT_FALSE(rig_->Camera->enabled());
    EXPECT_EQ(rig_->ItemHost->parent(), rig_->RotationNode.get());
    EXPECT_EQ(rig_->RotationNode->parent(), rig_->PositionNode.get());
    EXPECT_FALSE(rig_->Doll->gameObject()->activeSelf());
    std::vector<std::string> slots;
    for (const auto& part : rig_->Doll->DefaultBodyPartViews)
        slots.push_back(static_cast<const ui::Link&>(*part->GetLink()).name);
    // The order counts as well as the names: the vectors are compared position by position, and
    // the bones below are taken from entry 0, the skin.
    EXPECT_EQ(slots, (std::vector<std::string>{"Skin", "Helmet", "Body", "Legs"}));
    // The doll's bones are the armature's.
    const auto bones = rig_->Doll->DefaultBodyPartViews[0]
                           ->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)
                           ->bones();
    // Stops the test on a mismatch, so that index 4 is not read from a bone list of the wrong
    // length.
    ASSERT_EQ(bones.size(), ArmatureBoneNames().size());
    EXPECT_EQ(bones[4]->gameObject()->name(), "Head");
    // Weapons are drawn: body and metal as two sub-meshes, the body textured.
    auto* rifle = engine::Resources::Load<engine::GameObject>("Prefabs/Weapons/Models/RIFLE_AR");
    auto* model = rifle->transform()->Find("Model")->gameObject();
    EXPECT_EQ(model->GetComponent<engine::MeshFilter>()->sharedMesh.subMeshCount(), 2);
    EXPECT_NE(model->GetComponent<engine::MeshRenderer>()->sharedMaterial()->GetTexture("_MainTex"), nullptr);
}

TEST_F(IconRigTest, EveryEquipmentModelFitsOnTheDollCentredOnTheRig) {
    for (const char* name : kEquipment) {
        ui::BodyPartView* part = Wear(name);
        const auto* mesh = part->GetComponentInChildren<engine::SkinnedMeshRenderer>();
        // Nothing clears the log between turns of the loop, so one missing bone also fails the
        // names after it. The first name reported is the one to look at.
        EXPECT_FALSE(log().Contains(engine::LogType::Error, "not found in armature")) << name;
        EXPECT_EQ(part->transform()->parent(), rig_->Doll->ItemHost.get()) << name;
        EXPECT_TRUE(mesh->bones()[0]->IsChildOf(rig_->Doll->transform())) << name;
        // The mesh's centre must lie on the rotation node itself, so that turning the node spins
        // the item about its middle instead of swinging it aside.
        EXPECT_EQ(mesh->bounds().center, rig_->RotationNode->position()) << name;
        // Destroyed at once, because no frame is stepped in this loop and the next item must find
        // the doll without this one.
        engine::Object::DestroyImmediate(part->gameObject());
    }
}

TEST_F(IconRigTest, ABodyPartsIconShowsThePartNotTheDollsPartOfItsSlot) {
    Wear("VEST_GUARD");
    // The vest takes the place of the doll's shirt only. The skin belongs to another slot and must
    // stay visible.
    EXPECT_FALSE(rig_->Doll->transform()->Find("DefaultShirt")->gameObject()->activeSelf());
    EXPECT_TRUE(rig_->Doll->transform()->Find("DefaultSkin")->gameObject()->activeSelf());
    const auto* settings =
        rendering::ItemPreviewConfig::Instance()->GetData(matchnet::ItemRenderType::Medium);
    ASSERT_NE(settings, nullptr);
    rendering::ItemPreviewRenderProcessor processor(*settings);
    processor.TEST_RenderPreviewTask(rig_);
    ASSERT_NE(processor.Result, nullptr);
    // The vest is tan (red above blue) where the doll's shirt would be grey-blue.
    const engine::Color32 middle =
        processor.Result->GetPixel32(processor.Result->width() / 2, processor.Result->height() / 2);
    EXPECT_EQ(middle.a, 255);
    // The margin of 40 keeps a nearly grey pixel from passing: with blue at 100, red must be at
    // least 141.
    EXPECT_GT(middle.r, middle.b + 40) << middle;
}

TEST_F(IconRigTest, TheShippedSettingsCoverEveryRenderTypeAndEverySampleItem) {
    auto* config = rendering::ItemPreviewConfig::Instance();
    ASSERT_NE(config, nullptr);
    for (matchnet::ItemRenderType type : matchnet::kItemRenderTypes)
        EXPECT_NE(config->GetData(type), nullptr);
    EXPECT_EQ(config->GetData(matchnet::ItemRenderType::Medium)->Size, engine::Vector2Int(256, 128));
    EXPECT_EQ(config->GetSH().size(), 1u);
    auto* offsets = rendering::ItemsPreviewOverrideConfig::Instance();
    ASSERT_NE(offsets, nullptr);
    for (const char* item :
         {"RIFLE_AR", "SMG_VIPER", "SHOTGUN_BREAKER", "SNIPER_LONGBOW", "PISTOL_HORNET", "PISTOL_WARDEN",
          "KNIFE_FANG", "HELMET_SCOUT", "VEST_GUARD", "VEST_PLATE", "BOOTS_RUNNER"}) {
        // Reused for each lookup, since only the returned flag is checked. The names are asked for
        // as an instantiated copy carries them: RIFLE_AR is looked up as "RIFLE_AR(Clone)".
        rendering::IconRenderOffsetSettings out;
        for (matchnet::ItemRenderType type : matchnet::kItemRenderTypes)
            EXPECT_TRUE(offsets->TryGetOffsetData(std::string(item) + "(Clone)", type, out)) << item;
    }
    // A lookup that succeeds but logs a warning on the way still fails the test.
    EXPECT_EQ(log().Count(engine::LogType::Warning), 0u);
}

}  // namespace
}  // namespace fox::content
