#include "engine/render/Graphics.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
// Each byte of a row, or of four, added to its column's sum, in blocks the optimiser vectorises (the sums
// never overlap the rows), for the sums wider than 16 bits (SumCopyColumns makes the 16-bit ones).
template <class Sum>
void AddCopyRowSums(const std::uint8_t* __restrict line, int n, Sum* __restrict sums) {
    constexpr int block = 16;
    int j = 0;
    for (; j + block <= n; j += block)
        for (int i = 0; i < block; ++i) sums[j + i] = static_cast<Sum>(sums[j + i] + line[j + i]);
    for (; j < n; ++j) sums[j] = static_cast<Sum>(sums[j] + line[j]);
}
// Four rows at once, one after another `stride` bytes apart.
template <class Sum>
void AddCopyRowQuadSums(const std::uint8_t* __restrict line, std::ptrdiff_t stride, int n,
                        Sum* __restrict sums) {
    const std::uint8_t* __restrict a = line;
    const std::uint8_t* __restrict b = line + stride;
    const std::uint8_t* __restrict c = line + 2 * stride;
    const std::uint8_t* __restrict d = line + 3 * stride;
    constexpr int block = 16;
    int j = 0;
    for (; j + block <= n; j += block)
        for (int i = 0; i < block; ++i)
            sums[j + i] = static_cast<Sum>(sums[j + i] + a[j + i] + b[j + i] + c[j + i] + d[j + i]);
    for (; j < n; ++j) sums[j] = static_cast<Sum>(sums[j] + a[j] + b[j] + c[j] + d[j]);
}
constexpr int kCopyShortSumRows = 257;
// `rows` rows of n bytes, `stride` apart, summed down each column into 16-bit sums (rows at most 257):
// sixteen columns at a time with SSE2, their sums kept in registers down all the rows.
void SumCopyColumns(const std::uint8_t* line, std::ptrdiff_t stride, int rows, int n, std::uint16_t* sums) {
    int j = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; j + 16 <= n; j += 16) {
        __m128i low = zero, high = zero;
        const std::uint8_t* at = line + j;
        for (int r = 0; r < rows; ++r, at += stride) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            low = _mm_add_epi16(low, _mm_unpacklo_epi8(bytes, zero));
            high = _mm_add_epi16(high, _mm_unpackhi_epi8(bytes, zero));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + j), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + j + 8), high);
    }
