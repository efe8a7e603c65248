#include "engine/render/Graphics.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "engine/math/Color32.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace fox::engine {

namespace {
struct PassTable {
    std::mutex mutex;
    std::map<std::string, ShaderPass, std::less<>> passes;
    // By shader name, then pass index: a lookup by name builds no string.
    std::map<std::string, std::map<int, ImagePass>, std::less<>> imagePasses;
};
PassTable& Passes() {
    static PassTable* table = new PassTable();  // may be asked during static destruction
    return *table;
}
ShaderPass FindPass(std::string_view shaderName) {
    PassTable& t = Passes();
    std::lock_guard lock(t.mutex);
    auto it = t.passes.find(shaderName);
    return it == t.passes.end() ? ShaderPass() : it->second;
}
ImagePass FindImagePass(std::string_view shaderName, int pass) {
    PassTable& t = Passes();
    std::lock_guard lock(t.mutex);
    const auto shader = t.imagePasses.find(shaderName);
    if (shader == t.imagePasses.end()) return ImagePass();
    const auto it = shader->second.find(pass);
    return it == shader->second.end() ? ImagePass() : it->second;
}
int Texel(float coordinate, int size) {
    return std::clamp(static_cast<int>(coordinate * static_cast<float>(size)), 0, size - 1);
}
// The source texels under destination texel i of `to` along one axis: the texels it covers when
// shrinking, the nearest one otherwise.
void Span(int i, int from, int to, int& first, int& end) {
    if (from <= to) {
        first = Texel((static_cast<float>(i) + 0.5f) / static_cast<float>(to), from);
        end = first + 1;
        return;
    }
    const auto scaled = [&](int k) { return static_cast<int>(static_cast<std::int64_t>(k) * from / to); };
    first = scaled(i);
    end = std::max(scaled(i + 1), first + 1);
}
// A plain copy: a shrinking axis averages the covered texels (a box filter), a growing one takes
// the nearest.
void Copy(const RenderTexture& src, RenderTexture& dest) {
    const int sw = src.width(), sh = src.height(), dw = dest.width(), dh = dest.height();
    if (sw == 0 || sh == 0) {
        dest.Clear(Color());
        return;
    }
    for (int y = 0; y < dh; ++y) {
        int y0, y1;
        Span(y, sh, dh, y0, y1);
        for (int x = 0; x < dw; ++x) {
            int x0, x1;
            Span(x, sw, dw, x0, x1);
            std::uint32_t sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const Color32 c = src.GetPixel32(sx, sy);
                    sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
                }
            }
            const auto n = static_cast<std::uint32_t>((y1 - y0) * (x1 - x0));
            auto mean = [&](int k) { return static_cast<std::uint8_t>((sum[k] + n / 2) / n); };
            dest.SetPixel32(x, y, Color32(mean(0), mean(1), mean(2), mean(3)));
        }
    }
}
}  // namespace

void Graphics::SetShaderPass(std::string_view shaderName, ShaderPass pass) {
    PassTable& t = Passes();
    std::lock_guard lock(t.mutex);
    if (pass) {
        t.passes.insert_or_assign(std::string(shaderName), std::move(pass));
    } else if (auto it = t.passes.find(shaderName); it != t.passes.end()) {
        t.passes.erase(it);
    }
}

void Graphics::SetImagePass(std::string_view shaderName, int pass, ImagePass run) {
    PassTable& t = Passes();
    std::lock_guard lock(t.mutex);
    if (run) {
        t.imagePasses[std::string(shaderName)].insert_or_assign(pass, std::move(run));
    } else if (auto shader = t.imagePasses.find(shaderName); shader != t.imagePasses.end()) {
        shader->second.erase(pass);
    }
}

bool Graphics::HasImagePass(std::string_view shaderName, int pass) {
    return static_cast<bool>(FindImagePass(shaderName, pass));
}

bool Graphics::HasShaderPass(std::string_view shaderName) {
    return static_cast<bool>(FindPass(shaderName));
}

Color Graphics::Sample(const Object* texture, Vector2 uv) {
    if (const auto* rt = dynamic_cast<const RenderTexture*>(texture)) {
        if (rt->width() == 0 || rt->height() == 0) return {};
        return Color(rt->GetPixel32(Texel(uv.x, rt->width()), Texel(uv.y, rt->height())));
    }
    if (const auto* tex = dynamic_cast<const Texture2D*>(texture)) {
        if (tex->width() == 0 || tex->height() == 0) return {};
        return tex->GetPixel(Texel(uv.x, tex->width()), Texel(uv.y, tex->height()));
    }
    return {};
}

void Graphics::Blit(RenderTexture* source, RenderTexture* dest, Material* material) {
    Blit(source, dest, material, -1);
}

void Graphics::Blit(RenderTexture* source, RenderTexture* dest, Material* material, int passIndex) {
    if (!dest) return;
    // A blit of a texture onto itself reads the picture as it was.
    std::unique_ptr<RenderTexture> before;
    if (source && source == dest) before = std::make_unique<RenderTexture>(*dest);
    const Object* from = before ? static_cast<const Object*>(before.get()) : source;
    ShaderPass pass;
    if (material) {
        material->SetTexture("_MainTex", const_cast<Object*>(from));
        if (ImagePass image = FindImagePass(material->shaderName(), std::max(passIndex, 0))) {
            image(*material, dynamic_cast<const RenderTexture*>(from), *dest);
            if (before) material->SetTexture("_MainTex", source);
            return;
        }
        if (passIndex <= 0) pass = FindPass(material->shaderName());
    }
    if (!pass) {
        if (const auto* src = dynamic_cast<const RenderTexture*>(from)) {
            Copy(*src, *dest);
        } else {
            dest->Clear(Color());
        }
        if (material && before) material->SetTexture("_MainTex", source);
        return;
    }
    const int w = dest->width(), h = dest->height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Vector2 uv{(static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                             (static_cast<float>(y) + 0.5f) / static_cast<float>(h)};
            dest->SetPixel32(x, y, Color32(pass(*material, uv)));
        }
    }
    if (material && before) material->SetTexture("_MainTex", source);
}

}  // namespace fox::engine
