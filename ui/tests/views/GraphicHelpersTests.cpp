/*
 * Checks small helpers that colour or size UI graphics: palette components that tint a graphic, a
 * gradient applied to mesh vertices, and a function that fits a picture into its parent. Objects
 * are built by hand in the fixture's scene, then activation, OnValidate or a frame step makes the
 * helper act before colours and sizes are read back. The gradient changes only the vertex stream,
 * so its results show after a step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/tests/UiTest.h"
#include "ui/views/PaletteGraphicColor.h"
#include "ui/views/RawImageExtensions.h"
#include "ui/views/VertexGradient.h"

namespace fox::ui::testing {
namespace {

using engine::Color;

class GraphicHelpersTest : public UiTest {};

TEST_F(GraphicHelpersTest, PaletteColoursTintTheirOwnGraphicWhenCreatedAndOnlyAColourSetIsReapplied) {
    auto* go = engine::GameObject::Create("Frame");
    // Kept inactive while it is built, so the palette colours are already assigned when activation
    // applies them.
    go->SetActive(false);
    auto* image = go->AddComponent<SlicedImage>();
    auto* text = go->AddComponent<UIText>();
    auto* imageColor = go->AddComponent<SlicedImageColor>();
    imageColor->Color = std::make_shared<PalleteColor>("A");  // resolves to red
    auto* textColor = go->AddComponent<UITextColor>();
    textColor->Color = std::make_shared<PalleteColor>("A");
    go->SetActive(true);
    // The test never assigns a graphic, so each colour component has to find the one of its own
    // kind on an object that holds both.
    EXPECT_EQ(imageColor->Graphic(), image);
    EXPECT_EQ(textColor->Graphic(), text);
    EXPECT_TRUE(SameColor(image->color(), Color(1, 0, 0, 1)));
    EXPECT_TRUE(SameColor(text->color(), Color(1, 0, 0, 1)));
    EXPECT_EQ(image->type(), engine::Image::Type::Sliced);

    // Edited without a palette colour: the graphic keeps its colour.
    image->set_color(Color(0, 0, 1, 1));
    imageColor->Color = nullptr;
    imageColor->OnValidate();
    EXPECT_TRUE(SameColor(image->color(), Color(0, 0, 1, 1)));
    imageColor->Color = std::make_shared<PalleteColor>("A");
    imageColor->OnValidate();
    EXPECT_TRUE(SameColor(image->color(), Color(1, 0, 0, 1)));
}

TEST_F(GraphicHelpersTest, AVertexGradientTintsEachVertexByItsUAndADisabledOneLeavesTheColours) {
    auto* go = engine::GameObject::Create("Bar");
    go->AddComponent<engine::RectTransform>()->set_sizeDelta({100, 10});
    auto* image = go->AddComponent<engine::Image>();
    image->set_color(Color(1, 1, 1, 0.5f));
    auto* gradient = go->AddComponent<VertexGradient>();
    // Colour runs from red to blue while alpha runs from 1 to 0.5. The gradient's alpha multiplies
    // the image's 0.5, giving 0.5 at u 0 and 0.5 * 0.5 = 0.25 at u 1.
    gradient->Gradient.SetKeys({{Color(1, 0, 0, 1), 0}, {Color(0, 0, 1, 1), 1}}, {{1, 0}, {0.5f, 1}});
    step().Step();
    // Bottom-left and top-left at u 0, top-right and bottom-right at u 1.
    const auto& stream = image->vertexStream();
    ASSERT_EQ(stream.size(), 4u);
    EXPECT_TRUE(SameColor(stream[1].color, Color(1, 0, 0, 0.5f)));
    EXPECT_TRUE(SameColor(stream[2].color, Color(0, 0, 1, 0.25f)));

    gradient->set_enabled(false);
    // The switch shows in the vertices only once a frame has rebuilt them.
    step().Step();
    for (const auto& vertex : image->vertexStream())
        EXPECT_TRUE(SameColor(vertex.color, Color(1, 1, 1, 0.5f)));
}

TEST_F(GraphicHelpersTest, SizeToParentKeepsTheTexturesAspectInsideThePaddedParent) {
    auto* parent = engine::GameObject::Create("Parent");
    auto* parentRect = parent->AddComponent<engine::RectTransform>();
    auto* go = engine::GameObject::Create("Picture", parent->transform());
    go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::RawImage>();
    // The test keeps ownership and hands the image a raw pointer, so the texture has to outlive
    // the SizeToParent calls.
    auto texture = std::make_unique<engine::Texture2D>(200, 100);
    image->set_texture(texture.get());
    struct Case {
        engine::Vector2 parent;
        float zDegrees;
        engine::Vector2 size;
    };
    // Padding 0.1 leaves 90% of the parent and the texture's aspect is 2. A 100x100 parent gives
    // 90 wide and 90 / 2 = 45 high; 400x100 leaves 360x90, where the height allows only 90 * 2 =
    // 180.
    const std::vector<Case> cases = {
        {{100, 100}, 0, {90, 45}},    {{100, 200}, 0, {90, 45}},  // the width limits
        {{100, 200}, 90, {180, 90}},                              // turned: the parent's height is the width
        {{100, 200}, 270, {180, 90}}, {{100, 200}, 180, {90, 45}},
        {{400, 100}, 0, {180, 90}},  // the height limits
    };
    for (const Case& c : cases) {
        parentRect->set_sizeDelta(c.parent);
        go->transform()->set_localRotation(engine::Quaternion::Euler(0, 0, c.zDegrees));
        const engine::Vector2 size = RawImageExtensions::SizeToParent(image, 0.1f);
        EXPECT_NEAR(size.x, c.size.x, 1e-3f) << c.parent.x << "x" << c.parent.y << " at " << c.zDegrees;
        EXPECT_NEAR(size.y, c.size.y, 1e-3f) << c.parent.x << "x" << c.parent.y << " at " << c.zDegrees;
    }

    // Without a parent rectangle the size is only reported.
    go->transform()->SetParent(nullptr);
    EXPECT_NEAR(RawImageExtensions::SizeToParent(image, 0.1f).x, 180.0f, 1e-3f);
}

}  // namespace
}  // namespace fox::ui::testing