#endif
    for (; j < n; ++j) {
        std::uint16_t sum = 0;
        for (int r = 0; r < rows; ++r) sum = static_cast<std::uint16_t>(sum + line[r * stride + j]);
        sums[j] = sum;
    }
}
// (sum + n / 2) / n, the rounded mean: for the sizes a copy meets (n up to 4096 texels, sums of bytes) a
// multiply and a shift do it exactly; larger ones divide.
std::uint8_t RoundedMean(std::uint64_t sum, std::uint64_t n, std::uint64_t reciprocal) {
    const std::uint64_t rounded = sum + n / 2;
    return static_cast<std::uint8_t>(n <= 4096 ? (rounded * reciprocal) >> 32 : rounded / n);
}
#if defined(__SSE2__)
// The rounded means of columns [x0, x1) of 16-bit column sums, four channels at once, as RoundedMean
// computes them: the box's sums fit 16 bits (count at most 257) and the reciprocal 32 (count 2 and
// more), so the 64-bit products are the scalar ones.
Color32 CopyBoxMean(const std::uint16_t* sums, int x0, int x1, std::uint32_t count,
                    std::uint32_t reciprocal) {
    const __m128i zero = _mm_setzero_si128();
    __m128i sum = zero;
    int c = x0;
    for (; c + 2 <= x1; c += 2)
        sum = _mm_add_epi16(sum, _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + c * 4)));
    sum = _mm_add_epi16(sum, _mm_srli_si128(sum, 8));
    if (c < x1) sum = _mm_add_epi16(sum, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(sums + c * 4)));
    const __m128i rounded =
        _mm_add_epi32(_mm_unpacklo_epi16(sum, zero), _mm_set1_epi32(static_cast<int>(count / 2)));
    const __m128i factor = _mm_set1_epi32(static_cast<int>(reciprocal));
    const __m128i even = _mm_srli_epi64(_mm_mul_epu32(rounded, factor), 32);
    const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(rounded, 32), factor);
    const __m128i means = _mm_or_si128(even, _mm_and_si128(odd, _mm_set_epi32(-1, 0, -1, 0)));
    const __m128i words = _mm_packs_epi32(means, means);
    const auto packed = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    return Color32(static_cast<std::uint8_t>(packed), static_cast<std::uint8_t>(packed >> 8),
                   static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 24));
}
#endif
// A plain copy: a shrinking axis averages the covered texels (a box filter), a growing one takes
// the nearest. Rows are summed down once for all the texels across them, and a destination row with
// the same source rows as the one before is that row again.
void Copy(const RenderTexture& src, RenderTexture& dest) {
    const int sw = src.width(), sh = src.height(), dw = dest.width(), dh = dest.height();
    if (sw == 0 || sh == 0) {
        dest.Clear(Color());
        return;
    }
    if (sw == dw && sh == dh) {
        std::copy(src.pixels().begin(), src.pixels().end(), dest.data());
        return;
    }
    // Kept between copies so that a frame allocates nothing.
    static thread_local std::vector<int> firsts, ends;
    static thread_local std::vector<std::uint32_t> sums;
    static thread_local std::vector<std::uint16_t> shortSums16;
    firsts.resize(static_cast<std::size_t>(dw));
    ends.resize(static_cast<std::size_t>(dw));
    bool nearestAcross = true;
    int widest = 1;
    for (int x = 0; x < dw; ++x) {
        int x0, x1;
        Span(x, sw, dw, x0, x1);
        firsts[static_cast<std::size_t>(x)] = x0;
        ends[static_cast<std::size_t>(x)] = x1;
        nearestAcross = nearestAcross && x1 == x0 + 1;
        widest = std::max(widest, x1 - x0);
    }
    const int n = sw * 4;
    sums.resize(static_cast<std::size_t>(n));
    shortSums16.resize(static_cast<std::size_t>(n));
    const Color32* in = src.pixels().data();
    Color32* out = dest.data();
    int lastY0 = -1, lastY1 = -1;
    std::uint64_t lastCount = 0, reciprocal = 0;
    for (int y = 0; y < dh; ++y) {
        int y0, y1;
        Span(y, sh, dh, y0, y1);
        Color32* row = out + static_cast<std::ptrdiff_t>(y) * dw;
        if (y0 == lastY0 && y1 == lastY1) {
            std::copy(row - dw, row, row);
            continue;
        }
        lastY0 = y0, lastY1 = y1;
        if (nearestAcross && y1 == y0 + 1) {
            const Color32* line = in + static_cast<std::ptrdiff_t>(y0) * sw;
            int x = 0;
#if defined(__SSE2__)
            // Four texels gathered into one store: a picture the caches do not hold takes whole
            // vectors faster than texel after texel.
            const auto word = [&](int at) {
                std::int32_t w;
                std::memcpy(&w, &line[firsts[static_cast<std::size_t>(at)]], sizeof(w));
                return w;
            };
            for (; x + 4 <= dw; x += 4)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x),
                                 _mm_set_epi32(word(x + 3), word(x + 2), word(x + 1), word(x)));
#endif
            for (; x < dw; ++x) row[x] = line[firsts[static_cast<std::size_t>(x)]];
            continue;
        }
        // The rows' sums down each column (16-bit when they fit), then across each texel's columns.
        const auto shrinkRow = [&](auto* total, auto wide) {
            using Sum = std::remove_pointer_t<decltype(total)>;
            using Wide = decltype(wide);
            const auto stride = static_cast<std::ptrdiff_t>(sw) * 4;
            if constexpr (std::is_same_v<Sum, std::uint16_t>) {
                SumCopyColumns(
                    reinterpret_cast<const std::uint8_t*>(in + static_cast<std::ptrdiff_t>(y0) * sw), stride,
                    y1 - y0, n, total);
            } else {
                std::fill(total, total + n, Sum{0});
                for (int sy = y0; sy < y1;) {
                    const auto* line =
                        reinterpret_cast<const std::uint8_t*>(in + static_cast<std::ptrdiff_t>(sy) * sw);
                    if (sy + 4 <= y1) {
                        AddCopyRowQuadSums<Sum>(line, stride, n, total);
                        sy += 4;
                    } else {
                        AddCopyRowSums<Sum>(line, n, total);
                        ++sy;
                    }
                }
            }
            for (int x = 0; x < dw; ++x) {
                const int x0 = firsts[static_cast<std::size_t>(x)], x1 = ends[static_cast<std::size_t>(x)];
                const auto count = static_cast<std::uint64_t>(y1 - y0) * static_cast<std::uint64_t>(x1 - x0);
                if (count != lastCount) lastCount = count, reciprocal = (std::uint64_t{1} << 32) / count + 1;
#if defined(__SSE2__)
                if constexpr (std::is_same_v<Sum, std::uint16_t>) {
                    if (count >= 2 && count <= kCopyShortSumRows) {
                        row[x] = CopyBoxMean(total, x0, x1, static_cast<std::uint32_t>(count),
                                             static_cast<std::uint32_t>(reciprocal));
                        continue;
                    }
                }
#endif
                Wide sum[4] = {0, 0, 0, 0};
                for (const Sum* column = total + x0 * 4; column < total + x1 * 4; column += 4)
                    for (int k = 0; k < 4; ++k) sum[k] += column[k];
                row[x] =
                    Color32(RoundedMean(sum[0], count, reciprocal), RoundedMean(sum[1], count, reciprocal),
                            RoundedMean(sum[2], count, reciprocal), RoundedMean(sum[3], count, reciprocal));
            }
        };
        // 32-bit sums across hold boxes of up to 2^24 texels; only larger ones take 64 bits.
        if (y1 - y0 <= kCopyShortSumRows) {
            shrinkRow(shortSums16.data(), std::uint32_t{});
        } else if (static_cast<std::int64_t>(y1 - y0) * widest <= (std::int64_t{1} << 24)) {
            shrinkRow(sums.data(), std::uint32_t{});
        } else {
            shrinkRow(sums.data(), std::uint64_t{});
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
