#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/settings/GameplaySettings.h"
#include "content/prefabs/WeaponPrefabs.h"
#include "core/resources/MaterialTextures.h"
#include "core/settings/SettingsGameService.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

// The settings assets of the content, as the battle reads them.
namespace fox::content {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace shipped_settings_tests {

class ShippedSettingsTest : public core::testing::CoreEngineTest {
protected:
    ShippedSettingsTest() { engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content"); }
};

// Without its asset a blow reaches nothing: the melee aim would never find a target in front of it.
TEST_F(ShippedSettingsTest, ABlowReachesAUnitAtArmsLengthInFrontAndLandsWithinItsSwing) {
    core::SettingsGameService settings;
    settings.Load();
    auto melee = settings.GetSettings<battle::MeleeSettings>();
    EXPECT_GE(melee->MinDistance(), 1.5f);
    EXPECT_GT(melee->MinAngle(), 0.0f);
    EXPECT_GT(melee->DelayBeforeAttack(), 0.0f);
    EXPECT_GT(melee->Time(), melee->DelayBeforeAttack());
}

// The item textures map holds the very body materials the sample models draw with, each given the
// texture of its item's bundle; a material no listed model has is kept as none, and said.
TEST_F(ShippedSettingsTest, TheItemTexturesMapHoldsTheModelsOwnBodyMaterials) {
    RegisterWeaponPrefabs(engine().resources());
    core::SettingsGameService settings;
    settings.Load();
    auto map = settings.GetSettings<core::MaterialTexturesMapSettings>();
    ASSERT_EQ(map->Map.Map.size(), 2u);
    for (const core::MaterialTexturesMapData& entry : map->Map.Map) {
        ASSERT_EQ(entry.AssetPath.size(), 1u);
        auto* model = engine::Resources::Load<engine::GameObject>(entry.AssetPath[0]);
        ASSERT_NE(model, nullptr) << entry.AssetPath[0];
        auto* body = model->transform()->Find("Model")->gameObject()->GetComponent<engine::Renderer>();
        EXPECT_EQ(entry.Material, body->sharedMaterials().front()) << entry.AssetPath[0];
        std::string item = entry.AssetPath[0].substr(entry.AssetPath[0].rfind('/') + 1);
        std::transform(item.begin(), item.end(), item.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        ASSERT_EQ(entry.TextureDescriptor.size(), 1u);
        EXPECT_EQ(entry.TextureDescriptor[0].TextureName, "t_" + item + "_albedo");
        EXPECT_EQ(entry.TextureDescriptor[0].MaterialProperty, "_MainTex");
    }
    auto* magazine = engine::Resources::Load<engine::GameObject>("Prefabs/Weapons/Models/RIFLE_AR")
                         ->transform()
                         ->Find("Magazine")
                         ->gameObject()
                         ->GetComponent<engine::Renderer>();
    EXPECT_EQ(magazine->sharedMaterial()->name(), "LOW_M_RIFLE_AR");

    auto* missing = engine::ScriptableObject::CreateInstance<core::MaterialTexturesMapSettings>();
    missing->ReadJson(nlohmann::json::parse(
        R"({"Map": {"Map": [{"AssetPath": ["Prefabs/Weapons/Models/SMG_VIPER"], "Material": "M_RIFLE_AR",
                             "TextureDescriptor": [{"TextureName": "t", "MaterialProperty": "_MainTex"}]}]}})"));
    ASSERT_EQ(missing->Map.Map.size(), 1u);
    EXPECT_EQ(missing->Map.Map[0].Material, nullptr);
    EXPECT_TRUE(log().Contains("MaterialTexturesMapSettings: no material M_RIFLE_AR on its models"));
}

}  // namespace shipped_settings_tests
}  // namespace fox::content
