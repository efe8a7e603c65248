/*
 * Clicks weapons in the played menu and checks that the preview point carries the matching model,
 * both by looking at the scene objects and by rendering a picture of the point and counting what
 * was drawn. Signals on the global bus drive the change, and frames are stepped before each look.
 * The unit's parts and the screen blocker's keys are checked last, once both weapon changes are
 * over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/SteppedGame.h"
#include "app/tests/PlayedMenu.h"
#include "core/di/MenuContainer.h"
#include "core/signals/SignalBus.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/arsenal/models/OfferItemModelPreviewContextService.h"
#include "menu/arsenal/models/PreviewModelFitting.h"
#include "menu/arsenal/models/PreviewPoints.h"
#include "menu/arsenal/models/StandardItemModelPreviewContextService.h"
#include "menu/arsenal/models/UnitPreviewContextService.h"
#include "ui/markers/SceneMarkerViews.h"
#include "ui/screen/BlockKeys.h"
#include "ui/screen/ScreenBlockerService.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"
#include "ui/views/BodyPartView.h"

// The menu's model previews in the played menu: the weapon fitted on its point and photographed, the
// unit wearing its parts, and no loading block left behind.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace menu_previews_tests {

// The played menu over a fresh folder (PlayedMenu.h).
using MenuPreviews = testing::PlayedMenu;

// Opaque pixels of a picture of the point from its right side.
int PhotographedPixels(const engine::Transform& point) {
    // The camera stands 1.2 units along +x and is turned to look back along -x at the point. The
    // background's alpha is 0, so a pixel with alpha above 0 is one that something was drawn on,
    // out of 128 x 128 = 16384.
    engine::RenderTexture target(128, 128, 24);
    auto* object = engine::GameObject::Create("PreviewCamera");
    object->transform()->set_position(point.position() + engine::Vector3{1.2f, 0.05f, 0});
    object->transform()->set_rotation(engine::Quaternion::Euler({0, -90, 0}));
    auto* camera = object->AddComponent<engine::Camera>();
    camera->set_fieldOfView(50);
    camera->set_nearClipPlane(0.05f);
    camera->set_backgroundColor({0, 0, 0, 0});
    camera->set_targetTexture(&target);
    camera->Render();
    int opaque = 0;
    for (const engine::Color32& c : target.pixels()) opaque += c.a > 0 ? 1 : 0;
    // The camera holds the address of the local render texture, so its object is destroyed at
    // once, before the texture goes out of scope.
    engine::Object::DestroyImmediate(object);
    return opaque;
}

TEST_F(MenuPreviews, TheWeaponPreviewFollowsTheClickedWeaponAndTheUnitWearsItsParts) {
    ASSERT_TRUE(StartMenu(10));
    SteppedGame& run = *run_;

    auto global = Global();
    auto menu = Menu();
    ASSERT_TRUE(menu);
    auto standard = menu->Resolve<menu::StandardItemModelPreviewContextService>();
    ASSERT_TRUE(standard);
    ASSERT_TRUE(menu->Resolve<menu::OfferItemModelPreviewContextService>());
    ASSERT_TRUE(menu->Resolve<menu::UnitPreviewContextService>());
    menu::WeaponPreviewPoint* point = standard->Point();
    ASSERT_TRUE(point && point->Host);
    auto bus = global->Resolve<core::SignalBus>();
    auto data = global->Resolve<matchnet::ClientContextDataGroup>();
    const auto& items = data->InventorySharedData->Inventory->ItemsMap;

    // A weapon counts as shown only if the service's data names its prefab ("RIFLE_AR" gives
    // "Prefabs/Weapons/RIFLE_AR") and its view hangs directly on the point's host and is active. A
    // missing view or missing data gives false, so it can be asked at any moment.
    auto shown = [&](const std::string& name) {
        core::ViewsContainer* view = standard->CurrentItemView();
        return view && standard->CurrentData() &&
               standard->CurrentData()->BodyPath == "Prefabs/Weapons/" + name &&
               view->transform()->parent() == point->Host.get() && view->gameObject()->activeInHierarchy();
    };
    bus->FireSignal(ui::ToArsenalSignal{});
    run.Frame();
    bus->FireSignal(ui::WeaponClickSignal{items.at("RIFLE_AR")});
    // The model is not expected in the same frame as the click; it has ten frames to appear.
    for (int i = 0; i < 10; ++i) run.Frame();
    ASSERT_TRUE(shown("RIFLE_AR"));
    // This pointer is used again after the next click, so the test relies on the replaced view
    // being hidden and not destroyed.
    core::ViewsContainer* rifle = standard->CurrentItemView();
    auto* scope = rifle->gameObject()->GetComponentInChildren<ui::ScopePartView>();
    ASSERT_TRUE(scope);
    EXPECT_TRUE(scope->gameObject()->activeInHierarchy());
    // More than 50 of 16384 pixels, about 0.3 %, proves that a model is in view without tying the
    // test to its exact look.
    EXPECT_GT(PhotographedPixels(*point->transform()), 50);

    bus->FireSignal(ui::WeaponClickSignal{items.at("SMG_VIPER")});
    for (int i = 0; i < 10; ++i) run.Frame();
    EXPECT_TRUE(shown("SMG_VIPER"));
    EXPECT_FALSE(rifle->gameObject()->activeInHierarchy());
    EXPECT_GT(PhotographedPixels(*point->transform()), 50);

    auto unit = menu->Resolve<menu::UnitPreviewContextService>();
    ASSERT_TRUE(unit->Point());
    // Each equipped part that the player displays, shown (the hidden ones are not asked for).
    const auto wanted = menu::DisplayableBodyPartDatas(*data);
    // Without this, an empty list would match a unit that wears nothing and the count below would
    // pass at 0 == 0.
    ASSERT_FALSE(wanted.empty());
    const auto parts = unit->Point()->gameObject()->GetComponentsInChildren<ui::BodyPartView>();
    EXPECT_EQ(parts.size(), wanted.size());

    auto blocker = global->Resolve<ui::ScreenBlockerService>();
    ASSERT_TRUE(blocker);
    // Only the two preview keys are refused; a block held for another reason does not fail the
    // test.
    for (const auto& key : blocker->BlockKeys()) {
        EXPECT_FALSE(dynamic_cast<ui::WeaponLoadingKey*>(key.get())) << "a weapon preview block is held";
        EXPECT_FALSE(dynamic_cast<ui::UnitLoadingKey*>(key.get())) << "a unit preview block is held";
    }
}

}  // namespace menu_previews_tests
}  // namespace fox::app
