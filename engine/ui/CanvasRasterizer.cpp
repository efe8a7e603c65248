/*
 * Paints an interface tree into a render texture on the CPU. RenderCanvas makes and clears a
 * screen-sized target, and RasterizeCanvas starts a CanvasPainter at the canvas root. The painter
 * walks the tree depth first, handing the accumulated alpha and clip rectangle down to the
 * children. Each graphic becomes a parallelogram in pixels, and Fill asks that graphic's shading
 * lambda for a colour at each covered pixel centre before blending it. Row 0 of the target is the
 * bottom one, which is why EncodeToPNG turns the rows over.
 */
#include "engine/ui/CanvasRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/app/Screen.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace fox::engine {
namespace {

// A clip rectangle in target pixels (inclusive minimum, exclusive maximum).
struct CanvasClip {
    // Tested against pixel centres: minX = 2 and maxX = 4 cover the pixels 2 and 3.
    float minX, minY, maxX, maxY;
};

// A parallelogram in target pixels: origin, the u edge and the v edge.
struct CanvasQuad {
    // A point of the quad is o + u * (ux, uy) + v * (vx, vy) with u and v from 0 to 1, so rotated
    // and skewed rectangles need no special case.
    float ox, oy, ux, uy, vx, vy;
};

class CanvasPainter {
public:
    // The offsets bring the centre to the middle of the target at one world unit per pixel. With a
    // width of 200 and centre.x = 30 the offset is 70, so world x = 30 lands on pixel position
    // 100.
    CanvasPainter(RenderTexture& target, Vector3 centre)
        : target_(target),
          offsetX_(static_cast<float>(target.width()) * 0.5f - centre.x),
          offsetY_(static_cast<float>(target.height()) * 0.5f - centre.y) {}

    // Alpha and clip are passed by value: what a node changes reaches its own graphics and its
    // descendants, but not its siblings.
    void Walk(const Transform& node, float alpha, CanvasClip clip) {
        const GameObject* object = node.gameObject();
        // An inactive object hides its whole subtree, since the children are not visited either.
        if (!object || !object->activeSelf()) return;
        if (auto* group = object->GetComponent<CanvasGroup>(); group && group->enabled())
            alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
        auto* rect = object->GetComponent<RectTransform>();
        if (rect) {
            if (auto* mask = object->GetComponent<RectMask2D>(); mask && mask->enabled()) {
                // Narrowed before the node's own graphics are drawn, so the mask cuts those too. A
                // rotated mask clips to its bounding box, not to its slanted edges. Nested masks
                // intersect, so a child's clip can shrink but not grow.
                const CanvasQuad q = QuadOf(*rect);
                const float xs[] = {q.ox, q.ox + q.ux, q.ox + q.vx, q.ox + q.ux + q.vx};
                const float ys[] = {q.oy, q.oy + q.uy, q.oy + q.vy, q.oy + q.uy + q.vy};
                clip.minX = std::max(clip.minX, *std::min_element(xs, xs + 4));
                clip.maxX = std::min(clip.maxX, *std::max_element(xs, xs + 4));
                clip.minY = std::max(clip.minY, *std::min_element(ys, ys + 4));
                clip.maxY = std::min(clip.maxY, *std::max_element(ys, ys + 4));
            }
            if (auto* image = object->GetComponent<Image>(); image && image->enabled())
                DrawImage(*image, QuadOf(*rect), alpha, clip);
            if (auto* raw = object->GetComponent<RawImage>(); raw && raw->enabled())
                DrawRaw(*raw, QuadOf(*rect), alpha, clip);
            if (auto* text = object->GetComponent<Text>(); text && text->enabled())
                DrawText(*text, QuadOf(*rect), alpha, clip);
        }
        // Children come after the node's own graphics and in index order, so later siblings are
        // blended over earlier ones.
        for (int i = 0; i < node.childCount(); ++i)
            if (const Transform* child = node.GetChild(i)) Walk(*child, alpha, clip);
    }

private:
    CanvasQuad QuadOf(const RectTransform& rect) const {
        std::array<Vector3, 4> c;  // bottom-left, top-left, top-right, bottom-right
        rect.GetWorldCorners(c);
        // The bottom-left corner is the origin, u runs to the bottom-right and v to the top-left.
        // The top-right corner is implied by the sum of both edges.
        return {c[0].x + offsetX_, c[0].y + offsetY_, c[3].x - c[0].x,
                c[3].y - c[0].y,   c[1].x - c[0].x,   c[1].y - c[0].y};
    }

