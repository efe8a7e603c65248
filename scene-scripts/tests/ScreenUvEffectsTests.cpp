/*
 * Checks two effects that rewrite the texture coordinates of a UI image, one filling uv0 and the
 * other uv1. The fixture lays the element exactly over a 1920 by 1080 screen; the test then
 * attaches the effects, steps a frame so that the mesh is rebuilt, and reads the vertices back.
 */
#include <gtest/gtest.h>

#include "core/tests/CoreEngineTest.h"
#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scene-scripts/effects/ScreenSpaceUV.h"
#include "scene-scripts/effects/ScreenTileUV.h"

namespace fox::scenescripts {
namespace {

using engine::Vector2;

class ScreenUvEffectsTest : public core::testing::CoreEngineTest {
protected:
    engine::GameObject* element_ = engine::GameObject::Create("FullScreen");
    engine::Image* image_ = nullptr;

    ScreenUvEffectsTest() {
        engine::Screen::SetResolution(1920, 1080);
        element_->AddComponent<engine::RectTransform>()->set_sizeDelta({1920, 1080});
        element_->transform()->set_position({960, 540, 0});
        image_ = element_->AddComponent<engine::Image>();
    }

    // Bottom-left, top-left, top-right, bottom-right.
    const engine::UIVertex& Vertex(int i) { return image_->vertexStream().at(static_cast<std::size_t>(i)); }
};

TEST_F(ScreenUvEffectsTest, ScreenSpaceUvIsTheNormalisedScreenPositionAndTileUvTheLocalPositionInTiles) {
    auto* screen = element_->AddComponent<ScreenSpaceUV>();
    auto* tile = element_->AddComponent<ScreenTileUV>();
    step().Step();
    // Guards the indexing below, which throws when the stream is too short.
    ASSERT_EQ(image_->vertexStream().size(), 4u);
    EXPECT_EQ(Vertex(2).uv0, Vector2(1, 1));
    EXPECT_EQ(Vertex(0).uv0, Vector2(0, 0));
    // The top-right corner lies at local (960, 540); with tiles of 50 units that makes 19.2 and
    // 10.8 tiles.
    EXPECT_EQ(Vertex(2).uv1, Vector2(960.0f / 50, 540.0f / 50));

    // A vertex at local (100, -25) is two tiles across and half a tile down.
    element_->GetComponent<engine::RectTransform>()->set_sizeDelta({200, 50});
    image_->SetVerticesDirty();
    step().Step();
    EXPECT_EQ(Vertex(3).uv1, Vector2(2, -0.5f));
    // The element is still centred on (960, 540), so its bottom-right corner is at screen position
    // (1060, 515).
    EXPECT_EQ(Vertex(3).uv0, Vector2(1060.0f / 1920, 515.0f / 1080));

    // Switched off, the effects leave the element's own mapping.
    screen->set_enabled(false);
    tile->set_enabled(false);
    step().Step();
    // With the screen effect still on, this corner would read 1060/1920 and 565/1080, so (1, 1)
    // can only be the image's own mapping.
    EXPECT_EQ(Vertex(2).uv0, Vector2(1, 1));
    EXPECT_EQ(Vertex(2).uv1, Vector2(0, 0));
}

}  // namespace
}  // namespace fox::scenescripts
