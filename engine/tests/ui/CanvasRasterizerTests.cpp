/*
 * Draws small canvases into a 100 x 100 target in memory and reads single pixels back. The canvas
 * has the same size as the target, so one canvas unit is one pixel, and the canvas centre falls on
 * pixel (50, 50) with y growing upwards. A test places graphics by their offset from that centre,
 * calls RasterizeCanvas and then samples points a few pixels inside or outside the expected edges.
 * The last test passes the result on to the PNG encoder, where the row order turns round.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRasterizer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace fox::engine::testing {
namespace {

// Sets up the canvas and a cleared target for each test. A graphic at offset (x, y) with size w by
// h covers the pixels from 50 + x - w/2 to 50 + x + w/2 across, and likewise up.
class CanvasRasterizerTest : public EngineTest {
protected:
    CanvasRasterizerTest() {
        auto* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>()->set_sizeDelta({100, 100});
        canvas = root->AddComponent<Canvas>();
        // The members' own initialisers have run before this body, so the target already exists.
        // Cleared to transparent, a pixel that reads all zeros later is one that nothing was drawn
        // on.
        target.Clear(Color(0, 0, 0, 0));
    }

    // A rectangle of the given size whose centre is (x, y) from the target's centre.
    template <class G>
    G* Graphic(GameObject& parent, float x, float y, float w, float h) {
        // Created under the parent at once, so the call order in a test is also the sibling order,
        // and with it the drawing order.
        auto* object = GameObject::Create("Graphic", parent.transform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->set_sizeDelta({w, h});
        rect->set_anchoredPosition({x, y});
        return object->AddComponent<G>();
    }
    GameObject& Root() { return *canvas->gameObject(); }
    Color32 At(int x, int y) const { return target.GetPixel32(x, y); }

    Canvas* canvas = nullptr;
    RenderTexture target{100, 100};
};

// Five images check the order, the tint and the ways of not being drawn, each in its own place
// except for the pair that overlaps.
TEST_F(CanvasRasterizerTest, ImagesDrawInHierarchyOrderInTheirTintTimesTheGroupsAlpha) {
    Graphic<Image>(Root(), 0, 0, 40, 40)->set_color(Color(1, 0, 0, 1));
    // Covers columns 50 to 70 of the red image's 30 to 70, which leaves red alone at column 35 and
    // blue on top at 50.
    auto* over = Graphic<Image>(Root(), 10, 0, 20, 20);
    over->set_color(Color(0, 0, 1, 1));
    auto* faded = Graphic<Image>(Root(), -35, -35, 10, 10);
    // The group sits on the image's own object, so a group must act on its own object's graphic
    // and not just on children. Half of 255 is 127.5, and the tolerance of 1 below accepts either
    // rounding.
    faded->gameObject()->AddComponent<CanvasGroup>()->set_alpha(0.5f);
    auto* hidden = Graphic<Image>(Root(), 35, 35, 10, 10);
    hidden->gameObject()->SetActive(false);
    auto* off = Graphic<Image>(Root(), -35, 35, 10, 10);
    off->set_enabled(false);
    RasterizeCanvas(*canvas, target);

    EXPECT_EQ(At(50, 50), Color32(0, 0, 255, 255));  // the later image on top
    EXPECT_EQ(At(35, 50), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(29, 50), Color32(0, 0, 0, 0));  // just outside the first image
    EXPECT_NEAR(At(15, 15).a, 128, 1);           // white at half the group's alpha
    EXPECT_EQ(At(85, 85), Color32(0, 0, 0, 0));  // inactive object
    EXPECT_EQ(At(15, 85), Color32(0, 0, 0, 0));  // disabled image
}

// The mask covers pixels 40 to 60 and its child 10 to 90, so the edge between 59 and 61 can only
// come from clipping. The bar hangs from the root, beside the mask, and must not be clipped by it.
TEST_F(CanvasRasterizerTest, AMaskClipsItsChildrenAndAHorizontalFillCutsTheImage) {
    auto* mask = GameObject::Create("Mask", Root().transform());
    auto* maskRect = mask->AddComponent<RectTransform>();
    maskRect->set_sizeDelta({20, 20});
    mask->AddComponent<RectMask2D>();
    Graphic<Image>(*mask, 0, 0, 80, 80)->set_color(Color(0, 1, 0, 1));
    auto* bar = Graphic<Image>(Root(), 0, -40, 100, 10);
    bar->set_type(Image::Type::Filled);
    bar->set_fillMethod(Image::FillMethod::Horizontal);
    // The bar spans all 100 columns, so a quarter ends at column 25: 20 is drawn and 30 is not. It
    // was given no colour, hence the white.
    bar->set_fillAmount(0.25f);
    RasterizeCanvas(*canvas, target);

    EXPECT_EQ(At(50, 50), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(59, 59), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(61, 50), Color32(0, 0, 0, 0));  // clipped
    EXPECT_EQ(At(20, 10), Color32(255, 255, 255, 255));
    EXPECT_EQ(At(30, 10), Color32(0, 0, 0, 0));  // past a quarter of the bar
}

// The quad covers pixels 20 to 80, so each of the two texels fills 30 columns and the samples at
// 25 and 75 stay well away from the seam at 50.
TEST_F(CanvasRasterizerTest, ARawImageSamplesItsTextureThroughTheTurnedQuad) {
    Texture2D texture(2, 1);
    texture.SetPixel(0, 0, Color(0, 0, 1, 1));  // left blue
    texture.SetPixel(1, 0, Color(1, 0, 0, 1));  // right red
    auto* raw = Graphic<RawImage>(Root(), 0, 0, 60, 60);
    // The raw image is given a bare pointer, so the texture has to outlive both drawings.
    raw->set_texture(&texture);
    RasterizeCanvas(*canvas, target);
    EXPECT_EQ(At(75, 50), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(25, 50), Color32(0, 0, 255, 255));

    // Turned a quarter to the left, the right half is on top.
    target.Clear(Color(0, 0, 0, 0));
    // A positive turn about z is anticlockwise and carries the right side to the top, so red is
    // expected at row 75, with rows counted from the bottom.
    raw->transform()->set_rotation(Quaternion::Euler(0, 0, 90));
    RasterizeCanvas(*canvas, target);
    EXPECT_EQ(At(50, 75), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(50, 25), Color32(0, 0, 255, 255));
}

// Glyphs are drawn as plain boxes in cells half as wide as the font size. At size 20 a cell is 10
// pixels, so "A B" takes columns 0 to 30, and the samples at 5, 15, 25 and 35 hit the middle of
// each cell and of the one after the line.
TEST_F(CanvasRasterizerTest, TextDrawsABoxPerCharacterCellAndSpacesStayEmpty) {
    auto* text = Graphic<Text>(Root(), 0, 0, 100, 20);
    text->set_text("A B");
    text->set_fontSize(20);
    // Left alignment starts the first cell at column 0, because the text's rectangle is as wide as
    // the target; the sample columns rest on that.
    text->set_alignment(TextAnchor::MiddleLeft);
    text->set_color(Color(1, 1, 0, 1));
    RasterizeCanvas(*canvas, target);
    EXPECT_EQ(At(5, 50), Color32(255, 255, 0, 255));   // first cell's box
    EXPECT_EQ(At(15, 50), Color32(0, 0, 0, 0));        // the space
    EXPECT_EQ(At(25, 50), Color32(255, 255, 0, 255));  // third cell
    EXPECT_EQ(At(35, 50), Color32(0, 0, 0, 0));        // past the line
}

// The red image fills the upper half, rows 50 to 100 of a target whose row 0 is at the bottom. PNG
// rows run from the top, so the encoder must flip them: red has to come first in the decoded
// bytes.
TEST_F(CanvasRasterizerTest, ThePictureEncodesAsAPngWithTheTopRowFirst) {
    Graphic<Image>(Root(), 0, 25, 100, 50)->set_color(Color(1, 0, 0, 1));
    RasterizeCanvas(*canvas, target);
    auto png = EncodeToPNG(target);
    auto decoded = ImageConversion::DecodePNG(png);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 100);
    EXPECT_EQ(decoded->pixels[0], 255);                 // top-left red
    // Four bytes make a pixel, so this is the alpha of the first pixel in the hundredth row: (99 x
    // 100) x 4 + 3 = 39603.
    EXPECT_EQ(decoded->pixels[(99 * 100) * 4 + 3], 0);  // bottom-left transparent
}

}  // namespace
}  // namespace fox::engine::testing
