/*
 * Builds parent and child rectangles, lets a fitter on the child react to them, and reads back the
 * scale, anchors and log lines that result. Make stores its latest pair in parent and rect, and
 * Scale and the expectations read those two fields, so a second Make in a test moves the checks to
 * the new pair. The last two tests work without Make: one copies a rectangle's size into a layout
 * element, the other looks up font sizes by id.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Transform.h"
#include "ui/layout/LayoutElementDriver.h"
#include "ui/layout/ScaleRatioFitter.h"
#include "ui/layout/TESTAspectRatioFitter.h"
#include "ui/layout/UIFontSizeConfig.h"
#include "ui/tests/UiTest.h"

namespace fox::ui::testing {
namespace {

using engine::RectTransform;
using engine::Vector2;

class FitterTest : public UiTest {
protected:
    // A parent rectangle of `parentSize` and a child below it with a fitter of type F, set up before it
    // is enabled.
    template <class F>
    F* Make(Vector2 parentSize, Vector2 childSize, AspectMode mode, float ratio) {
        // The objects belong to the scene; the fixture keeps plain pointers to the rectangles and
        // leaves the pairs of earlier calls in place.
        auto* parentObject = engine::GameObject::Create("Parent");
        parent = parentObject->AddComponent<RectTransform>();
        parent->set_sizeDelta(parentSize);
        auto* child = engine::GameObject::Create("Child", parentObject->transform());
        // Inactive while it is put together, so the fitter gets its mode and ratio before it is
        // first enabled. Otherwise it could run with default settings and leave a scale or log
        // lines the test did not ask for.
        child->SetActive(false);
        rect = child->AddComponent<RectTransform>();
        rect->set_sizeDelta(childSize);
        F* fitter = child->AddComponent<F>();
        fitter->set_aspectMode(mode);
        fitter->set_aspectRatio(ratio);
        child->SetActive(true);
        return fitter;
    }
    engine::Vector3 Scale() const { return rect->transform()->localScale(); }

    RectTransform* parent = nullptr;
    RectTransform* rect = nullptr;
};

TEST_F(FitterTest, FitAndEnvelopeScaleTheReferenceSizeToTheParent) {
    struct Case {
        AspectMode mode;
        Vector2 parent;
        float scale;
    };
    // The ratio 2 gives a reference size of 200 x 100. A 400 x 100 parent allows factors 400/200 =
    // 2 and 100/100 = 1: fitting takes the smaller, enveloping the larger. A 100 x 400 parent
    // allows 0.5 and 4.
    const Case cases[] = {
        {AspectMode::FitInParent, {400, 100}, 1.0f},
        {AspectMode::FitInParent, {100, 400}, 0.5f},
        {AspectMode::EnvelopeParent, {400, 100}, 2.0f},
        {AspectMode::EnvelopeParent, {100, 400}, 4.0f},
    };
    for (const Case& c : cases) {
        // The child starts at 30 x 30 to show that its own size has no part in the result.
        Make<ScaleRatioFitter>(c.parent, {30, 30}, c.mode, 2.0f);
        EXPECT_FLOAT_EQ(rect->rect().width, 200.0f);
        EXPECT_FLOAT_EQ(rect->rect().height, 100.0f);
        EXPECT_FLOAT_EQ(Scale().x, c.scale) << static_cast<int>(c.mode) << " " << c.parent.x;
        EXPECT_FLOAT_EQ(Scale().y, c.scale);
        EXPECT_FLOAT_EQ(Scale().z, 1.0f);
        EXPECT_EQ(rect->anchorMin().x, 0.0f);
        EXPECT_EQ(rect->anchorMax().y, 1.0f);
    }
}

TEST_F(FitterTest, TheFitFollowsAChangeOfTheParentsSize) {
    auto* fitter = Make<ScaleRatioFitter>({400, 100}, {30, 30}, AspectMode::FitInParent, 2.0f);
    EXPECT_FLOAT_EQ(Scale().x, 1.0f);
    // No call to the fitter follows: resizing the parent alone must bring the scale from 1 to
    // 100/200 = 0.5.
    parent->set_sizeDelta({100, 400});
    EXPECT_FLOAT_EQ(Scale().x, 0.5f);
    EXPECT_FALSE(fitter->tracker().empty());
    // Disabling must release what the fitter drives, hence the tracker that was filled a moment
    // ago is now empty.
    rect->gameObject()->SetActive(false);
    EXPECT_TRUE(fitter->tracker().empty());
}

TEST_F(FitterTest, OneAxisControlsTheOtherAndAZeroRectangleWritesNothing) {
    // At ratio 1 a width of 100 asks for a height of 100, which a rectangle 50 high reaches with a
    // y scale of 2. The controlling axis keeps its scale of 1.
    Make<ScaleRatioFitter>({500, 500}, {100, 50}, AspectMode::WidthControlsHeight, 1.0f);
    EXPECT_FLOAT_EQ(Scale().y, 2.0f);
    EXPECT_FLOAT_EQ(Scale().x, 1.0f);

    // The side to be scaled is zero here, so the factor would be a division by zero; the scale has
    // to stay at 1.
    Make<ScaleRatioFitter>({500, 500}, {100, 0}, AspectMode::WidthControlsHeight, 1.0f);
    EXPECT_FLOAT_EQ(Scale().y, 1.0f);
    Make<ScaleRatioFitter>({500, 500}, {0, 50}, AspectMode::HeightControlsWidth, 1.0f);
    EXPECT_FLOAT_EQ(Scale().x, 1.0f);
    Make<TESTAspectRatioFitter>({500, 500}, {0, 50}, AspectMode::FitInParent, 1.0f);
    EXPECT_TRUE(std::isfinite(Scale().x));
}

TEST_F(FitterTest, TheTestFitterLogsItsSteps) {
    auto* fitter = Make<TESTAspectRatioFitter>({400, 100}, {100, 100}, AspectMode::FitInParent, 1.0f);
    EXPECT_TRUE(log().Contains("selfScale 1:" + engine::Vector3(1, 1, 1).ToString()));
    EXPECT_TRUE(log().Contains("selfSize:" + Vector2(100, 100).ToString()));
    EXPECT_TRUE(log().Contains("parentSize:" + Vector2(400, 100).ToString()));
    EXPECT_TRUE(log().Contains("selfScale 2:" + engine::Vector3(1, 1, 1).ToString()));
    EXPECT_TRUE(log().Contains("TEST OnRectTransformDimensionsChange"));
    // The parent's full width is subtracted, 250 - 400 = -150, as for a child whose anchors span
    // the parent on axis 0.
    EXPECT_FLOAT_EQ(fitter->GetSizeDeltaToProduceSize(250, 0), 250 - 400);
}

TEST_F(FitterTest, LayoutElementDriverCopiesTheSize) {
    auto* go = engine::GameObject::Create("Driven");
    auto* own = go->AddComponent<RectTransform>();
    auto* element = go->AddComponent<engine::LayoutElement>();
    auto* driver = go->AddComponent<LayoutElementDriver>();
    driver->Target = engine::Ref<engine::LayoutElement>(element);
    // Resized after Target is set, since it is this change that carries the size over to the
    // element.
    own->set_sizeDelta({120, 45});
    EXPECT_FLOAT_EQ(element->preferredWidth(), 120.0f);
    EXPECT_FLOAT_EQ(element->preferredHeight(), 45.0f);
}

TEST_F(FitterTest, FontSizesByIdFallBackToTheDefault) {
    UIFontSizeConfig* config = UIFontSizeConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Initialize"));
    EXPECT_EQ(config->GetFontSize(3).Size, 32);
    // No entry has the id 99, so the lookup answers with the default entry instead of failing.
    EXPECT_EQ(config->GetFontSize(99).Name, "Regular");
    config->_FontSizes.push_back({"New", 0, 10});
    // The entry was added with neither of its numbers equal to 6, so the id checked below is one
    // that OnValidate assigned.
    config->OnValidate();
    EXPECT_EQ(config->_FontSizes.back().Id, 6);
}

}  // namespace
}  // namespace fox::ui::testing
