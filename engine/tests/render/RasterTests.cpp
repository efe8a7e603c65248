/*
 * Draws small scenes with the engine's renderer and compares pixels with colours worked out by
 * hand, or with a golden PNG in one case. The fixture builds a camera with its own target and puts
 * meshes in front of it; nothing is drawn until a test calls Render, after which Pixel and Centre
 * read the target. Other tests cover what drawing rests on: skinning, pooled temporary targets,
 * shrinking and growing copies, PNG loading and light probes. Keywords, quality settings and the
 * active target are static, so tests that change them set them again before they end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SphericalHarmonicsL2.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/render/GoldenImage.h"
#include "engine/tests/render/MeshTestSupport.h"

namespace fox::engine::testing {
namespace {

// A quad facing -z (towards a camera on the -z side), of one colour.
Mesh FacingQuad(float size) {
    Mesh mesh;
    // The order of the half extents decides the facing: Cross(+y, +x) points along -z. Swapping
    // them would turn the quad away from the camera and it would be culled.
    AddQuad(mesh, Vector3::zero, Vector3(0, size / 2, 0), Vector3(size / 2, 0, 0));
    mesh.RecalculateBounds();
    return mesh;
}

class RasterTest : public EngineTest {
protected:
    // A camera on the -z side looking at the origin, into a fresh target.
    Camera* MakeCamera(int width, int height, int depth = 16) {
        // Replaces the target that Pixel and Centre read. The camera receives only a raw pointer,
        // so a camera made earlier must be given the new target before it renders again.
        target_ = std::make_shared<RenderTexture>(width, height, depth);
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->transform()->set_position({0, 0, -3});
        camera->set_fieldOfView(40);
        camera->set_backgroundColor(Color(0, 0, 0, 0));
        camera->set_targetTexture(target_.get());
        return camera;
    }

    // Adds an object to the scene without rendering it. The material is new for each call, so
    // changing it through the returned renderer affects no other mesh.
    MeshRenderer* Draw(const Mesh& mesh, Color color, Vector3 at = Vector3::zero) {
        auto* object = GameObject::Create("Mesh");
        object->transform()->set_position(at);
        object->AddComponent<MeshFilter>()->sharedMesh = mesh;
        auto* renderer = object->AddComponent<MeshRenderer>();
        auto material = std::make_shared<Material>();
        material->set_color(color);
        renderer->set_sharedMaterials({material});
        return renderer;
    }

    Color32 Pixel(int x, int y) const { return target_->GetPixel32(x, y); }
    // A colour facing the camera in the flat ambient light (0.3) plus `light`, within 1 of what is
    // drawn (interpolation may round a channel the other way).
    static Color32 Lit(Color color, float light = 0.0f) {
        // White with light 0.5 gives 0.8 in each colour channel, or 204 of 255. The alpha is 1
        // whatever the light, as drawn geometry is opaque.
        const float l = 0.3f + light;
        return Color32(Color(color.r * l, color.g * l, color.b * l, 1));
    }
    static ::testing::AssertionResult Near(Color32 actual, Color32 expected) {
        for (int c = 0; c < 4; ++c) {
            if (std::abs(actual[c] - expected[c]) > 1)
                return ::testing::AssertionFailure() << actual << " is not " << expected;
        }
        return ::testing::AssertionSuccess();
    }
    // With even sizes this is the pixel just above and to the right of the exact middle, (8, 8) in
    // a 16 x 16 target.
    Color32 Centre() const { return Pixel(target_->width() / 2, target_->height() / 2); }

    // Owns the latest target and keeps it alive while the camera points at it.
    std::shared_ptr<RenderTexture> target_;
};

TEST_F(RasterTest, AUnitCubeUnderAKeyLightAndProbesMatchesItsGolden) {
    Camera* camera = MakeCamera(64, 64);
    auto* light = GameObject::Create("Sun")->AddComponent<Light>();
    light->set_type(LightType::Directional);
    light->transform()->set_rotation(Quaternion::Euler(45, 30, 0));
    MeshRenderer* cube = Draw(Cube(), Color(0.9f, 0.6f, 0.3f, 1));
    cube->transform()->set_rotation(Quaternion::Euler(-25, 35, 0));
    // A checker of 2 x 2 squares on every face, and probes brighter from above.
    auto checker = std::make_shared<Texture2D>(4, 4, TextureFormat::RGBA32, false);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            checker->SetPixel(x, y, (x / 2 + y / 2) % 2 == 0 ? Color::white : Color::gray);
    cube->sharedMaterial()->SetTexture("_MainTex", checker.get());
    SphericalHarmonicsL2 probe;
    // Coefficient 0 is constant and 1 follows the normal's y, so a face looking straight up gets
    // 0.3 + 0.1 and one looking straight down 0.3 - 0.1.
    for (int c = 0; c < 3; ++c) probe(c, 0) = 0.3f, probe(c, 1) = 0.1f;
    MaterialPropertyBlock block;
    block.CopySHCoefficientArraysFrom(std::vector{probe});
    cube->SetPropertyBlock(block);
    // Makes the renderer take its probe from the property block instead of the baked probes.
    cube->set_lightProbeUsage(LightProbeUsage::CustomProvided);

    camera->Render();
    Texture2D picture(64, 64);
    // ReadPixels copies from the active target, which is static state and is therefore cleared
    // again after the read.
    RenderTexture::set_active(target_.get());
    picture.ReadPixels(Rect(0, 0, 64, 64), 0, 0);
    RenderTexture::set_active(nullptr);
    EXPECT_TRUE(MatchesGolden(picture, std::string(FOX_TEST_FIXTURES) + "/render/unit_cube_64.png"));
    // Background transparent, geometry opaque; the same pixels again.
    EXPECT_EQ(Pixel(0, 0), Color32(0, 0, 0, 0));
    EXPECT_EQ(Centre().a, 255);
    // A copy, since the second render draws into the same target. It must clear the old colour and
    // depth to arrive at equal pixels.
    const std::vector<Color32> first = target_->pixels();
    camera->Render();
    EXPECT_EQ(target_->pixels(), first);
}

TEST_F(RasterTest, TheNearerSurfaceWinsWhateverTheOrderAndBackFacesAreCulled) {
    Camera* camera = MakeCamera(16, 16);
    // The camera stands at z = -3, so this quad is 2 away and the red one 4.
    MeshRenderer* near = Draw(FacingQuad(2), Color::green, {0, 0, -1});
    Draw(FacingQuad(2), Color::red, {0, 0, 1});  // drawn after the near one
    camera->Render();
    EXPECT_TRUE(Near(Centre(), Lit(Color::green)));
    // Without depth bits the last drawn wins.
    Camera* flat = MakeCamera(16, 16, 0);
    flat->Render();
    EXPECT_TRUE(Near(Centre(), Lit(Color::red)));
    // Turned away from the camera, the near quad is not drawn.
    near->transform()->set_rotation(Quaternion::Euler(0, 180, 0));
    // The second MakeCamera replaced target_, so the first camera is moved to the texture that
    // Centre now reads.
    camera->set_targetTexture(target_.get());
    camera->Render();
    EXPECT_TRUE(Near(Centre(), Lit(Color::red)));
}

TEST_F(RasterTest, OnlyEnabledMeshRenderersOfActiveObjectsInTheCullingMaskAreDrawn) {
    Camera* camera = MakeCamera(8, 8);
    MeshRenderer* quad = Draw(FacingQuad(3), Color::white);
    // The background has alpha 0 and geometry 255, so the alpha tells whether the quad was drawn.
    // Each call renders once, which counts towards the total checked at the end.
    auto drawn = [&] {
        camera->Render();
        return Centre().a == 255;
    };
    EXPECT_TRUE(drawn());
    quad->set_enabled(false);
    EXPECT_FALSE(drawn());
    quad->set_enabled(true);
    quad->gameObject()->SetActive(false);
    EXPECT_FALSE(drawn());
    quad->gameObject()->SetActive(true);
    quad->gameObject()->set_layer(5);
    // All layers except 5, the one the quad was just put on.
    camera->set_cullingMask(~(1 << 5));
    EXPECT_FALSE(drawn());
    camera->set_cullingMask(1 << 5);
    EXPECT_TRUE(drawn());
    // A bounds-only renderer draws nothing; a mesh renderer without a filter neither.
    Object::DestroyImmediate(quad->gameObject());
    GameObject::Create("Box")->AddComponent<Renderer>();
    // It is given a material, so the missing mesh is what keeps it from drawing.
    GameObject::Create("NoMesh")->AddComponent<MeshRenderer>()->set_sharedMaterials(
        {std::make_shared<Material>()});
    camera->set_cullingMask(-1);
    EXPECT_FALSE(drawn());
    // No target: only the count moves.
    camera->set_targetTexture(nullptr);
    camera->Render();
    // Six calls of drawn() and the render without a target.
    EXPECT_EQ(camera->renderCount(), 7);
}

TEST_F(RasterTest, TheKeyLightLightsOnlyWhilePixelLightsAreAllowed) {
    Camera* camera = MakeCamera(8, 8);
    Draw(FacingQuad(3), Color::white);
    auto* light = GameObject::Create("Sun")->AddComponent<Light>();
    light->transform()->set_rotation(Quaternion::identity);  // shines along +z, onto the quad's face
    camera->Render();
    EXPECT_TRUE(Near(Centre(), Lit(Color::white))) << "a point light is no key light";
    light->set_type(LightType::Directional);
    // Half grey shining straight onto the quad adds 0.5 to the ambient 0.3.
    light->set_color(Color(0.5f, 0.5f, 0.5f, 1));
    camera->Render();
    EXPECT_TRUE(Near(Centre(), Lit(Color::white, 0.5f)));
    light->transform()->set_rotation(Quaternion::Euler(0, 180, 0));  // from behind the quad
    camera->Render();
    EXPECT_TRUE(Near(Centre(), Lit(Color::white)));
    light->transform()->set_rotation(Quaternion::identity);
    // The count is static and applies when the camera renders, so it is raised again right after
    // the render.
    QualitySettings::set_pixelLightCount(0);
    camera->Render();
    QualitySettings::set_pixelLightCount(4);
    EXPECT_TRUE(Near(Centre(), Lit(Color::white)));
}

TEST_F(RasterTest, TrianglesCrossingTheNearPlaneAreCutThere) {
    Camera* camera = MakeCamera(32, 32);
    // A floor from behind the camera to far ahead: the part in front shows in the lower half.
    Mesh floor;
    // Cross(+z, +x) is +y, so the floor faces up towards the camera, which is 1 above it. It
    // reaches from z = -500 to 500 with the camera at -3, so both triangles have corners behind
    // the near plane.
    AddQuad(floor, Vector3(0, -1, 0), Vector3(0, 0, 500), Vector3(1000, 0, 0));
    Draw(floor, Color::white);
    camera->Render();
    int lower = 0, upper = 0;
    // Row 0 is the bottom of the picture. The highest floor row, 15, looks down by 0.5 / 16 *
    // tan(20°), about 0.0114 per unit, and meets the floor some 88 units ahead, so all 16 lower
    // rows are covered.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) (y < 16 ? lower : upper) += Pixel(x, y).a == 255 ? 1 : 0;
    EXPECT_EQ(upper, 0);
    EXPECT_EQ(lower, 16 * 32);
}

TEST_F(RasterTest, SubMeshesTakeTheirOwnMaterialAndOneWithoutIsNotDrawn) {
    Camera* camera = MakeCamera(16, 16);
    Mesh mesh;
    AddQuad(mesh, Vector3(-0.5f, 0, 0), Vector3(0, 0.5f, 0), Vector3(0.5f, 0, 0));
    AddQuad(mesh, Vector3(0.5f, 0, 0), Vector3(0, 0.5f, 0), Vector3(0.5f, 0, 0));
    // A quad has six indices. Both halves are copied out before SetTriangles changes the list they
    // come from.
    std::vector<std::int32_t> left(mesh.triangles.begin(), mesh.triangles.begin() + 6),
        right(mesh.triangles.begin() + 6, mesh.triangles.end());
    mesh.SetTriangles(left, 0);
    mesh.SetTriangles(right, 1);
    ASSERT_EQ(mesh.subMeshCount(), 2);
    EXPECT_EQ(mesh.GetTriangles(1).size(), 6u);
    MeshRenderer* renderer = Draw(mesh, Color::red);
    auto blue = std::make_shared<Material>();
    blue->set_color(Color::blue);
    // Materials are matched to sub-meshes by position: the red one for 0, the blue one for 1.
    renderer->set_sharedMaterials({renderer->sharedMaterial(), blue});
    camera->Render();
    // The camera looks along +z: -x is on the left.
    EXPECT_TRUE(Near(Pixel(5, 8), Lit(Color::red)));
    EXPECT_TRUE(Near(Pixel(10, 8), Lit(Color::blue)));
    // Sub-mesh 1 now has no material, so its pixels keep the transparent background.
    renderer->set_sharedMaterials({renderer->sharedMaterial()});
    camera->Render();
    EXPECT_EQ(Pixel(10, 8).a, 0);
}

TEST_F(RasterTest, SkinnedVerticesFollowTheirWeightedBones) {
    auto* root = GameObject::Create("Root");
    auto* a = GameObject::Create("A", root->transform())->transform();
    auto* b = GameObject::Create("B", root->transform())->transform();
    b->set_localPosition({0, 1, 0});
    auto* skinned = GameObject::Create("Skin", root->transform())->AddComponent<SkinnedMeshRenderer>();
    Mesh& mesh = skinned->sharedMesh;
    mesh.vertices = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}};
    // The middle vertex gives bones 0 and 1 a weight of 0.25 each, which normalises to one half
    // each.
    mesh.boneWeights = {BoneWeight::Single(0), {0.25f, 0.25f, 0, 0, 0, 1, 0, 0}, BoneWeight::Single(1)};
    // Must be taken while the bones are in their rest pose: each matrix then cancels its bone's
    // transform, and the first skinning returns the vertices unchanged.
    mesh.bindposes = {a->worldToLocalMatrix(), b->worldToLocalMatrix()};
    skinned->set_bones({a, b});
    std::vector<Vector3> world;
    skinned->SkinToWorld(world);
    EXPECT_EQ(world, (std::vector<Vector3>{{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}));

    // Moving bone B by 2 along x takes its vertex all the way and the shared one half way (weights
    // that do not sum to 1 are normalised); the skinned bounds follow.
    b->set_localPosition({2, 1, 0});
    // The shared vertex moves by 0.5 * 2 = 1 along x, and the bounds run from (0, 0, 0) to (2, 2,
    // 0).
    skinned->SkinToWorld(world);
    EXPECT_EQ(world, (std::vector<Vector3>{{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}));
    EXPECT_EQ(skinned->bounds().center, Vector3(1, 1, 0));

    // A bone that is gone leaves its vertices with the renderer's own transform.
    skinned->transform()->set_position({0, 0, 5});
    Object::DestroyImmediate(b->gameObject());
    skinned->SkinToWorld(world);
    // Vertex 2 has lost its bone and takes the renderer's move of 5 along z. Vertex 0 still
    // follows bone A, so that move does not reach it.
    EXPECT_EQ(world[2], Vector3(0, 2, 5));
    EXPECT_EQ(world[0], Vector3(0, 0, 0));

    // Copies point at the copied bones.
    auto* copy = Object::Instantiate(root);
    auto* copied = copy->GetComponentInChildren<SkinnedMeshRenderer>();
    EXPECT_EQ(copied->bones()[0], copy->transform()->Find("A"));
}

TEST_F(RasterTest, TemporaryTargetsComeBackFromThePoolByDescription) {
    // Counts are compared with this value, so temporaries already in use do not matter.
    const int before = RenderTexture::temporariesInUse();
    const RenderTextureDescriptor wide(64, 32, RenderTextureFormat::Default, 16);
    RenderTexture* a = RenderTexture::GetTemporary(wide);
    EXPECT_EQ(a->descriptor(), wide);
    RenderTexture* b = RenderTexture::GetTemporary(wide);
    EXPECT_NE(a, b);
    EXPECT_EQ(RenderTexture::temporariesInUse(), before + 2);
    RenderTexture::ReleaseTemporary(a);
    // This takes a out of the pool again, so three targets are in use once shallow is added and
    // three are released below.
    EXPECT_EQ(RenderTexture::GetTemporary(wide), a);
    // The same size but no depth bits is a different description, so a pooled wide target would
    // not do.
    RenderTexture* shallow = RenderTexture::GetTemporary(64, 32);
    EXPECT_NE(shallow, a);
    EXPECT_EQ(shallow->depth(), 0);
    for (RenderTexture* t : {a, b, shallow}) RenderTexture::ReleaseTemporary(t);
    EXPECT_EQ(RenderTexture::temporariesInUse(), before);
    // It is already back in the pool, so a second release is reported as an error.
    RenderTexture::ReleaseTemporary(a);
    EXPECT_TRUE(log().Contains(LogType::Error, "not gotten as a temp buffer"));

    // At most kMaxPooledTemporaries released ones are kept: the longest unused goes first.
    std::vector<RenderTexture*> many;
    for (int i = 0; i < RenderTexture::kMaxPooledTemporaries + 2; ++i)
        many.push_back(RenderTexture::GetTemporary(8, 8));
    // A weak reference that turns false when the texture is destroyed. many[0] is released first
    // of a group two larger than the pool keeps, so it must be gone at the end.
    Ref<RenderTexture> oldest(many[0]);
    for (RenderTexture* t : many) RenderTexture::ReleaseTemporary(t);
    EXPECT_FALSE(oldest);
}

TEST_F(RasterTest, KeywordsAndQualityAreStateOfTheClient) {
    EXPECT_FALSE(Shader::IsKeywordEnabled("ICON_RENDER"));
    Shader::EnableKeyword("ICON_RENDER");
    // Enabled twice and disabled once below: a keyword is on or off, not counted.
    Shader::EnableKeyword("ICON_RENDER");
    EXPECT_TRUE(Shader::IsKeywordEnabled("ICON_RENDER"));
    Shader::DisableKeyword("ICON_RENDER");
    EXPECT_FALSE(Shader::IsKeywordEnabled("ICON_RENDER"));
    Shader::DisableKeyword("NEVER_ON");
    const int lights = QualitySettings::pixelLightCount();
    // A negative count is clamped to 0.
    QualitySettings::set_pixelLightCount(-3);
    EXPECT_EQ(QualitySettings::pixelLightCount(), 0);
    QualitySettings::set_pixelLightCount(lights);
}

TEST_F(RasterTest, AShrinkingCopyAveragesTheTexelsItCovers) {
    RenderTexture src(4, 2), half(2, 1), odd(3, 1);
    for (int x = 0; x < 4; ++x) {
        src.SetPixel32(x, 0, Color32(static_cast<std::uint8_t>(x * 60), 0, 0, 255));
        src.SetPixel32(x, 1, Color32(static_cast<std::uint8_t>(x * 60), 100, 0, x < 2 ? 0 : 255));
    }
    Graphics::Blit(&src, &half);
    // Red is (0 + 60) / 2 and green (0 + 100) / 2. Alpha is 2 * 255 / 4 = 127.5, rounded up to
    // 128. Colours are not weighted by alpha: the transparent texels count in full towards green.
    EXPECT_EQ(half.GetPixel32(0, 0), Color32(30, 50, 0, 128));   // texels 0 and 1 of both rows
    EXPECT_EQ(half.GetPixel32(1, 0), Color32(150, 50, 0, 255));  // texels 2 and 3
    Graphics::Blit(&src, &odd);                                  // 4 to 3: columns [0, 1), [1, 2), [2, 4)
    EXPECT_EQ(odd.GetPixel32(0, 0).r, 0);
    EXPECT_EQ(odd.GetPixel32(1, 0).r, 60);
    // The last box is two columns wide: (120 + 180) / 2.
    EXPECT_EQ(odd.GetPixel32(2, 0).r, 150);
}

TEST_F(RasterTest, ACopyAveragesAlongAShrinkingAxisAndRepeatsAlongAGrowingOne) {
    // 9 x 4 to 2 x 8: columns [0, 4) and [4, 9), each source row twice. Red counts the column, green
    // the row.
    RenderTexture src(9, 4), dst(2, 8);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x)
            src.SetPixel32(
                x, y, Color32(static_cast<std::uint8_t>(x * 30), static_cast<std::uint8_t>(y * 80), 7, 255));
    Graphics::Blit(&src, &dst);
    for (int y = 0; y < 8; ++y) {
        // Columns 0 to 3 average (0 + 30 + 60 + 90) / 4 = 45, and columns 4 to 8 average 180. The
        // integer y / 2 maps rows 0 and 1 to source row 0, and rows 6 and 7 to source row 3.
        EXPECT_EQ(dst.GetPixel32(0, y), Color32(45, static_cast<std::uint8_t>(y / 2 * 80), 7, 255)) << y;
        EXPECT_EQ(dst.GetPixel32(1, y), Color32(180, static_cast<std::uint8_t>(y / 2 * 80), 7, 255)) << y;
    }
    // Tall boxes: past 257 rows the column sums leave 16 bits; (300 * 255 + 300 * 254) / 600 rounds up.
    RenderTexture tall(1, 600), one(1, 1);
    // The column sums to 152700, beyond the 65535 that 16 bits hold, and the average of 254.5 must
    // become 255.
    for (int y = 0; y < 600; ++y) tall.SetPixel32(0, y, Color32(y < 300 ? 255 : 254, 0, 0, 255));
    Graphics::Blit(&tall, &one);
    EXPECT_EQ(one.GetPixel32(0, 0), Color32(255, 0, 0, 255));
}

TEST_F(RasterTest, LoadImageTakesAPngsPixelsAndSizeOrKeepsTheImage) {
    Texture2D source(3, 2, TextureFormat::RGBA32, false);
    source.SetPixel32(0, 0, Color32(1, 2, 3, 4));
    // Opposite corners are set, so swapped rows or columns would show after loading.
    source.SetPixel32(2, 1, Color32(200, 100, 50, 255));
    // Starts with another size and format, both of which the loaded image must replace.
    Texture2D loaded(1, 1, TextureFormat::RGB24);
    ASSERT_TRUE(loaded.LoadImage(source.EncodeToPNG()));
    EXPECT_EQ(loaded.width(), 3);
    EXPECT_EQ(loaded.height(), 2);
    EXPECT_EQ(loaded.format(), TextureFormat::RGBA32);
    EXPECT_EQ(loaded.GetPixel32(0, 0), Color32(1, 2, 3, 4));
    EXPECT_EQ(loaded.GetPixel32(2, 1), Color32(200, 100, 50, 255));
    const std::vector<std::uint8_t> junk{1, 2, 3};
    EXPECT_FALSE(loaded.LoadImage(junk));
    EXPECT_EQ(loaded.width(), 3);
}

TEST_F(RasterTest, ProbesAreTheShadersPolynomialOfTheNormal) {
    SphericalHarmonicsL2 probe;
    // The first index is the colour channel, 0 to 2, and the second the coefficient, 0 to 8;
    // anything beyond throws.
    probe(0, 0) = 0.5f;   // red: constant
    probe(1, 1) = 1.0f;   // green: y
    probe(2, 6) = 0.25f;  // blue: 3z² - 1
    // Blue is 0.25 * (0 - 1) = -0.25 here and is clamped to 0; along z it is 0.25 * (3 - 1) = 0.5.
    EXPECT_EQ(probe.Evaluate(Vector3::up), Color(0.5f, 1, 0, 1));
    EXPECT_EQ(probe.Evaluate(Vector3::down), Color(0.5f, 0, 0, 1));  // below zero is no light
    EXPECT_EQ(probe.Evaluate(Vector3::forward), Color(0.5f, 0, 0.5f, 1));
    EXPECT_THROW(probe(3, 0), std::out_of_range);
    EXPECT_THROW(probe(0, 9) = 1, std::out_of_range);
}

}  // namespace
}  // namespace fox::engine::testing
