/*
 * Renders the same rifle with two different scopes and checks that the pictures differ only near
 * the scope socket. Photograph builds a model through the item constructor, renders it into the
 * fixture's texture and returns a copy of the pixels with the socket's world position. The test
 * projects a box around that socket to pixels and counts the changed pixels inside and outside it.
 * Camera and model placement must be the same for both shots, or the whole picture would change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "battle/common/weapons/ItemModelConstructors.h"
#include "cmake/TestPaths.h"
#include "content/prefabs/BattlePrefabs.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "ui/markers/SceneMarkerViews.h"

namespace fox::content {
namespace {

// Width and height of the square picture, and also the row stride when pixels are indexed as y *
// kShotSize + x.
constexpr int kShotSize = 256;

// The sample rifle built with one scope and photographed from its right side.
class WeaponModelRenderTest : public core::testing::CoreEngineTest {
protected:
    WeaponModelRenderTest() {
        engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
        RegisterBattlePrefabs(engine().resources());
        auto* object = engine::GameObject::Create("Camera");
        object->transform()->set_position({0.9f, 0.05f, 0.0f});
        // The camera stands at x = 0.9 and is turned by -90 degrees to look back along x at the
        // origin, so the barrel's z axis runs across the picture and y runs up it.
        object->transform()->set_rotation(engine::Quaternion::Euler({0, -90, 0}));
        camera_ = object->AddComponent<engine::Camera>();
        camera_->set_fieldOfView(50);
        camera_->set_nearClipPlane(0.05f);
        camera_->set_backgroundColor({0, 0, 0, 0});
        camera_->set_targetTexture(&target_);
    }

    struct Shot {
        std::vector<engine::Color32> pixels;
        engine::Vector3 socket;
    };

    // Returns an empty Shot when no model was built; the size checks in the test then stop it
    // before any pixel is indexed.
    Shot Photograph(const std::string& scope) {
        battle::weapons::StandardItemModelConstructor constructor(loader_);
        auto data = std::make_shared<matchnet::protocol::WeaponConstructData>(nullptr,
                                                                              matchnet::protocol::ItemList{});
        data->BodyPath = "Prefabs/Weapons/RIFLE_AR";
        data->UpgradesPaths = {"Prefabs/Weapons/Upgrades/" + scope};
        core::ViewsContainer* model = nullptr;
        constructor.Construct(data, battle::LoadingContext{battle::LoadingSource::InHandLoad},
                              [&model](core::ViewsContainer* built) { model = built; }, {});
        // The callback may come only after some frames. It writes to a local by reference, so it
        // has to run before this method returns.
        step().StepFrames(3);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // method that returns a Shot.
        EXPECT_NE(model, nullptr);
        if (!model) return {};
        model->transform()->set_position({0, 0, 0});
        camera_->Render();
        const auto& pixels = target_.pixels();
        std::vector<std::uint8_t> bytes;
        for (const engine::Color32& c : pixels) bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
        const auto png = engine::ImageConversion::EncodePNG(kShotSize, kShotSize, 4, bytes);
        // The PNG is for looking at by eye; no check reads it back.
        std::ofstream(std::filesystem::path(::testing::TempDir()) / ("RIFLE_AR-" + scope + ".png"),
                      std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // Copies the pixels, since the next render reuses the texture, and reads the socket while
        // the model still exists.
        Shot shot{pixels, model->GetView<ui::SightPointView>()->transform()->position()};
        // Without this the first rifle would still stand at the origin in the second picture.
        engine::Object::DestroyImmediate(model->gameObject());
        return shot;
    }

    // The pixel a world point falls on.
    engine::Vector2 PixelOf(engine::Vector3 world) const {
        // Viewport coordinates run from 0 to 1 across the picture, so 0.5 becomes pixel 128.
        const engine::Vector3 v = camera_->WorldToViewportPoint(world);
        return {v.x * kShotSize, v.y * kShotSize};
    }

    std::shared_ptr<core::ResourceLoaderService> loader_ = std::make_shared<core::ResourceLoaderService>();
    engine::RenderTexture target_{kShotSize, kShotSize, 24};
    engine::Camera* camera_ = nullptr;
};

TEST_F(WeaponModelRenderTest, AnotherScopeChangesThePictureOnlyAroundTheScopeSocket) {
    const Shot iron = Photograph("SCOPE_IRON");
    const Shot redDot = Photograph("SCOPE_RED_DOT");
    ASSERT_EQ(iron.pixels.size(), static_cast<std::size_t>(kShotSize * kShotSize));
    ASSERT_EQ(redDot.pixels.size(), iron.pixels.size());
    // Both scopes stay within 0.16 of the socket along the barrel and 0.08 above it.
    const engine::Vector2 a = PixelOf(iron.socket + engine::Vector3{0, -0.01f, -0.16f});
    const engine::Vector2 b = PixelOf(iron.socket + engine::Vector3{0, 0.08f, 0.16f});
    // Which corner lands further left depends on the view direction, so the two are sorted: 150
    // and 100 would give 98 to 152. The 2 pixels of margin allow for rounding at the edges.
    const float minX = std::min(a.x, b.x) - 2, maxX = std::max(a.x, b.x) + 2;
    const float minY = std::min(a.y, b.y) - 2, maxY = std::max(a.y, b.y) + 2;
    int changed = 0, outside = 0;
    for (int y = 0; y < kShotSize; ++y)
        for (int x = 0; x < kShotSize; ++x) {
            const auto& p = iron.pixels[y * kShotSize + x];
            const auto& q = redDot.pixels[y * kShotSize + x];
            if (p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a) continue;
            ++changed;
            if (x < minX || x > maxX || y < minY || y > maxY) ++outside;
        }
    // Guards the check below, which two identical pictures would pass as well.
    EXPECT_GT(changed, 50);
    EXPECT_EQ(outside, 0) << "socket region x " << minX << ".." << maxX << ", y " << minY << ".." << maxY;
}

}  // namespace
}  // namespace fox::content
