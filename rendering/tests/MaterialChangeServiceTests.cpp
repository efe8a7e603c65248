/*
 * Checks how the game and menu services lend a graphic another material and later give it back its
 * own. ChangeMaterial puts a copy on the image and remembers what was there before;
 * SetDefaultMaterial restores that and forgets it. The fixture supplies one image with its own
 * material and a second material to lend.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/tests/CoreEngineTest.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "rendering/graphics/GameMaterialChangeService.h"
#include "rendering/graphics/MenuMaterialChangeService.h"

namespace fox::rendering {
namespace {

class MaterialChangeServiceTest : public core::testing::CoreEngineTest {
protected:
    std::shared_ptr<engine::Material> own_ = std::make_shared<engine::Material>("UI/Own");
    std::shared_ptr<engine::Material> lent_ = std::make_shared<engine::Material>("UI/Blurred");
    engine::Image* image_ = engine::GameObject::Create("Image")->AddComponent<engine::Image>();

    MaterialChangeServiceTest() { image_->set_material(own_); }
};

TEST_F(MaterialChangeServiceTest, TwoChangesAndOneRestoreLeaveTheGraphicItsOwnMaterial) {
    GameMaterialChangeService service;
    service.ChangeMaterial(image_, lent_);
    // A weak pointer does not keep the copy alive, so it can show below that the restore released
    // the last reference.
    const std::weak_ptr<engine::Material> firstCopy = image_->material();
    // The image shows a copy with the lent shader, so the lent material itself is not what the
    // graphic draws with.
    ASSERT_NE(image_->material(), lent_);
    EXPECT_EQ(image_->material()->shaderName(), "UI/Blurred");

    // The second change keeps the first copy.
    service.ChangeMaterial(image_, std::make_shared<engine::Material>("UI/Other"));
    EXPECT_EQ(image_->material(), firstCopy.lock());

    service.SetDefaultMaterial(image_);
    EXPECT_EQ(image_->material(), own_);
    EXPECT_TRUE(firstCopy.expired()) << "the copy goes with the restore";
    EXPECT_FALSE(service.IsChanged(image_));

    // Nothing is remembered: a second restore changes nothing.
    image_->set_material(lent_);
    // If the service still remembered the image, this call would replace lent_ with own_.
    service.SetDefaultMaterial(image_);
    EXPECT_EQ(image_->material(), lent_);
}

TEST_F(MaterialChangeServiceTest, RestoringAGraphicNeverChangedDoesNothing) {
    MenuMaterialChangeService service;
    service.SetDefaultMaterial(image_);
    EXPECT_EQ(image_->material(), own_);

    // A graphic on the shared default gets that default back.
    auto* plain = engine::GameObject::Create("Plain")->AddComponent<engine::Image>();
    // This image was never given a material, so what has to be remembered is the shared default.
    service.ChangeMaterial(plain, lent_);
    EXPECT_NE(plain->material(), engine::Graphic::defaultGraphicMaterial());
    service.SetDefaultMaterial(plain);
    EXPECT_EQ(plain->material(), engine::Graphic::defaultGraphicMaterial());
}

}  // namespace
}  // namespace fox::rendering
