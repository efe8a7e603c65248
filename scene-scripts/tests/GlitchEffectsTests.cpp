/*
 * Checks the scripts that push their fields into material properties frame by frame. What matters
 * is whose material is written: the glitch controllers work on copies of their own, while the
 * image effects and the scrolls write to the shared material, where the last writer wins. Objects
 * are built first and OnValidate is called by hand; the copying and the writing then take place
 * over the following frames, so the tests step before they read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/tests/CoreEngineTest.h"
#include "engine/app/Screen.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scene-scripts/effects/GlitchController.h"
#include "scene-scripts/effects/OffsetScrollController.h"
#include "scene-scripts/effects/UiGlitchController.h"
#include "scene-scripts/effects/UiGlitchEffect.h"

namespace fox::scenescripts {
namespace {

using engine::GameObject;

class GlitchEffectsTest : public core::testing::CoreEngineTest {
protected:
    std::shared_ptr<engine::Material> source_ = std::make_shared<engine::Material>("UI/Glitch");

    // A fixed screen gives the `_Position` checks known numbers: half of it, (960, 540), is taken
    // off the object's position.
    GlitchEffectsTest() { engine::Screen::SetResolution(1920, 1080); }

    template <class T>
    T* OnImage(const char* name, engine::Vector3 at) {
        auto* go = GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        go->transform()->set_position(at);
        go->AddComponent<engine::Image>()->set_material(source_);
        auto* effect = go->AddComponent<T>();
        // The image must already be there at this point; the tests later reach it through the
        // effect's `_Image`.
        effect->OnValidate();
        return effect;
    }
};

TEST_F(GlitchEffectsTest, AnIdleControllerWritesOnlyItsSeedAfterItsFirstFrame) {
    // Set on the source before the copy is made, so the copy starts with it, and a zero angle
    // written by the controller would show as 0 instead of 5.
    source_->SetFloat("_Angle", 5);
    auto* glitch = OnImage<UiGlitchController>("Glitch", {1000, 600, 0});
    glitch->_Scale = 2;
    glitch->_AdditiveColor = {1, 0, 0, 1};
    step().Step();  // the copy
    step().Step();  // the first frame's writes
    const auto material = glitch->_Image->material();
    ASSERT_NE(material, source_);
    // The source never gets the property, so the writes went to the copy alone.
    EXPECT_FALSE(source_->HasProperty("_Scale"));
    // (1000, 600) less half the screen, (960, 540), is (40, 60).
    EXPECT_EQ(material->GetVector("_Position"), engine::Vector4(40, 60, 0, 0));
    EXPECT_FLOAT_EQ(material->GetFloat("_Scale"), 2);
    EXPECT_EQ(material->GetColor("_AdditiveColor"), engine::Color(1, 0, 0, 1));
    // Zero from the first frame: never written, the material keeps its own.
    EXPECT_FLOAT_EQ(material->GetFloat("_Angle"), 5);
    EXPECT_FALSE(material->HasProperty("_Speed"));
    // The seed differs from frame to frame, so only its range is checked, and the value is kept to
    // compare with a later frame.
    const float seed = material->GetFloat("_Seed");
    EXPECT_GE(seed, 4);
    EXPECT_LE(seed, 7);

    // Values changed behind its back stay: nothing but the seed is written again.
    material->SetFloat("_Scale", 9);
    material->SetVector("_Position", {});
    // The fields have not changed, so nothing is due. A controller that compared them with the
    // material instead of with its last pushed values would put the scale of 2 back.
    for (int i = 0; i < 3; ++i) step().Step();
    EXPECT_FLOAT_EQ(material->GetFloat("_Scale"), 9);
    EXPECT_EQ(material->GetVector("_Position"), engine::Vector4());
    EXPECT_NE(material->GetFloat("_Seed"), seed);

    // A change is written at the next frame.
    glitch->_Angle = 30;
    step().Step();
    EXPECT_FLOAT_EQ(material->GetFloat("_Angle"), 30);
    // The cache follows each push, which is how the next frame can tell that the angle is no
    // longer new.
    EXPECT_FLOAT_EQ(glitch->PushedCache()->_Angle, 30);
}

TEST_F(GlitchEffectsTest, ControllersGlitchApartAndEffectsShareTheirMaterial) {
    // All four images start on the same source material; only the two controllers move off it.
    auto* one = OnImage<UiGlitchController>("One", {0, 0, 0});
    auto* two = OnImage<UiGlitchController>("Two", {0, 0, 0});
    one->_Scale = 1;
    two->_Scale = 3;
    auto* first = OnImage<UiGlitchEffect>("First", {0, 0, 0});
    auto* second = OnImage<UiGlitchEffect>("Second", {0, 0, 0});
    first->_GlitchAlpha = 0.25f;
    second->_GlitchAlpha = 0.75f;
    second->_GlitchScale = {2, 3};
    // One frame for the controllers' copies and one for their first writes.
    step().StepFrames(2);
    EXPECT_FLOAT_EQ(one->_Image->material()->GetFloat("_Scale"), 1);
    EXPECT_FLOAT_EQ(two->_Image->material()->GetFloat("_Scale"), 3);
    EXPECT_EQ(first->_Image->material(), source_);
    EXPECT_FLOAT_EQ(source_->GetFloat("_GlitchAlpha"), 0.75f) << "the last writer";
    // A scale of two components fills x and y of the vector and leaves the rest zero.
    EXPECT_EQ(source_->GetVector("_GlitchScale"), engine::Vector4(2, 3, 0, 0));
    EXPECT_EQ(source_->GetVector("_Position"), engine::Vector4(-960, -540, 0, 0));
}

TEST_F(GlitchEffectsTest, RendererGlitchesOnItsOwnInstancesAndScrollsKeepTheirOwnTime) {
    auto shared = std::make_shared<engine::Material>("Glitch3D");
    auto* renderer = GameObject::Create("Mesh")->AddComponent<engine::MeshRenderer>();
    // The same material in both slots: each slot must get an instance of its own, not one instance
    // used twice.
    renderer->set_sharedMaterials({shared, shared});
    auto* glitch = renderer->gameObject()->AddComponent<GlitchController>();
    glitch->OnValidate();
    glitch->_GlitchRatio = 0.5f;
    // Two scrolls on one shared material: each its own time, the material the last one written.
    auto scrolled = std::make_shared<engine::Material>("Scroll");
    OffsetScrollController* scrolls[2] = {};
    for (auto*& scroll : scrolls) {
        auto* object = GameObject::Create("Scrolled");
        object->AddComponent<engine::MeshRenderer>()->set_sharedMaterials({scrolled});
        scroll = object->AddComponent<OffsetScrollController>();
        scroll->OnValidate();
    }
    // The first scroll counts time twice as fast as the other, which keeps its default, so after
    // the same frames its time is exactly double.
    scrolls[0]->_DeltaMultiplier = 2;
    step().StepFrames(3);
    const auto& own = renderer->sharedMaterials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], shared);
    EXPECT_NE(own[0], own[1]);
    EXPECT_FLOAT_EQ(own[1]->GetFloat("_GlitchRatio"), 0.5f);
    EXPECT_FALSE(shared->HasProperty("_GlitchRatio"));
    EXPECT_GT(scrolls[1]->_CurrentTime, 0);
    EXPECT_FLOAT_EQ(scrolls[0]->_CurrentTime, 2 * scrolls[1]->_CurrentTime);
    // Both scrolls write this property on one material each frame. The one created second writes
    // last, so its time is what remains.
    EXPECT_FLOAT_EQ(scrolled->GetFloat("_CustomTime"), scrolls[1]->_CurrentTime);

    // Without their image or renderer they do nothing.
    GameObject::Create("Bare")->AddComponent<UiGlitchController>();
    GameObject::Create("Bare3D")->AddComponent<GlitchController>();
    GameObject::Create("BareEffect")->AddComponent<UiGlitchEffect>();
    step().StepFrames(2);
    // A failure inside a script would show up as a logged exception, so the log is what gets
    // checked.
    EXPECT_EQ(log().Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace fox::scenescripts
