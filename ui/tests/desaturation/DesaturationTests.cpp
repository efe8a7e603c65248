/*
 * Checks how a branch of graphics turns grey without its shared materials being written to.
 * UIDesaturatableObject swaps each distinct material for a copy, or for a copy of a substitute
 * found by name, and writes the grey value to the copies; the value 0 puts the originals back.
 * UIDesatuationInterpolator owns such an object while the application is playing and passes its
 * fraction on as the grey value. After a return to 0 through the interpolator, a rebuild is needed
 * before the branch can turn grey again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/desaturation/UIDesatuationInterpolator.h"
#include "ui/tests/UiTest.h"

namespace fox::ui::testing {
namespace {

// The name matters as much as the shader here, since substitutes are looked up by material name.
std::shared_ptr<engine::Material> NamedMaterial(const std::string& name,
                                                const std::string& shader = "UI/Default") {
    auto m = std::make_shared<engine::Material>(shader);
    m->set_name(name);
    return m;
}

// A branch of four graphics: two share "Icons", one draws with "Frame", one (inactive) with "Text".
class DesaturationTest : public UiTest {
protected:
    // The materials below are already built when this body runs, because member initializers come
    // first. The text is switched off to prove that inactive graphics are collected as well.
    DesaturationTest() {
        root_ = engine::GameObject::Create("Panel");
        a_ = engine::GameObject::Create("A", root_->transform())->AddComponent<engine::Image>();
        b_ = engine::GameObject::Create("B", root_->transform())->AddComponent<engine::Image>();
        frame_ = engine::GameObject::Create("Frame", root_->transform())->AddComponent<engine::Image>();
        auto* hidden = engine::GameObject::Create("Hidden", root_->transform());
        text_ = hidden->AddComponent<engine::Text>();
        hidden->SetActive(false);
        a_->set_material(icons_);
        b_->set_material(icons_);
        frame_->set_material(frameMaterial_);
        text_->set_material(textMaterial_);
    }

    // Reads from whatever material the graphic draws with at the moment, be it a copy or the
    // original.
    float Grey(const engine::Graphic* g) const { return g->material()->GetFloat("_Desaturation"); }

    engine::GameObject* root_ = nullptr;
    engine::Image* a_ = nullptr;
    engine::Image* b_ = nullptr;
    engine::Image* frame_ = nullptr;
    engine::Text* text_ = nullptr;
    std::shared_ptr<engine::Material> icons_ = NamedMaterial("Icons");
    std::shared_ptr<engine::Material> frameMaterial_ = NamedMaterial("Frame");
    std::shared_ptr<engine::Material> textMaterial_ = NamedMaterial("Text");
};

TEST_F(DesaturationTest, EachDistinctMaterialGetsOneCopyAndZeroBringsTheOriginalsBack) {
    UIDesaturatableObject object(root_, nullptr);
    // Four graphics but three materials: Icons is counted once.
    EXPECT_EQ(object.ReplacementCount(), 3u);
    EXPECT_EQ(a_->material(), b_->material()) << "graphics that shared a material share its copy";
    EXPECT_NE(a_->material(), icons_);
    EXPECT_EQ(a_->material()->name(), "Icons");
    EXPECT_EQ(text_->material(), object.ReplacementOf(textMaterial_)) << "inactive graphics too";

    object.SetDesaturationValue(0.5f);
    EXPECT_EQ(Grey(a_), 0.5f);
    EXPECT_EQ(Grey(frame_), 0.5f);
    // The shared original must stay untouched, or graphics outside this branch that use it would
    // turn grey too.
    EXPECT_FALSE(icons_->HasProperty("_Desaturation"));
    object.SetDesaturationValue(0.0f);
    EXPECT_EQ(a_->material(), icons_);
    EXPECT_EQ(frame_->material(), frameMaterial_);
    // The copy is set to 0 as well as taken out of use, so it holds no stale grey.
    EXPECT_EQ(object.ReplacementOf(icons_)->GetFloat("_Desaturation"), 0.0f);

    // A rebuild makes fresh copies and lets the old ones go.
    std::weak_ptr<engine::Material> old = object.ReplacementOf(icons_);
    // The weak pointer does not keep the old copy alive, so it expires only if the object and the
    // graphics have all let go of it. The graphics draw with the new copies straight after the
    // rebuild, although the last value set was 0.
    object.Rebuild();
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(a_->material(), object.ReplacementOf(icons_));
}

TEST_F(DesaturationTest, SubstitutesReplaceMaterialsByExactNameAndAnEmptyOneKeepsTheOriginal) {
    auto* settings = engine::ScriptableObject::CreateInstance<MaterialSubstituteSettings>();
    auto grey = NamedMaterial("GreyIcons", "UI/Grey");
    // Four lookup cases in one list: of the two entries for "Icons" the first wins, the null
    // material for "Frame" is passed over, and "text" does not match "Text" because case counts.
    settings->_Substitutes = {
        {"Icons", grey}, {"Icons", NamedMaterial("Second")}, {"Frame", nullptr}, {"text", grey}};
    UIDesaturatableObject object(root_, settings);
    struct Case {
        const engine::Graphic* graphic;
        const char* sourceName;
    };
    for (const Case c : {Case{a_, "GreyIcons"}, Case{frame_, "Frame"}, Case{text_, "Text"}}) {
        EXPECT_EQ(c.graphic->material()->name(), c.sourceName);
    }
    // Writing grey to the substitute itself would alter an asset that others may share.
    EXPECT_NE(a_->material(), grey) << "a copy of the substitute, not the substitute";
    EXPECT_EQ(a_->material()->shaderName(), "UI/Grey");
}

TEST_F(DesaturationTest, TheInterpolatorGreysItsBranchWhilePlayingOnly) {
    // Inactive while the component is added, so it starts up in the SetActive(true) that follows.
    root_->SetActive(false);
    auto* interpolator = root_->AddComponent<UIDesatuationInterpolator>();
    root_->SetActive(true);
    step().Step();
    ASSERT_NE(interpolator->DesaturatableObject(), nullptr);
    EXPECT_EQ(a_->material(), icons_) << "its first fraction, 0, put the originals back";
    interpolator->SetFraction(0.7f);
    EXPECT_EQ(a_->material(), icons_) << "grey again only after a rebuild";
    // Puts copies back on the graphics, which is what lets the next fraction show.
    interpolator->RebuildDesaturation();
    interpolator->SetFraction(1.0f);
    EXPECT_NE(a_->material(), icons_);
    EXPECT_EQ(Grey(a_), 1.0f);
    interpolator->ResetDesaturation();
    EXPECT_EQ(a_->material(), icons_);

    std::weak_ptr<engine::Material> copy = interpolator->DesaturatableObject()->ReplacementOf(icons_);
    engine::Object::Destroy(interpolator);
    // Destroy takes effect at the end of a frame, so one has to pass before the copies can be
    // gone.
    step().Step();
    EXPECT_TRUE(copy.expired()) << "the copies go with their interpolator";

    // Outside play no copies are made: the fraction is accepted but the materials stay the
    // originals. The flag is put back at the end of the test.
    engine::Application::Current().SetIsPlaying(false);
    auto* editing = root_->AddComponent<UIDesatuationInterpolator>();
    editing->SetFraction(1.0f);
    step().Step();
    EXPECT_EQ(editing->DesaturatableObject(), nullptr);
    EXPECT_EQ(a_->material(), icons_);
    engine::Application::Current().SetIsPlaying(true);
}

}  // namespace
}  // namespace fox::ui::testing
