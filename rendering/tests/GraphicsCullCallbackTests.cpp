/*
 * Checks that hiding a panel switches off the scripts collected from it and that showing it
 * switches them on again, while graphics stay enabled. The tests add scripts, call OnValidate to
 * collect them, activate the panel and then fade the view, which tells the callback about the
 * change. Scripts added after the collecting would not be in the list.
 */
#include <gtest/gtest.h>

#include "core/tests/CoreEngineTest.h"
#include "core/ui/CanvasGroupView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "rendering/baking/GraphicsCullCallback.h"

namespace fox::rendering {
namespace {

// An empty script; only its enabled flag matters.
class CullTestScript final : public engine::MonoBehaviour {
    FOX_INLINE_CLASS(CullTestScript, "Tests.Rendering.CullTestScript", engine::MonoBehaviour)
};

class GraphicsCullCallbackTest : public core::testing::CoreEngineTest {
protected:
    engine::GameObject* panel_ = engine::GameObject::Create("Panel");
    core::CanvasGroupView* view_ = nullptr;
    GraphicsCullCallback* cull_ = nullptr;

    GraphicsCullCallbackTest() {
        // Built inactive, so the view's flags are set before the panel is first activated by a
        // test.
        panel_->SetActive(false);
        panel_->AddComponent<engine::CanvasGroup>();
        view_ = panel_->AddComponent<core::CanvasGroupView>();
        view_->_DisableOnAwake = false;
        view_->_KeepSceneObjectActive = true;
        cull_ = panel_->AddComponent<GraphicsCullCallback>();
    }

    void Fade(bool visible) {
        // With a duration of 0 a single step is enough to finish the change.
        view_->SetActive(visible, 0);
        step().Step();
    }
};

TEST_F(GraphicsCullCallbackTest, AHiddenPanelsScriptsAreOffAndItsGraphicsStay) {
    auto* image = panel_->AddComponent<engine::Image>();
    auto* own = panel_->AddComponent<CullTestScript>();
    auto* child = engine::GameObject::Create("Child", panel_->transform())->AddComponent<CullTestScript>();
    auto* sleeping = engine::GameObject::Create("Sleeping", panel_->transform());
    sleeping->SetActive(false);
    auto* uncollected = sleeping->AddComponent<CullTestScript>();
    cull_->OnValidate();
    EXPECT_EQ(cull_->_ICullCallbackSource.get(), view_);
    // The two scripts of active objects, and the view itself: only what derives from the view directly
    // is left out.
    EXPECT_EQ(cull_->_Components.size(), 3u);
    panel_->SetActive(true);

    Fade(false);
    EXPECT_FALSE(own->enabled());
    EXPECT_FALSE(child->enabled());
    // Its object was inactive when the scripts were collected, so the fade passes it by.
    EXPECT_TRUE(uncollected->enabled());
    EXPECT_TRUE(image->enabled());
    // The callback leaves itself out, though it is a script on the same panel.
    EXPECT_TRUE(cull_->enabled());

    Fade(true);
    EXPECT_TRUE(view_->enabled());
    EXPECT_TRUE(own->enabled());
    EXPECT_TRUE(child->enabled());
}

TEST_F(GraphicsCullCallbackTest, ADestroyedScriptIsSkippedAndADestroyedSwitchHearsNothing) {
    auto* gone = panel_->AddComponent<CullTestScript>();
    auto* kept = panel_->AddComponent<CullTestScript>();
    cull_->OnValidate();
    panel_->SetActive(true);
    // Destroyed after collecting, so the list still has its entry; the script added after it must
    // be reached all the same.
    engine::Object::DestroyImmediate(gone);
    Fade(false);
    EXPECT_FALSE(kept->enabled());

    engine::Object::DestroyImmediate(cull_);
    Fade(true);
    // Showing the panel would have enabled it, so staying off proves that the destroyed callback
    // was not run.
    EXPECT_FALSE(kept->enabled());
}

}  // namespace
}  // namespace fox::rendering
