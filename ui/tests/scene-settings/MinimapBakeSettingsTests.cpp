/*
 * Checks an object group that switches off and restores its members, and settings components that
 * apply themselves at a certain moment. Vegetation settings read the graphics level and the map
 * bounds and pass the result on as global shader state, which the test reads back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/settings/FGSettingsService.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "ui/minimap/MinimapBounds.h"
#include "ui/scene-settings/MinimapExcludedObjectsGroup.h"
#include "ui/scene-settings/MinimapSettings.h"
#include "ui/scene-settings/VegetationSettings.h"
#include "ui/tests/UiTest.h"

namespace fox::ui {
namespace {

class MinimapBakeSettingsTest : public testing::UiTest {};

TEST_F(MinimapBakeSettingsTest, AnExcludedGroupGivesBackEachObjectsOwnActivity) {
    auto* group = engine::GameObject::Create("Group")->AddComponent<MinimapExcludedObjectsGroup>();
    auto* a = engine::GameObject::Create("A");
    auto* b = engine::GameObject::Create("B");
    auto* c = engine::GameObject::Create("C");
    // An object that is off from the start shows that Enable restores the status recorded at the
    // same index; switching all three on would fail the check on b.
    b->SetActive(false);
    group->Objects = {engine::Ref<engine::GameObject>(a), engine::Ref<engine::GameObject>(b),
                      engine::Ref<engine::GameObject>(c)};
    group->Disable();
    EXPECT_EQ(group->_OriginalStatuses, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(a->activeSelf() || b->activeSelf() || c->activeSelf());
    group->Enable();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(c->activeSelf());
}

TEST_F(MinimapBakeSettingsTest, MinimapSettingsApplyNothingAndVegetationWaitsForTheStart) {
    auto* object = engine::GameObject::Create("Scene");
    auto* minimap = object->AddComponent<MinimapSettings>();
    EXPECT_FALSE(minimap->SettingsApplied());
    EXPECT_EQ(minimap->TargetResolution, 1024);

    auto settings = core::FGSettingsService::Defaults();
    settings->SetValue("GraphicsLevel", 1);
    settings->ApplySettings();
    container().RegisterInstance(settings);
    auto* bounds = object->AddComponent<MapBounds>();
    bounds->ArtworkBoundsSize = 64;
    auto* vegetation = object->AddComponent<VegetationSettings>();
    vegetation->_Bounds = engine::Ref<MapBounds>(bounds);
    // The keyword is switched on first so that the start at graphics level 1 has something to
    // switch off.
    engine::Shader::EnableKeyword(VegetationSettings::WindSupportedKeyword);
    EXPECT_FALSE(vegetation->SettingsApplied());
    step().Step();
    EXPECT_TRUE(vegetation->SettingsApplied());
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_GrassVariationSize"), 64.0f);
    EXPECT_FALSE(engine::Shader::IsKeywordEnabled(VegetationSettings::WindSupportedKeyword));
    // No frame is stepped after this change: ApplySettings alone must reach the component that has
    // already started, and level 2 turns the keyword on again.
    settings->SetValue("GraphicsLevel", 2);
    settings->ApplySettings();
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled(VegetationSettings::WindSupportedKeyword));
}

}  // namespace
}  // namespace fox::ui
