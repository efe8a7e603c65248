/*
 * Recolours small control points built in the test engine as their capture state moves between -1
 * (hostile), 0 (neutral) and 1 (ally). MakePoint assembles an inactive object tree, and Wake
 * activates it and runs a frame, after which the view holds its own material copies. Tests then
 * set a state and read the result through Emission, Glow and the flares. The order of states
 * matters, because a partial blend starts from the colours the previous state left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/tests/CoreEngineTest.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "match-network/state/ControlPointLevelView.h"

namespace fox::matchnet {
namespace {

using engine::Color;
using engine::LogType;

std::shared_ptr<engine::Material> NamedMaterial(const std::string& name) {
    auto material = std::make_shared<engine::Material>();
    material->set_name(name);
    return material;
}

// Blended channels are float results, so each is compared within a small tolerance, and a failure
// names the channel that is off.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// A point's scenery: a lamp and its base line, each on the shared materials of the level, a flare, and
// a marked child that goes dark with the point.
class ControlPointLevelViewTest : public core::testing::CoreEngineTest {
protected:
    ControlPointLevelView* MakePoint(const std::string& name) {
        auto* root = engine::GameObject::Create(name);
        // The root stays inactive during assembly, so the view cannot wake before its children and
        // colours are in place.
        root->SetActive(false);
        Part(*root, "Lamp", lamp_);
        Part(*root, "Line", line_);
        engine::GameObject::Create("Flare", root->transform())->AddComponent<engine::LensFlare>();
        engine::GameObject::Create("Off", root->transform())->AddComponent<ControlPointDisableView>();
        auto* view = root->AddComponent<ControlPointLevelView>();
        // In each pair the first colour is the one expected on the glow and the flares, the second
        // the one expected as emission.
        view->_NeutralColor = {Color(1, 1, 1, 1), Color(0.5f, 0.5f, 0.5f, 1)};
        view->_AllyColor = {Color(0, 0, 1, 1), Color(0, 0, 0.5f, 1)};
        view->_HostileColor = {Color(1, 0, 0, 1), Color(0.5f, 0, 0, 1)};
        return view;
    }
    static engine::Renderer* Part(engine::GameObject& root, const char* name,
                                  const std::shared_ptr<engine::Material>& material) {
        auto* renderer = engine::GameObject::Create(name, root.transform())->AddComponent<engine::Renderer>();
        renderer->set_sharedMaterials({material});
        return renderer;
    }
    // Wakes the point and runs its first frame.
    void Wake(ControlPointLevelView* view) {
        view->gameObject()->SetActive(true);
        step().Step();
    }
    // Usable after Wake on a point that has the lamp material; the entry's Material is null when
    // no renderer matched its name.
    static Color Emission(ControlPointLevelView* view) {
        return view->_MaterialNameParameter[0].Material->GetColor("_EmissionColor");
    }
    static Color Glow(ControlPointLevelView* view) {
        return view->_MaterialNameParameter[1].Material->GetColor("_Color");
    }

    // The view looks materials up by these names, so renaming one here leaves its entry without a
    // material.
    std::shared_ptr<engine::Material> lamp_ = NamedMaterial("CheckPoint");
    std::shared_ptr<engine::Material> line_ = NamedMaterial("CheckPoint_line");
};

TEST_F(ControlPointLevelViewTest, TheStateBlendsTheEmissionAndGlowAndColoursTheFlares) {
    auto* view = MakePoint("Point");
    Wake(view);
    EXPECT_FLOAT_EQ(view->NormalizedState(), 0.0f);
    ASSERT_EQ(view->Renderers().size(), 2u);
    ASSERT_EQ(view->Flares().size(), 1u);
    // The renderers now carry the view's copies in place of the level's materials.
    EXPECT_EQ(view->Renderers()[0]->sharedMaterial(), view->_MaterialNameParameter[0].Material);
    EXPECT_EQ(view->Renderers()[1]->sharedMaterial(), view->_MaterialNameParameter[1].Material);

    view->SetNormalizedState(1.0f);  // ours, fully: the ally colours at once
    ExpectColor(Emission(view), Color(0, 0, 0.5f, 1));
    ExpectColor(Glow(view), Color(0, 0, 1, 1));
    ExpectColor(view->Flares()[0]->color(), Color(0, 0, 1, 1));

    // Half theirs: the target is half-way from neutral to hostile, reached by half of what is left.
    view->SetNormalizedState(-0.5f);
    // The emission target is midway between neutral (0.5, 0.5, 0.5) and hostile (0.5, 0, 0), which
    // is (0.5, 0.25, 0.25). Going half of the way there from the current (0, 0, 0.5) gives (0.25,
    // 0.125, 0.375).
    ExpectColor(Emission(view), Color(0.25f, 0.125f, 0.375f, 1));
    ExpectColor(Glow(view), Color(0.5f, 0.25f, 0.75f, 1));
    // Flares take the target itself, midway between (1, 1, 1) and (1, 0, 0), without the second
    // halving.
    ExpectColor(view->Flares()[0]->color(), Color(1, 0.5f, 0.5f, 1));

    view->SetNormalizedState(0.0f);  // neutral: all the way at once
    ExpectColor(Emission(view), Color(0.5f, 0.5f, 0.5f, 1));
    ExpectColor(Glow(view), Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(view->NormalizedState(), 0.0f);
    // The level's shared materials stay as they were.
    EXPECT_FALSE(lamp_->HasProperty("_EmissionColor"));
    EXPECT_FALSE(line_->HasProperty("_Color"));
}

TEST_F(ControlPointLevelViewTest, TwoPointsOfOneMaterialGetACopyEach) {
    auto* a = MakePoint("A");
    auto* b = MakePoint("B");
    Wake(a);
    Wake(b);
    // With one shared copy, the hostile state of the second point would overwrite the ally colours
    // of the first.
    EXPECT_NE(a->_MaterialNameParameter[0].Material, b->_MaterialNameParameter[0].Material);
    a->SetNormalizedState(1.0f);
    b->SetNormalizedState(-1.0f);
    ExpectColor(Emission(a), Color(0, 0, 0.5f, 1));
    ExpectColor(Emission(b), Color(0.5f, 0, 0, 1));
}

TEST_F(ControlPointLevelViewTest, AnUnlistedMaterialKeepsItsOwnAndAMissingOneIsReported) {
    auto* root = engine::GameObject::Create("Point");
    root->SetActive(false);
    auto* lamp = Part(*root, "Lamp", lamp_);
    // "Stone" is not among the names the view looks for, so this renderer must keep its material
    // and cause a warning instead of an error.
    auto* rock = Part(*root, "Rock", NamedMaterial("Stone"));
    const auto stone = rock->sharedMaterial();
    auto* view = root->AddComponent<ControlPointLevelView>();
    Wake(view);
    EXPECT_TRUE(log().Contains(LogType::Error, "Cant find material with name CheckPoint_line"));
    EXPECT_TRUE(log().Contains(LogType::Warning, "Cant get material instance for Stone from Rock"));
    EXPECT_EQ(rock->sharedMaterial(), stone);
    EXPECT_EQ(lamp->sharedMaterial(), view->_MaterialNameParameter[0].Material);
    view->SetNormalizedState(1.0f);  // the missing material is skipped
    EXPECT_EQ(view->_MaterialNameParameter[1].Material, nullptr);
}

TEST_F(ControlPointLevelViewTest, LightsOutBeforeThePointWokeIsDoneOnItsFirstFrame) {
    auto* view = MakePoint("Point");
    view->LightsOut();
    // The argument true includes inactive objects, which is needed here because the root is still
    // asleep.
    auto* off = view->GetComponentInChildren<ControlPointDisableView>(true)->gameObject();
    // activeSelf reads the child's own flag, so it is true under an inactive root and shows that
    // the request is still waiting.
    EXPECT_TRUE(off->activeSelf());
    Wake(view);
    EXPECT_FALSE(off->activeSelf());

    auto* awake = MakePoint("Awake");
    Wake(awake);
    auto* lamp = awake->GetComponentInChildren<ControlPointDisableView>(true)->gameObject();
    awake->LightsOut();
    EXPECT_FALSE(lamp->activeSelf());
}

}  // namespace
}  // namespace fox::matchnet
