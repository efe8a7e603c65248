/*
 * Exercises the render classes through their public calls: camera frustum, renderer bounds,
 * materials, main camera choice, textures, PNG coding, shader lookup and blits. Each test builds
 * its own objects, so none relies on another having run. Pictures are checked by reading single
 * pixels back, with y counted from the bottom row. Shader passes are plain functions registered
 * with Graphics under a shader name, and the tests that register them also remove them.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/EngineTestSupport.h"

namespace fox::engine::testing {
namespace {

class RenderTest : public EngineTest {};

TEST_F(RenderTest, FrustumPlanesPointInwardInTheEngineOrder) {
    Camera* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    // With aspect 1 and a 90 degree view the side planes stand at 45 degrees. Their normals have
    // components of about 0.707, which clears the 0.5 limits below, and the view's half width at
    // depth z is z itself.
    cam->set_aspect(1.0f);
    cam->set_fieldOfView(90.0f);
    std::array<Plane, 6> planes;
    // The array order is fixed: left, right, bottom, top, near, far. Callers index into it, so a
    // reordering breaks them even if culling still works.
    GeometryUtility::CalculateFrustumPlanes(*cam, planes);
    // Looking down +Z from the origin: a point straight ahead is inside every plane.
    for (const Plane& p : planes) EXPECT_GT(p.GetDistanceToPoint(Vector3(0, 0, 10)), 0.0f);
    EXPECT_GT(planes[0].normal.x, 0.5f);   // left plane faces right
    EXPECT_LT(planes[1].normal.x, -0.5f);  // right plane faces left
    EXPECT_GT(planes[2].normal.y, 0.5f);   // bottom faces up
    EXPECT_LT(planes[3].normal.y, -0.5f);  // top faces down
    EXPECT_NEAR(planes[4].normal.z, 1.0f, 1e-5f);
    // A plane's distance is the signed distance of the origin from it. The near plane at z = 0.3
    // faces +Z, so the origin lies 0.3 behind it; the far plane at 1000 faces back and has the
    // origin 1000 in front.
    EXPECT_NEAR(planes[4].distance, -0.3f, 1e-4f);
    EXPECT_NEAR(planes[5].normal.z, -1.0f, 1e-5f);
    EXPECT_NEAR(planes[5].distance, 1000.0f, 0.5f);  // float rounding of the far row
}

TEST_F(RenderTest, BoxesAgainstTheFrustum) {
    Camera* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->set_aspect(1.0f);
    cam->set_fieldOfView(90.0f);
    std::array<Plane, 6> planes;
    GeometryUtility::CalculateFrustumPlanes(*cam, planes);
    // The size is the box's edge length. The box at x = 10.4 starts at 9.9, inside the half width
    // of 10 at depth 10, while the one at x = 20 starts at 19.5. The box of 0.2 at the origin ends
    // at z = 0.1, short of the near plane at 0.3, and the last one starts at 1000.5.
    struct Case {
        Vector3 center;
        float size;
        bool visible;
    } cases[] = {
        {{0, 0, 10}, 1, true},      // ahead
        {{0, 0, -10}, 1, false},    // behind
        {{20, 0, 10}, 1, false},    // far to the right of a 90 degree view
        {{10.4f, 0, 10}, 1, true},  // crosses the right plane
        {{0, 0, 0}, 0.2f, false},   // before the near plane
        {{0, 0, 1001}, 1, false},   // past the far plane
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, Bounds(c.center, Vector3::one * c.size)), c.visible)
            << c.center.ToString();
    }
    // Turning the camera round brings the box behind into view.
    cam->transform()->set_rotation(Quaternion::Euler(0, 180, 0));
    // The planes are a snapshot of the camera at the time of the call, so they must be calculated
    // again after it turns.
    GeometryUtility::CalculateFrustumPlanes(*cam, planes);
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds(Vector3(0, 0, -10), Vector3::one)));
}

TEST_F(RenderTest, RendererBoundsFollowTheTransform) {
    GameObject* go = GameObject::Create("Box");
    Renderer* r = go->AddComponent<Renderer>();
    go->transform()->set_position(Vector3(1, 2, 3));
    go->transform()->set_localScale(Vector3(2, 4, 6));
    // With no geometry given the renderer's box has edges of 1, so its size equals the scale.
    Bounds b = r->bounds();
    EXPECT_EQ(b.center, Vector3(1, 2, 3));
    EXPECT_EQ(b.size(), Vector3(2, 4, 6));
    // Bounds stay aligned with the world axes. After a quarter turn about y, the box's length of 6
    // along z lies along x.
    go->transform()->set_rotation(Quaternion::Euler(0, 90, 0));  // x and z swap
    EXPECT_EQ(r->bounds().size(), Vector3(6, 4, 2));
}

TEST_F(RenderTest, MaterialsAreSharedUntilARendererAsksForItsOwn) {
    auto shared = std::make_shared<Material>();
    shared->set_color(Color::red);
    Renderer* a = GameObject::Create("A")->AddComponent<Renderer>();
    Renderer* b = GameObject::Create("B")->AddComponent<Renderer>();
    a->set_sharedMaterials({shared});
    b->set_sharedMaterials({shared});
    // The first call to material() copies the shared material and gives the copy to this renderer.
    // The copy starts with the values of the shared one, here its red color.
    std::shared_ptr<Material> own = a->material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->color(), Color::red);
    // This write goes to the copy alone: neither the shared material nor renderer B, which still
    // uses it, sees the new property.
    own->SetColor("_Tint", Color::blue);
    EXPECT_EQ(a->material(), own);  // copied once
    EXPECT_FALSE(shared->HasProperty("_Tint"));
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_EQ(Shader::PropertyToID("_Tint"), Shader::PropertyToID("_Tint"));
    EXPECT_NE(Shader::PropertyToID("_Tint"), Shader::PropertyToID("_Color"));
    // A property set by name can be read by its ID, since both lead to the same value.
    EXPECT_EQ(own->GetColor(Shader::PropertyToID("_Tint")), Color::blue);
    // A color that was never set reads as transparent black and is no error.
    EXPECT_EQ(own->GetColor("_Missing"), Color(0, 0, 0, 0));
}

TEST_F(RenderTest, TheMainCameraIsTheFirstEnabledTaggedOneThatStillLives) {
    GameObject* plain = GameObject::Create("Plain");
    // This camera is enabled first but has no tag, so it must not be chosen.
    plain->AddComponent<Camera>();
    GameObject* first = GameObject::Create("First");
    first->set_tag(Camera::kMainCameraTag);
    Camera* a = first->AddComponent<Camera>();
    GameObject* second = GameObject::Create("Second");
    second->set_tag(Camera::kMainCameraTag);
    Camera* b = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), a);
    // Deactivating the object takes its camera out of the choice. Activating it again puts the
    // camera at the end of the order, not back in its old place.
    first->SetActive(false);
    EXPECT_EQ(Camera::main(), b);
    first->SetActive(true);
    EXPECT_EQ(Camera::main(), b);  // enabled again after the other
    // Destruction takes effect within the call, so the next lookup already skips the dead camera.
    Object::DestroyImmediate(second);
    EXPECT_EQ(Camera::main(), a);
    // The tag is judged as it is now, not as it was when the camera was enabled.
    first->set_tag("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderTest, CameraRendersIntoItsTargetAndTexturesReadItBack) {
    GameObject* go = GameObject::Create("Main");
    go->set_tag(Camera::kMainCameraTag);
    Camera* cam = go->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    // Disabling the component is enough; the object itself stays active.
    cam->set_enabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    cam->set_enabled(true);

    RenderTexture target(4, 2, 24);
    cam->set_targetTexture(&target);
    EXPECT_EQ(cam->pixelWidth(), 4);
    // No aspect was set, so it comes from the target: 4 / 2 = 2.
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    // The scene has nothing to draw, so the target ends up filled with this color. Alpha 0.5
    // becomes 127.5 of 255 and is stored as 128.
    cam->set_backgroundColor(Color(1, 0, 0, 0.5f));
    cam->Render();
    EXPECT_EQ(cam->renderCount(), 1);

    // ReadPixels takes its pixels from the active render texture, so the target must be active
    // before the call.
    RenderTexture::set_active(&target);
    Texture2D tex(4, 2, TextureFormat::ARGB32, false);
    tex.ReadPixels(Rect(0, 0, 4, 2), 0, 0, false);
    RenderTexture::set_active(nullptr);
    EXPECT_EQ(tex.GetPixel32(3, 1), Color32(255, 0, 0, 128));
    // ARGB32 keeps alpha first in memory.
    EXPECT_EQ(tex.GetRawTextureData()[0], 128);
    EXPECT_EQ(tex.GetRawTextureData()[1], 255);

    tex.ReadPixels(Rect(0, 0, 4, 2), 0, 0);  // nothing active: logged, nothing copied
    EXPECT_TRUE(log().Contains(LogType::Error, "ReadPixels"));
}

TEST_F(RenderTest, PngRoundTripKeepsPixelsAndRowOrder) {
    Texture2D tex(3, 2, TextureFormat::RGBA32, false);
    tex.SetPixel32(0, 0, Color32(10, 20, 30, 255));  // bottom left
    tex.SetPixel32(2, 1, Color32(200, 100, 50, 7));  // top right
    std::vector<std::uint8_t> png = tex.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    // The decoded image has four bytes per pixel and runs from the top row down, while the texture
    // counts rows from the bottom. Texture pixel (2, 1) is therefore at byte 2 * 4 = 8, and pixel
    // (0, 0) at byte (1 * 3 + 0) * 4 = 12.
    auto image = ImageConversion::DecodePNG(png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    // The file's first row is the texture's top row.
    const std::uint8_t* topRight = &image->pixels[2 * 4];
    EXPECT_EQ(topRight[0], 200);
    EXPECT_EQ(topRight[3], 7);
    const std::uint8_t* bottomLeft = &image->pixels[(1 * 3 + 0) * 4];
    EXPECT_EQ(bottomLeft[0], 10);
    EXPECT_EQ(bottomLeft[2], 30);
}

TEST_F(RenderTest, DecodeRefusesDataThatIsNoPng) {
    std::string error;
    // Nine bytes are longer than the 8-byte PNG signature, so it is the content that is refused
    // and not the length.
    std::vector<std::uint8_t> junk = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_FALSE(ImageConversion::DecodePNG(junk, &error));
    EXPECT_EQ(error, "not a PNG");
    std::vector<std::uint8_t> png = Texture2D(2, 2).EncodeToPNG();
    // Half the file still holds a whole signature, so the refusal must come from the later parts.
    png.resize(png.size() / 2);  // cut off
    EXPECT_FALSE(ImageConversion::DecodePNG(png, &error));
    // A 2 by 2 image with 4 channels needs 16 bytes; given 3, the encoder returns an empty result.
    EXPECT_TRUE(ImageConversion::EncodePNG(2, 2, 4, std::vector<std::uint8_t>(3)).empty());
}

TEST_F(RenderTest, ShadersAreFoundByNameFromTheContent) {
    Shader* shader = Shader::Find("Test/Tint");
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->shaderName(), "Test/Tint");
    EXPECT_EQ(shader->propertyNames(), (std::vector<std::string>{"_MainTex", "_Tint"}));
    // A second lookup returns the same object, so shaders can be compared by pointer.
    EXPECT_EQ(Shader::Find("Test/Tint"), shader);
    EXPECT_EQ(Material(*shader).shaderName(), "Test/Tint");
    // An unknown name, an empty one and one that climbs out with ".." all give null.
    for (const char* missing : {"Test/None", "", "../Shaders/Test/Tint"})
        EXPECT_EQ(Shader::Find(missing), nullptr);
}

TEST_F(RenderTest, MaterialPropertiesOfEveryKindAreCopiedAndTexturesHeldWeakly) {
    Material m("Test/Tint");
    auto tex = std::make_shared<RenderTexture>(2, 2);
    m.SetFloat("_Amount", 0.5f);
    m.SetTexture("_MainTex", tex.get());
    m.SetColor("_Tint", Color(1, 0, 0, 1));
    m.SetInt("_Taps", 3);
    m.SetVector("_Params", Vector4(1, 2, 3, 4));
    m.SetFloatArray("_Weights", {0.5f, 0.25f});
    // The copy is made after all the values are set, and every kind of value must arrive in it.
    Material copy(m);
    EXPECT_EQ(copy.GetInt("_Taps"), 3);
    EXPECT_EQ(copy.GetVector("_Params"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(copy.GetFloatArray("_Weights"), (std::vector<float>{0.5f, 0.25f}));
    EXPECT_TRUE(copy.GetFloatArray("_Other").empty());
    EXPECT_TRUE(copy.HasProperty("_Weights"));
    EXPECT_FLOAT_EQ(copy.GetFloat("_Amount"), 0.5f);
    EXPECT_EQ(copy.GetTexture("_MainTex"), tex.get());
    EXPECT_TRUE(copy.HasProperty("_Amount"));
    EXPECT_FALSE(copy.HasProperty("_Other"));
    EXPECT_FLOAT_EQ(copy.GetFloat("_Other"), 0.0f);
    // This drops the only owner. The materials do not keep the texture alive, and they return null
    // for it instead of a dangling pointer.
    tex.reset();
    EXPECT_EQ(copy.GetTexture("_MainTex"), nullptr);
}

TEST_F(RenderTest, BlitRunsTheShadersPassOrCopiesTheSourceScaled) {
    RenderTexture src(2, 1), dst(4, 2);
    src.SetPixel32(0, 0, Color32(255, 0, 0, 255));
    src.SetPixel32(1, 0, Color32(0, 0, 255, 255));
    // Scaling 2x1 up to 4x2 makes each source pixel cover a 2x2 block: columns 0 and 1 are red, 2
    // and 3 blue.
    Graphics::Blit(&src, &dst);
    EXPECT_EQ(dst.GetPixel32(1, 1), Color32(255, 0, 0, 255));
    EXPECT_EQ(dst.GetPixel32(2, 0), Color32(0, 0, 255, 255));

    // The pass sees the source as "_MainTex" and the material's own properties.
    Graphics::SetShaderPass("Test/Tint", [](const Material& m, Vector2 uv) {
        Color c = Graphics::Sample(m.GetTexture("_MainTex"), uv);
        return Color(c.r * m.GetFloat("_Amount"), c.g, c.b, c.a);
    });
    Material m("Test/Tint");
    // An amount of 0 removes the red channel. The red half turns black with its alpha kept, and
    // the blue half stays as it was.
    m.SetFloat("_Amount", 0.0f);
    Graphics::Blit(&src, &dst, &m);
    EXPECT_EQ(dst.GetPixel32(0, 0), Color32(0, 0, 0, 255));
    EXPECT_EQ(dst.GetPixel32(3, 1), Color32(0, 0, 255, 255));
    // The blit leaves its source set as "_MainTex" on the material passed in.
    EXPECT_EQ(m.GetTexture("_MainTex"), &src);
    // A null function removes the pass, so the next blit with this material is a plain copy.
    Graphics::SetShaderPass("Test/Tint", nullptr);
    EXPECT_FALSE(Graphics::HasShaderPass("Test/Tint"));

    // Onto itself it reads the picture as it was; no source leaves transparent black.
    Graphics::Blit(&dst, &dst, &m);
    EXPECT_EQ(dst.GetPixel32(3, 1), Color32(0, 0, 255, 255));
    Graphics::Blit(nullptr, &dst);
    EXPECT_EQ(dst.GetPixel32(3, 1), Color32(0, 0, 0, 0));
    // A null destination has no result to check; the call only has to return.
    Graphics::Blit(&src, nullptr, &m);
}

TEST_F(RenderTest, BlitsByPassIndexRunThatIndexsImagePass) {
    // Each pass fills the destination with its own number in red.
    const auto numbered = [](int pass) {
        // An image pass is called once with the whole source and destination, unlike a shader
        // pass, which is called for a uv and returns one color. Dividing by 255 makes the red byte
        // read back as the pass number.
        return [pass](const Material&, const RenderTexture* source, RenderTexture& dest) {
            ASSERT_NE(source, nullptr);
            dest.Clear(Color(static_cast<float>(pass) / 255.0f, 0, 0, 1));
        };
    };
    // Index 1 stays unregistered, which gives the table below a gap to ask for.
    Graphics::SetImagePass("Test/Passes", 0, numbered(10));
    Graphics::SetImagePass("Test/Passes", 2, numbered(12));
    // The green per-pixel pass is registered at the same time, so the cases also show that image
    // pass 0 goes before it.
    Graphics::SetShaderPass("Test/Passes", [](const Material&, Vector2) { return Color(0, 1, 0, 1); });
    RenderTexture src(2, 2), dst(2, 2);
    // A blue source tells a plain copy apart from the red and green passes.
    src.Clear(Color(0, 0, 1, 1));
    Material m("Test/Passes");
    struct Case {
        int pass;
        Color32 expected;
    } cases[] = {
        {-1, Color32(10, 0, 0, 255)},  // every pass: pass 0's
        {0, Color32(10, 0, 0, 255)},
        {2, Color32(12, 0, 0, 255)},
        {1, Color32(0, 0, 255, 255)},  // an index with no pass copies
    };
    for (const Case& c : cases) {
        Graphics::Blit(&src, &dst, &m, c.pass);
        EXPECT_EQ(dst.GetPixel32(1, 1), c.expected) << "pass " << c.pass;
    }
    // Passes are removed one index at a time; index 2 stays registered.
    Graphics::SetImagePass("Test/Passes", 0, nullptr);
    EXPECT_FALSE(Graphics::HasImagePass("Test/Passes", 0));
    EXPECT_TRUE(Graphics::HasImagePass("Test/Passes", 2));
    Graphics::Blit(&src, &dst, &m, 0);  // without an image pass, pass 0 is the per-pixel one
    EXPECT_EQ(dst.GetPixel32(0, 0), Color32(0, 255, 0, 255));
    Graphics::SetImagePass("Test/Passes", 2, nullptr);
    Graphics::SetShaderPass("Test/Passes", nullptr);
}

}  // namespace
}  // namespace fox::engine::testing