    // Calls shade(u, v) for every pixel centre inside the quad and the clip, blending what it returns.
    template <class F>
    void Fill(const CanvasQuad& q, const CanvasClip& clip, F&& shade) {
        // The signed area of the quad. Zero means it has collapsed to a line or point, and the
        // divisions below would fail. A mirrored quad has a negative area and still works, because
        // the sign cancels out in u and v.
        const float det = q.ux * q.vy - q.uy * q.vx;
        if (det == 0.0f) return;
        const float xs[] = {q.ox, q.ox + q.ux, q.ox + q.vx, q.ox + q.ux + q.vx};
        const float ys[] = {q.oy, q.oy + q.uy, q.oy + q.vy, q.oy + q.uy + q.vy};
        // Besides the quad's bounding box and the clip, the target's own borders limit the range,
        // so Blend needs no bounds check.
        const float minX = std::max({clip.minX, *std::min_element(xs, xs + 4), 0.0f});
        const float maxX =
            std::min({clip.maxX, *std::max_element(xs, xs + 4), static_cast<float>(target_.width())});
        const float minY = std::max({clip.minY, *std::min_element(ys, ys + 4), 0.0f});
        const float maxY =
            std::min({clip.maxY, *std::max_element(ys, ys + 4), static_cast<float>(target_.height())});
        if (minX >= maxX || minY >= maxY) return;
        for (int y = static_cast<int>(std::floor(minY)); y < static_cast<int>(std::ceil(maxY)); ++y) {
            const float py = static_cast<float>(y) + 0.5f;
            // The loop bounds are rounded outwards, so the centre is tested again: with minY = 2.6
            // row 2 is visited, but its centre 2.5 is skipped.
            if (py < minY || py >= maxY) continue;
            for (int x = static_cast<int>(std::floor(minX)); x < static_cast<int>(std::ceil(maxX)); ++x) {
                const float px = static_cast<float>(x) + 0.5f;
                if (px < minX || px >= maxX) continue;
                const float dx = px - q.ox, dy = py - q.oy;
                // Solves d = u * U + v * V by Cramer's rule. For U = (10, 0), V = (0, 20) and d =
                // (5, 5), det is 200, u is 100 / 200 = 0.5 and v is 50 / 200 = 0.25.
                const float u = (dx * q.vy - dy * q.vx) / det;
                const float v = (q.ux * dy - q.uy * dx) / det;
                if (u < 0.0f || u >= 1.0f || v < 0.0f || v >= 1.0f) continue;
                Color src;
                // A shader that returns false leaves the pixel as it was.
                if (!shade(u, v, src)) continue;
                Blend(x, y, src);
            }
        }
    }

    void Blend(int x, int y, const Color& src) {
        const float a = std::clamp(src.a, 0.0f, 1.0f);
        if (a <= 0.0f) return;
        const Color dst(target_.GetPixel32(x, y));
        // Source-over blending with colours not premultiplied by alpha, hence the division by
        // outA. Half-transparent red over a clear pixel stays full red with alpha 0.5; over opaque
        // black it becomes red 0.5 with alpha 1.
        const float outA = a + dst.a * (1.0f - a);
        const auto mix = [&](float s, float d) {
            return outA > 0.0f ? (s * a + d * dst.a * (1.0f - a)) / outA : 0.0f;
        };
        target_.SetPixel32(x, y, Color(mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), outA));
    }

