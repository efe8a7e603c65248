#include "engine/render/Graphics.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>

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
int Texel(float coordinate, int size) {
    return std::clamp(static_cast<int>(coordinate * static_cast<float>(size)), 0, size - 1);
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
    if (!dest) return;
    // A blit of a texture onto itself reads the picture as it was.
    std::unique_ptr<RenderTexture> before;
    if (source && source == dest) before = std::make_unique<RenderTexture>(*dest);
    const Object* from = before ? static_cast<const Object*>(before.get()) : source;
    ShaderPass pass;
    if (material) {
        material->SetTexture("_MainTex", const_cast<Object*>(from));
        pass = FindPass(material->shaderName());
    }
    const int w = dest->width(), h = dest->height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Vector2 uv{(static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                             (static_cast<float>(y) + 0.5f) / static_cast<float>(h)};
            dest->SetPixel32(x, y, Color32(pass ? pass(*material, uv) : Sample(from, uv)));
        }
    }
    if (material && before) material->SetTexture("_MainTex", source);
}

}  // namespace fox::engine
