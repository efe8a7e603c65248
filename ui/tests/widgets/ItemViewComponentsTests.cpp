/*
 * Checks the views that pick what an item card displays: an icon container that sends a picture to
 * the graphic of the chosen state, and a bullet switch that toggles objects by type name. For the
 * icon, the state name and the picture are handled separately, so a switch of state can succeed
 * while the picture is refused. The fixture links each state view to its graphic through IconAcc
 * before validating the container.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ui/StateView.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "ui/markers/SceneMarkerViews.h"
#include "ui/tests/UiTest.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::ui::testing {
namespace {

using engine::GameObject;

// An icon container with a "Weapon" state (raw image), a "Shop" state (image) and a "Plain" state
// without a graphic of its own.
class ItemIconTest : public UiTest {
protected:
    // The order matters: the state views need icon_ as their parent, IconAcc needs the graphics,
    // and Validate() comes last so that it sees them all. "Plain" is left out of IconAcc on
    // purpose.
    ItemIconTest() {
        icon_ = GameObject::Create("Icon")->AddComponent<ItemIconStatesContainer>();
        weapon_ = State("Weapon");
        shop_ = State("Shop");
        plain_ = State("Plain");
        raw_ = weapon_->gameObject()->AddComponent<engine::RawImage>();
        image_ = shop_->gameObject()->AddComponent<engine::Image>();
        icon_->IconAcc = {{weapon_, raw_}, {shop_, image_}};
        icon_->Validate();
    }

    // The view answers to the single state that shares its name.
    core::StateView* State(const std::string& name) {
        auto* object = GameObject::Create(name, icon_->transform());
        object->AddComponent<engine::CanvasGroup>();
        auto* view = object->AddComponent<core::StateView>();
        view->ActiveInStates = {name};
        return view;
    }

    ItemIconStatesContainer* icon_;
    core::StateView *weapon_, *shop_, *plain_;
    engine::RawImage* raw_;
    engine::Image* image_;
    engine::Texture2D texture_{4, 4};
    engine::Texture2D otherTexture_{4, 4};
    engine::Sprite sprite_{"Sprite"};
};

TEST_F(ItemIconTest, EachStatesGraphicTakesOnlyAPictureOfItsOwnKind) {
    icon_->SetIcon(&texture_, "Weapon");
    EXPECT_EQ(raw_->texture(), &texture_);
    icon_->SetIcon(&sprite_, "Shop");
    EXPECT_EQ(image_->sprite(), &sprite_);
    EXPECT_EQ(raw_->texture(), &texture_);  // views going inactive are left alone

    // A texture for the image's state, a sprite for the raw image's: not applied.
    icon_->SetIcon(&otherTexture_, "Shop");
    EXPECT_EQ(image_->sprite(), &sprite_);
    icon_->SetIcon(&sprite_, "Weapon");
    EXPECT_EQ(raw_->texture(), &texture_);
    // The sprite was refused by the raw image, but the switch to "Weapon" still took place.
    EXPECT_EQ(icon_->CurrentState(), "Weapon");
}

TEST_F(ItemIconTest, AStateWithoutGraphicOrUnknownOnlySwitchesVisibility) {
    icon_->SetIcon(&texture_, "Plain");
    EXPECT_EQ(raw_->texture(), nullptr);
    EXPECT_EQ(icon_->CurrentState(), "Plain");
    // No view lists this name, yet the container accepts it and reports it as its current state.
    icon_->SetIcon(&sprite_, "Nothing");
    EXPECT_EQ(image_->sprite(), nullptr);
    EXPECT_EQ(icon_->CurrentState(), "Nothing");
}

TEST_F(ItemIconTest, TheMaterialGoesToEveryIconGraphic) {
    auto material = std::make_shared<engine::Material>("Desaturate");
    // No state has been chosen yet, so the material must reach the graphics of inactive states
    // too. The comparison is by pointer: both share one material object.
    icon_->SetMaterial(material);
    EXPECT_EQ(raw_->material(), material);
    EXPECT_EQ(image_->material(), material);
}

TEST_F(UiTest, TheBulletSwitchShowsExactlyTheBulletsOfTheType) {
    auto* view = GameObject::Create("Types")->AddComponent<BulletTypeView>();
    auto* rifle = GameObject::Create("Rifle", view->transform());
    auto* both = GameObject::Create("Both", view->transform());
    // An entry may serve several types: "Rifle" appears in both, "Pistol" only in the second.
    view->_Bullets = {{{"Rifle"}, engine::Ref<GameObject>(rifle)},
                      {{"Rifle", "Pistol"}, engine::Ref<GameObject>(both)}};
    // Switched off first, to show that choosing a bullet type also activates the view itself.
    view->gameObject()->SetActive(false);
    view->SetBulletActive("Pistol");
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_FALSE(rifle->activeSelf());
    EXPECT_TRUE(both->activeSelf());
    // An unmatched type hides every bullet but leaves the view active.
    view->SetBulletActive("Shotgun");
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_FALSE(rifle->activeSelf());
    EXPECT_FALSE(both->activeSelf());
}

}  // namespace
}  // namespace fox::ui::testing