    static Color Sample(const Texture2D& texture, Rect r, float u, float v) {
        // Takes the nearest texel without filtering. The rectangle is in texture pixels: x = 16,
        // width = 8 and u = 0.5 read column 20. The clamp keeps a rectangle that reaches past the
        // texture on its edge texels.
        const int x = std::clamp(static_cast<int>(std::floor(r.x + u * r.width)), 0, texture.width() - 1);
        const int y = std::clamp(static_cast<int>(std::floor(r.y + v * r.height)), 0, texture.height() - 1);
        return texture.GetPixel(x, y);
    }

    static Color Tint(Color c, const Color& tint, float alpha) {
        return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha};
    }

    void DrawImage(const Image& image, const CanvasQuad& q, float alpha, const CanvasClip& clip) {
        const Sprite* sprite = image.overrideSprite();
        const Texture2D* texture = sprite ? sprite->texture() : nullptr;
        const Rect r = sprite ? sprite->rect() : Rect();
        // Just the horizontal fill is cut off; other image types and fill methods are painted as
        // the whole stretched quad.
        const bool fills =
            image.type() == Image::Type::Filled && image.fillMethod() == Image::FillMethod::Horizontal;
        const float amount = image.fillAmount();
        const bool fromRight = image.fillOrigin() == 1;
        const Color tint = image.color();
        Fill(q, clip, [&](float u, float v, Color& out) {
            // With an amount of 0.25 the part u < 0.25 is shown, or u >= 0.75 when filling from
            // the right.
            if (fills && (fromRight ? u < 1.0f - amount : u >= amount)) return false;
            out = Tint(texture ? Sample(*texture, r, u, v) : Color(1, 1, 1, 1), tint, alpha);
            return true;
        });
    }

    void DrawRaw(const RawImage& raw, const CanvasQuad& q, float alpha, const CanvasClip& clip) {
        const Texture2D* texture = raw.texture();
        const RenderTexture* rendered = raw.renderTexture();
        const Rect uv = raw.uvRect();
        const Color tint = raw.color();
        Fill(q, clip, [&](float u, float v, Color& out) {
            // Coordinates outside 0 to 1 repeat the texture: 1.25 reads at 0.25 and -0.25 at 0.75.
            // A texture takes precedence over a render texture, and with neither the quad is plain
            // white times the tint.
            const float tu = uv.x + u * uv.width, tv = uv.y + v * uv.height;
            Color c(1, 1, 1, 1);
            if (texture) {
                c = Sample(
                    *texture,
                    Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                    tu - std::floor(tu), tv - std::floor(tv));
            } else if (rendered && rendered->width() > 0 && rendered->height() > 0) {
                const float fu = tu - std::floor(tu), fv = tv - std::floor(tv);
                // For a tiny negative coordinate the fraction can round up to 1.0, which would
                // index one past the last pixel; the min prevents that.
                c = Color(rendered->GetPixel32(
                    std::min(static_cast<int>(fu * static_cast<float>(rendered->width())),
                             rendered->width() - 1),
                    std::min(static_cast<int>(fv * static_cast<float>(rendered->height())),
                             rendered->height() - 1)));
            }
            out = Tint(c, tint, alpha);
            return true;
        });
    }

    // One box per character in one line, each cell half as wide as the font size and as high, the
    // line placed by the text's alignment; spaces leave their cell empty.
    void DrawText(const Text& text, const CanvasQuad& q, float alpha, const CanvasClip& clip) {
        std::vector<bool> cells;
        // Counts UTF-8 characters by skipping continuation bytes, so a three-byte character makes
        // one cell. A newline takes an empty cell and does not start a new line.
        for (unsigned char ch : text.text())
            if ((ch & 0xC0) != 0x80) cells.push_back(ch != ' ' && ch != '\n' && ch != '\t');
        if (cells.empty()) return;
        // Edge lengths rather than x and y extents, so the cells keep their size when the text is
        // rotated.
        const float width = std::hypot(q.ux, q.uy), height = std::hypot(q.vx, q.vy);
        if (width <= 0.0f || height <= 0.0f) return;
        const float size = static_cast<float>(std::max(1, text.fontSize()));
        // Cell sizes as fractions of the quad: font size 20 in a 100 by 40 quad gives cellU = 0.1
        // and cellV = 0.5. Five characters then span 0.5, and centring starts them at 0.25.
        const float cellU = size * 0.5f / width, cellV = size / height;
        const float lineU = cellU * static_cast<float>(cells.size());
        const int a = static_cast<int>(text.alignment());
        // Relies on the alignment's numbering: the remainder by 3 picks left, centre or right, and
        // the quotient picks top, middle or bottom. Since v grows upwards, the top row starts at 1
        // - cellV.
        const float startU = a % 3 == 0 ? 0.0f : (a % 3 == 1 ? (1.0f - lineU) * 0.5f : 1.0f - lineU);
        const float startV = a / 3 == 0 ? 1.0f - cellV : (a / 3 == 1 ? (1.0f - cellV) * 0.5f : 0.0f);
        const Color tint = text.color();
        Fill(q, clip, [&](float u, float v, Color& out) {
            const float cu = (u - startU) / cellU, cv = (v - startV) / cellV;
            // Negative positions are rejected before the cast, as a negative float has no valid
            // unsigned value.
            if (cu < 0.0f || cv < 0.0f || cv >= 1.0f) return false;
            const auto index = static_cast<std::size_t>(cu);
            if (index >= cells.size() || !cells[index]) return false;
            const float inU = cu - static_cast<float>(index);
            // Leaves a tenth of the cell free on each side, so neighbouring boxes stay apart: a 10
            // by 20 cell shows a box of 8 by 16.
            if (inU < 0.1f || inU >= 0.9f || cv < 0.1f || cv >= 0.9f) return false;
            out = Tint(Color(1, 1, 1, 1), tint, alpha);
            return true;
        });
    }

    RenderTexture& target_;
    float offsetX_;
    float offsetY_;
};

}  // namespace

