#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "battle/aim/selection/SelectionItemUISettings.h"
#include "battle/common/consumables/ConsumableSettings.h"
#include "battle/common/settings/AimSettings.h"
#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/weapons/DamageDistributionCurve.h"
#include "battle/consumables/grenades/GrenadeViews.h"
#include "battle/match-flow/timers/TimeAlarmSettings.h"
#include "cmake/TestPaths.h"
#include "content/prefabs/WeaponPrefabs.h"
#include "core/resources/MaterialTextures.h"
#include "core/settings/SettingsGameService.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "match-network/items/ItemConfigs.h"
#include "match-network/items/ItemNames.h"
#include "match-network/items/ItemStatSettings.h"
#include "match-network/items/UpgradeSettings.h"
#include "menu/arsenal/screen/ArsenalOverrideSettings.h"
#include "menu/arsenal/screen/ArsenalPreviewSettings.h"
#include "runtime/Json.h"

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

// The assets read by a settings table, by the class name an asset gives ("$type", or "Config" for an
// item config): the keys it reads, and a read of a fresh object.
struct SettingsTable {
    std::vector<std::string> Keys;
    void (*Read)(const nlohmann::json& data);
};

template <class C, class... Bases>
std::pair<std::string, SettingsTable> TableOf() {
    SettingsTable table;
    auto add = [&](const auto& fields) {
        for (const auto& field : fields) table.Keys.emplace_back(field.Key);
    };
    (add(Bases::SettingsFieldsOf()), ...);
    add(C::SettingsFieldsOf());
    table.Read = [](const nlohmann::json& data) { C().ReadJson(data); };
    return {rt::TypeOf<C>().FullName(), table};
}

// A member that no table reads would be a field forgotten in its table (or a typo in the asset).
TEST_F(ShippedSettingsTest, EveryMemberOfAShippedSettingsAssetIsReadByItsTable) {
    using namespace matchnet;
    const std::map<std::string, SettingsTable> tables{
        TableOf<battle::aim::SensitivitySettings>(),
        TableOf<battle::aim::FocusSystemSettings>(),
        TableOf<battle::aim::AimAssistSettings>(),
        TableOf<battle::GroundCheckSettings>(),
        TableOf<battle::StateTransactionSettings>(),
        TableOf<battle::consumables::ItemSettings>(),
        TableOf<battle::consumables::ConsumableSettings, battle::consumables::ItemSettings>(),
        TableOf<battle::consumables::ConsumableNetworkSettings>(),
        TableOf<battle::consumables::GrenadeTechData>(),
        TableOf<battle::aim::SelectionItemUISettings>(),
        TableOf<battle::TimeAlarmSettings>(),
        TableOf<battle::weapons::DamageDistributionAsset>(),
        TableOf<ItemAimingConfig>(),
        TableOf<ItemArsenalPreviewConfig>(),
        TableOf<ItemAudioLibraryNameConfig>(),
        TableOf<ItemBundleConfig>(),
        TableOf<ItemCameraRecoilConfig>(),
        TableOf<ItemGamePlayConfig>(),
        TableOf<ItemHeatConfig>(),
        TableOf<ItemPreReloadDelayConfig>(),
        TableOf<ItemPrefabConfig>(),
        TableOf<ItemRecoilConfig>(),
        TableOf<ItemRestPositionConfig>(),
        TableOf<ItemSpreadConfig>(),
        TableOf<ItemVisualNameConfig>(),
        TableOf<ItemNames>(),
        TableOf<ItemStatSettings>(),
        TableOf<UpgradeSettings>(),
        TableOf<menu::ArsenalOverrideSettings>(),
        TableOf<menu::ArsenalPreviewSettings>(),
    };
    int assets = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(FOX_SOURCE_DIR) + "/content")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
        if (!data.is_object()) continue;
        const char* nameKey = data.contains("$type") ? "$type" : "Config";
        if (!data.contains(nameKey) || !data.at(nameKey).is_string()) continue;
        const auto table = tables.find(data.at(nameKey).get<std::string>());
        if (table == tables.end()) continue;
        data.erase(nameKey);
        ++assets;
        for (const auto& [key, value] : data.items())
            EXPECT_NE(std::find(table->second.Keys.begin(), table->second.Keys.end(), key),
                      table->second.Keys.end())
                << entry.path() << " sets " << key;
        EXPECT_NO_THROW(table->second.Read(data)) << entry.path();
    }
    // The item configs of every sample weapon, the damage curves, the grenades and the item lists.
    EXPECT_GE(assets, 70);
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