void RasterizeCanvas(const Canvas& canvas, RenderTexture& target) {
    const Transform* root = canvas.transform();
    if (!root) return;
    // The target is not cleared here, so the canvas is blended over whatever it already holds.
    CanvasPainter painter(target, root->position());
    painter.Walk(*root, 1.0f,
                 {0.0f, 0.0f, static_cast<float>(target.width()), static_cast<float>(target.height())});
}

std::shared_ptr<RenderTexture> RenderCanvas(const Canvas& canvas) {
    auto target = std::make_shared<RenderTexture>(Screen::width(), Screen::height());
    // New pixels are made transparent first, because blending reads the old colour and alpha.
    target->Clear(Color(0, 0, 0, 0));
    RasterizeCanvas(canvas, *target);
    return target;
}

std::vector<std::uint8_t> EncodeToPNG(const RenderTexture& target) {
    const int w = target.width(), h = target.height();
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color32 c = target.GetPixel32(x, y);
            // PNG stores the top row first, so the rows are flipped. For w = 4 and h = 3 the pixel
            // x = 1, y = 0 goes to (2 * 4 + 1) * 4 = 36. The casts come before the multiplication
            // so large images do not overflow int.
            const std::size_t at = (static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) +
                                    static_cast<std::size_t>(x)) *
                                   4u;
            rows[at] = c.r;
            rows[at + 1] = c.g;
            rows[at + 2] = c.b;
            rows[at + 3] = c.a;
        }
    return ImageConversion::EncodePNG(w, h, 4, rows);
}

}  // namespace fox::engine
