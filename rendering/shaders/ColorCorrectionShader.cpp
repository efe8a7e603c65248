#include "rendering/shaders/ColorCorrectionShader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/math/Mathf.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "rendering/shaders/ImageSampling.h"

namespace fox::rendering {

namespace {
// Texels are corrected in blocks of this many, colour channel by channel, which the optimiser turns
// into vector code across the texels.
constexpr int kCorrectionBlock = 16;
// The fixed-point finish holds a colour as bytes times this (a byte's 255 then fits 15 bits).
constexpr int kFixedCorrectionOne = 128;
// A row's colour as 0..1 floats, channel by channel (alpha, which the correction keeps, is the source
// texel's). Read in whole first, so that the blocks' vector reads find the row's values stored.
struct CorrectionRow {
    std::array<std::vector<float>, 3> colour;

    // Room for `count` texels and the spare ones of a last, partial block.
    void Reserve(int count) {
        const auto n = static_cast<std::size_t>(count) + static_cast<std::size_t>(kCorrectionBlock);
        if (colour[0].size() >= n) return;
        for (auto& channel : colour) channel.resize(n);
    }
    void Set(int x, const shading::Rgba& c) {
        const auto p = static_cast<std::size_t>(x);
        colour[0][p] = c.r, colour[1][p] = c.g, colour[2][p] = c.b;
    }
};

// The table as floats, and as tables by input byte for pictures read straight from bytes. Rebuilt only
// when the texture's bytes change, so a frame reads it without allocating.
struct CorrectionLut {
    int size = 0;    // texels a side of a slice
    int slices = 0;  // slices side by side
    std::vector<std::array<float, 3>> texels;
    // By input byte: the lower texel index along each axis, the upper one's step from it (in floats
    // of `folded`) and the weight of the upper one.
    std::array<float, 256> weight{};
    std::array<int, 256> redFloats{}, greenFloats{}, greenStep{}, blueFloats{}, blueStep{};
    // Each slice and green row read across red at every input byte, 4 floats an entry: the first of
    // the trilinear read's three steps done once per table.
    std::vector<float> folded;
    // Each output channel decided by its own input channel alone (an identity or a per-channel
    // curve): the read is one lookup a channel.
    bool perChannel = false;
    // Its curves as bytes times kFixedCorrectionOne, for the fixed-point finish.
    std::array<std::array<std::uint16_t, 256>, 3> fixedCurves{};

    // The largest table whose folded form is kept (1024 slice rows: 4 MB); a larger one is read texel by
    // texel.
    static constexpr int kMaxFoldedRows = 1024;

    bool Read(const engine::Texture2D* lut) {
        if (!lut || lut->height() < 2 || lut->width() < lut->height()) return false;
        const auto bytes = lut->GetRawTextureData();
        if (lut->width() == width_ && lut->height() == height_ && lut->format() == format_ &&
            std::equal(bytes.begin(), bytes.end(), raw_.begin(), raw_.end()))
            return true;
        width_ = lut->width(), height_ = lut->height(), format_ = lut->format();
        raw_.assign(bytes.begin(), bytes.end());
        size = lut->height();
        slices = lut->width() / size;
        texels.resize(static_cast<std::size_t>(lut->width()) * static_cast<std::size_t>(size));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < lut->width(); ++x) {
                const engine::Color32 c = lut->GetPixel32(x, y);
                texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(lut->width()) +
                       static_cast<std::size_t>(x)] = {static_cast<float>(c.r) / 255.0f,
                                                       static_cast<float>(c.g) / 255.0f,
                                                       static_cast<float>(c.b) / 255.0f};
            }
        BuildByteTables();
        return true;
    }
    const std::array<float, 3>& At(int slice, int x, int y) const {
        const auto row = static_cast<std::size_t>(slices) * static_cast<std::size_t>(size);
        return texels[static_cast<std::size_t>(y) * row +
                      static_cast<std::size_t>(slice) * static_cast<std::size_t>(size) +
                      static_cast<std::size_t>(x)];
    }
    // The trilinear read of one colour (any value, as the aberration's reads give).
    void Apply(shading::Rgba& c) const {
        const float scale = static_cast<float>(std::min(size, slices) - 1);
        const float r = engine::Mathf::Clamp01(c.r) * scale, g = engine::Mathf::Clamp01(c.g) * scale,
                    b = engine::Mathf::Clamp01(c.b) * scale;
        const int r0 = static_cast<int>(r), g0 = static_cast<int>(g), b0 = static_cast<int>(b);
        const int r1 = std::min(r0 + 1, size - 1), g1 = std::min(g0 + 1, size - 1),
                  b1 = std::min(b0 + 1, slices - 1);
        const float tr = r - static_cast<float>(r0), tg = g - static_cast<float>(g0),
                    tb = b - static_cast<float>(b0);
        std::array<float, 3> out{};
        for (int k = 0; k < 3; ++k) {
            const auto k2 = static_cast<std::size_t>(k);
            const auto slice = [&](int s) {
                const float lo = At(s, r0, g0)[k2] * (1 - tr) + At(s, r1, g0)[k2] * tr;
                const float hi = At(s, r0, g1)[k2] * (1 - tr) + At(s, r1, g1)[k2] * tr;
                return lo * (1 - tg) + hi * tg;
            };
            out[k2] = slice(b0) * (1 - tb) + slice(b1) * tb;
        }
        c.r = out[0], c.g = out[1], c.b = out[2];
    }
    // A per-channel table's read of `count` texels as bytes times kFixedCorrectionOne. Two texels a read,
    // their bytes taken out by shifts: the optimiser would otherwise turn the lookups into vector code
    // that gathers each byte back through the stack, slower.
    void LookUpFixedChannels(const engine::Color32* __restrict in, int count, std::uint16_t* __restrict r,
                             std::uint16_t* __restrict g, std::uint16_t* __restrict b) const {
        static_assert(std::endian::native == std::endian::little && sizeof(engine::Color32) == 4);
        const std::uint16_t* red = fixedCurves[0].data();
        const std::uint16_t* green = fixedCurves[1].data();
        const std::uint16_t* blue = fixedCurves[2].data();
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(in);
        int x = 0;
        for (; x + 2 <= count; x += 2) {
            std::uint64_t pair;
            std::memcpy(&pair, bytes + static_cast<std::ptrdiff_t>(x) * 4, sizeof(pair));
            const std::uint16_t r0 = red[pair & 0xff], g0 = green[(pair >> 8) & 0xff],
                                b0 = blue[(pair >> 16) & 0xff];
            const std::uint16_t r1 = red[(pair >> 32) & 0xff], g1 = green[(pair >> 40) & 0xff],
                                b1 = blue[(pair >> 48) & 0xff];
            r[x] = r0, g[x] = g0, b[x] = b0, r[x + 1] = r1, g[x + 1] = g1, b[x + 1] = b1;
        }
        for (; x < count; ++x) {
            const engine::Color32 t = in[x];
            r[x] = red[t.r], g[x] = green[t.g], b[x] = blue[t.b];
        }
    }
    // Up to a block of bytes read through a table whose channels mix; the same arithmetic as Apply, so
    // the same values.
    void ApplyRow(const engine::Color32* __restrict in, int count, CorrectionRow& row) const {
        float* __restrict r = row.colour[0].data();
        float* __restrict g = row.colour[1].data();
        float* __restrict b = row.colour[2].data();
        if (folded.empty()) {
            for (int x = 0; x < count; ++x) {
                shading::Rgba c = shading::FromColor32(in[x]);
                Apply(c);
                row.Set(x, c);
            }
            return;
        }
        const float* table = folded.data();
        for (int x = 0; x < count; ++x) {
            const engine::Color32 t = in[x];
            const float* g0 = table + redFloats[t.r] + greenFloats[t.g] + blueFloats[t.b];
            const float* g1 = g0 + greenStep[t.g];
            const float* h0 = g0 + blueStep[t.b];
            const float* h1 = g1 + blueStep[t.b];
            const float tg = weight[t.g], tb = weight[t.b];
            // All four floats of an entry (the fourth is padding), so the texel is one vector.
            std::array<float, 4> lanes{};
            for (std::size_t c = 0; c < 4; ++c) {
                const float low = g0[c] * (1 - tg) + g1[c] * tg;
                const float high = h0[c] * (1 - tg) + h1[c] * tg;
                lanes[c] = low * (1 - tb) + high * tb;
            }
            const auto p = static_cast<std::size_t>(x);
            r[p] = lanes[0], g[p] = lanes[1], b[p] = lanes[2];
        }
    }

private:
    void BuildByteTables() {
        constexpr float k = 1.0f / 255.0f;
        const float scale = static_cast<float>(std::min(size, slices) - 1);
        std::array<int, 256> low{}, upperRed{}, upperBlue{};
        for (int c = 0; c < 256; ++c) {
            const float at = engine::Mathf::Clamp01(static_cast<float>(c) * k) * scale;
            const auto i = static_cast<std::size_t>(c);
            low[i] = static_cast<int>(at);
            weight[i] = at - static_cast<float>(low[i]);
            upperRed[i] = std::min(low[i] + 1, size - 1);
            upperBlue[i] = std::min(low[i] + 1, slices - 1);
            redFloats[i] = c * 4;
            greenFloats[i] = low[i] * 256 * 4;
            greenStep[i] = (upperRed[i] - low[i]) * 256 * 4;
            blueFloats[i] = low[i] * size * 256 * 4;
            blueStep[i] = (upperBlue[i] - low[i]) * size * 256 * 4;
        }
        perChannel = true;
        for (int b = 0; b < slices && perChannel; ++b)
            for (int g = 0; g < size && perChannel; ++g)
                for (int r = 0; r < size && perChannel; ++r)
                    perChannel = At(b, r, g)[0] == At(0, r, 0)[0] && At(b, r, g)[1] == At(0, 0, g)[1] &&
                                 At(b, r, g)[2] == At(b, 0, 0)[2];
        if (perChannel) {
            for (std::size_t c = 0; c < 256; ++c) {
                const float t = weight[c];
                const std::array<float, 3> curves = {
                    At(0, low[c], 0)[0] * (1 - t) + At(0, upperRed[c], 0)[0] * t,
                    At(0, 0, low[c])[1] * (1 - t) + At(0, 0, upperRed[c])[1] * t,
                    At(low[c], 0, 0)[2] * (1 - t) + At(upperBlue[c], 0, 0)[2] * t};
                for (std::size_t k = 0; k < 3; ++k)
                    fixedCurves[k][c] = static_cast<std::uint16_t>(
                        std::lround(std::clamp(curves[k], 0.0f, 1.0f) * 255.0f * kFixedCorrectionOne));
            }
            folded.clear();
            return;
        }
        if (slices * size > kMaxFoldedRows) {
            folded.clear();
            return;
        }
        folded.resize(static_cast<std::size_t>(slices) * static_cast<std::size_t>(size) * 256 * 4);
        for (int b = 0; b < slices; ++b)
            for (int g = 0; g < size; ++g)
                for (std::size_t c = 0; c < 256; ++c) {
                    const float t = weight[c];
                    float* entry = folded.data() + (static_cast<std::size_t>(b * size + g) * 256 + c) * 4;
                    for (std::size_t ch = 0; ch < 3; ++ch)
                        entry[ch] = At(b, low[c], g)[ch] * (1 - t) + At(b, upperRed[c], g)[ch] * t;
                    entry[3] = 0;
                }
    }

    int width_ = 0, height_ = 0;
    engine::TextureFormat format_ = engine::TextureFormat::RGBA32;
    std::vector<std::uint8_t> raw_;
};

// pow(distance from the centre, power) for the lower half of a picture, which the upper half mirrors
// (and the right half of each row the left): the vignette's one costly term, kept while the size and
// the power stay.
struct VignetteReach {
    int width = -1, height = -1;
    float power = 0;
    int halfHeight = 0;
    std::vector<float> values;

    void Build(int w, int h, float p) {
        if (w == width && h == height && p == power) return;
        width = w, height = h, power = p;
        halfHeight = (h + 1) / 2;
        const int halfWidth = (w + 1) / 2;
        values.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(halfHeight));
        for (int y = 0; y < halfHeight; ++y) {
            const float dv = (static_cast<float>(y) + 0.5f) / static_cast<float>(h) - 0.5f;
            float* row = values.data() + static_cast<std::ptrdiff_t>(y) * w;
            for (int x = 0; x < halfWidth; ++x) {
                const float du = (static_cast<float>(x) + 0.5f) / static_cast<float>(w) - 0.5f;
                row[x] = std::pow(std::sqrt(2.0f * (du * du + dv * dv)), p);
            }
            for (int x = halfWidth; x < w; ++x) row[x] = row[w - 1 - x];
        }
    }
    // What row y keeps of each texel's colour, in bytes (0..255), into `keep` (width floats).
    void KeepRow(int y, float amount, float* keep) const {
        const int half = y < halfHeight ? y : height - 1 - y;
        KeepFromReach(values.data() + static_cast<std::ptrdiff_t>(half) * width, width, amount, keep);
    }
    // 255 (1 - amount reach) clamped to 0..255, as 255 - 255 amount reach (with SSE2 four at once:
    // maxps and minps give the scalar clamps' answers).
    static void KeepFromReach(const float* __restrict reach, int count, float amount,
                              float* __restrict keep) {
        const float scaled = amount * 255.0f;
        int x = 0;
#if defined(__SSE2__)
        const __m128 factor = _mm_set1_ps(scaled), zero = _mm_setzero_ps(), top = _mm_set1_ps(255.0f);
        for (; x + 4 <= count; x += 4) {
            const __m128 dimmed = _mm_sub_ps(top, _mm_mul_ps(factor, _mm_loadu_ps(reach + x)));
            _mm_storeu_ps(keep + x, _mm_min_ps(_mm_max_ps(dimmed, zero), top));
        }
#endif
        for (; x < count; ++x) keep[x] = std::min(255.0f, std::max(0.0f, 255.0f - scaled * reach[x]));
    }
};
// The desaturation towards the luminance, the vignette's dimming and the rounding to bytes, for a whole
// block: c (1 - d) + grey d, times what the vignette keeps in bytes (255 without one), rounded halves
// up. That is the passes' c + (grey - c) d within a float's rounding, and exactly grey at d = 1 and c at
// d = 0. Colours and what is kept lie in 0..1, so the bytes need no clamping. Each texel is written as
// one 32-bit word, so the bytes need no shuffling.
void FinishCorrectedBlock(const float* __restrict r, const float* __restrict g, const float* __restrict b,
                          const float* __restrict keep255, float desaturation,
                          const engine::Color32* __restrict source, engine::Color32* __restrict out) {
    static_assert(std::endian::native == std::endian::little && sizeof(engine::Color32) == 4);
    // The source texels' words, for their alpha byte.
    std::array<std::uint32_t, kCorrectionBlock> alphas;  // every word written before it is read
    std::memcpy(alphas.data(), static_cast<const void*>(source), sizeof(alphas));
    const float own = 1.0f - desaturation, wr = 0.299f * desaturation, wg = 0.587f * desaturation,
                wb = 0.114f * desaturation;
    constexpr float justBelowHalf = 0.49999997f;
    std::array<std::uint32_t, kCorrectionBlock> words;  // every word written before it is read
    for (int p = 0; p < kCorrectionBlock; ++p) {
        const float grey = wr * r[p] + wg * g[p] + wb * b[p];
        const float k = keep255[p];
        const auto byte = [&](float c) {
            return static_cast<std::uint32_t>(static_cast<int>((c * own + grey) * k + justBelowHalf));
        };
        words[static_cast<std::size_t>(p)] = byte(r[p]) | byte(g[p]) << 8 | byte(b[p]) << 16 |
                                             (alphas[static_cast<std::size_t>(p)] & 0xff000000u);
    }
    std::memcpy(static_cast<void*>(out), words.data(), sizeof(words));
}

// The desaturation and the vignette in 16-bit fixed point, for colours held as bytes times
// kFixedCorrectionOne (what a per-channel table or no table gives): the mix's weights and what the
// vignette keeps are fractions times 2^16 (1 as 65535), each product keeps its top 16 bits, eight texels
// at once. That is the float finish within a few hundredths of a byte; a product by 1 loses under one
// unit, which the rounding gives back, so a picture with nothing to do keeps its bytes, and the three
// channels of a full desaturation are the one grey.
struct FixedCorrectionMix {
    std::uint16_t own = 0, red = 0, green = 0, blue = 0;

    static std::uint16_t Fraction(float f) {
        return static_cast<std::uint16_t>(std::clamp(std::lround(f * 65536.0f), 0L, 65535L));
    }
    explicit FixedCorrectionMix(float desaturation)
        : own(Fraction(1.0f - desaturation)),
          red(Fraction(0.299f * desaturation)),
          green(Fraction(0.587f * desaturation)),
          blue(Fraction(0.114f * desaturation)) {}
};
// Half a unit of a byte, and the two units the products by 1 lose.
constexpr std::uint16_t kFixedCorrectionRounding = kFixedCorrectionOne / 2 + 2;

// What a row keeps of each texel's colour as fractions times 2^16 (what the float finish keeps in bytes,
// times 257).
void FixedKeepRow(const float* __restrict keep255, int count, std::uint16_t* __restrict keep) {
    int x = 0;
#if defined(__SSE2__)
    const __m128 scale = _mm_set1_ps(257.0f);
    const __m128i middle = _mm_set1_epi32(32768), flip = _mm_set1_epi16(static_cast<short>(0x8000));
    for (; x + 8 <= count; x += 8) {
        // Signed packs saturate at 32767: packed less 32768, then moved back.
        const __m128i low =
            _mm_sub_epi32(_mm_cvtps_epi32(_mm_mul_ps(_mm_loadu_ps(keep255 + x), scale)), middle);
        const __m128i high =
            _mm_sub_epi32(_mm_cvtps_epi32(_mm_mul_ps(_mm_loadu_ps(keep255 + x + 4), scale)), middle);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(keep + x),
                         _mm_xor_si128(_mm_packs_epi32(low, high), flip));
    }
#endif
    for (; x < count; ++x) keep[x] = static_cast<std::uint16_t>(std::lrint(keep255[x] * 257.0f));
}

// A row's bytes as colours times kFixedCorrectionOne, channel by channel (no table to read through).
void WidenFixedCorrectionRow(const engine::Color32* __restrict in, int count, std::uint16_t* __restrict r,
                             std::uint16_t* __restrict g, std::uint16_t* __restrict b) {
    for (int x = 0; x < count; ++x) {
        const engine::Color32 t = in[x];
        r[x] = static_cast<std::uint16_t>(t.r * kFixedCorrectionOne);
        g[x] = static_cast<std::uint16_t>(t.g * kFixedCorrectionOne);
        b[x] = static_cast<std::uint16_t>(t.b * kFixedCorrectionOne);
    }
}

// A block of kCorrectionBlock texels finished so, alpha the source's.
void FinishFixedCorrectedBlock(const std::uint16_t* __restrict r, const std::uint16_t* __restrict g,
                               const std::uint16_t* __restrict b, const std::uint16_t* __restrict keep,
                               const FixedCorrectionMix& mix, const engine::Color32* __restrict source,
                               engine::Color32* __restrict out) {
    static_assert(kFixedCorrectionOne == 128 && kCorrectionBlock % 8 == 0);
#if defined(__SSE2__)
    const auto load = [](const void* at) { return _mm_loadu_si128(static_cast<const __m128i*>(at)); };
    const __m128i own = _mm_set1_epi16(static_cast<short>(mix.own)),
                  wr = _mm_set1_epi16(static_cast<short>(mix.red)),
                  wg = _mm_set1_epi16(static_cast<short>(mix.green)),
                  wb = _mm_set1_epi16(static_cast<short>(mix.blue)),
                  rounding = _mm_set1_epi16(static_cast<short>(kFixedCorrectionRounding));
    for (int o = 0; o < kCorrectionBlock; o += 8) {
        const __m128i red = load(r + o), green = load(g + o), blue = load(b + o), kept = load(keep + o);
        const __m128i grey = _mm_add_epi16(
            _mm_add_epi16(_mm_mulhi_epu16(red, wr), _mm_mulhi_epu16(green, wg)), _mm_mulhi_epu16(blue, wb));
        const auto channel = [&](__m128i c) {
            const __m128i mixed = _mm_add_epi16(_mm_mulhi_epu16(c, own), grey);
            return _mm_srli_epi16(_mm_add_epi16(_mm_mulhi_epu16(mixed, kept), rounding), 7);
        };
        const __m128i alpha =
            _mm_packs_epi32(_mm_srli_epi32(load(source + o), 24), _mm_srli_epi32(load(source + o + 4), 24));
        const __m128i rg = _mm_or_si128(channel(red), _mm_slli_epi16(channel(green), 8));
        const __m128i ba = _mm_or_si128(channel(blue), _mm_slli_epi16(alpha, 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + o), _mm_unpacklo_epi16(rg, ba));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + o + 4), _mm_unpackhi_epi16(rg, ba));
    }
#else
    const auto channel = [&](std::uint32_t c, std::uint32_t grey, std::uint32_t kept) {
        const std::uint32_t mixed = ((c * mix.own) >> 16) + grey;
        return static_cast<std::uint8_t>((((mixed * kept) >> 16) + kFixedCorrectionRounding) >> 7);
    };
    for (int x = 0; x < kCorrectionBlock; ++x) {
        const std::uint32_t grey = ((r[x] * std::uint32_t{mix.red}) >> 16) +
                                   ((g[x] * std::uint32_t{mix.green}) >> 16) +
                                   ((b[x] * std::uint32_t{mix.blue}) >> 16);
        out[x] = engine::Color32(channel(r[x], grey, keep[x]), channel(g[x], grey, keep[x]),
                                 channel(b[x], grey, keep[x]), source[x].a);
    }
#endif
}

// A picture with no aberration and a per-channel table or none, in fixed point, block by block: each
// block's colours read (through the table) into a block's room that stays in the nearest cache, then
// finished.
void FixedCorrectionPass(const engine::RenderTexture& source, engine::RenderTexture& destination,
                         const CorrectionLut* lut, const VignetteReach* vignette, float amount,
                         float desaturation, float* keep255) {
    const int w = destination.width(), h = destination.height();
    static thread_local std::vector<std::uint16_t> keepBuffer;
    static thread_local std::vector<engine::Color32> nearest;
    const std::size_t keepSize = static_cast<std::size_t>(w) + kCorrectionBlock;
    if (keepBuffer.size() < keepSize) keepBuffer.resize(keepSize);
    std::uint16_t* keep = keepBuffer.data();
    if (!vignette) std::fill(keep, keep + w + kCorrectionBlock, std::uint16_t{65535});
    const FixedCorrectionMix mix(desaturation);
    std::array<std::array<std::uint16_t, kCorrectionBlock>, 3> block;  // written before each read
    const auto finish = [&](const engine::Color32* in, const std::uint16_t* kept, engine::Color32* out) {
        if (lut) {
            lut->LookUpFixedChannels(in, kCorrectionBlock, block[0].data(), block[1].data(), block[2].data());
        } else {
            WidenFixedCorrectionRow(in, kCorrectionBlock, block[0].data(), block[1].data(), block[2].data());
        }
        FinishFixedCorrectedBlock(block[0].data(), block[1].data(), block[2].data(), kept, mix, in, out);
    };
    for (int y = 0; y < h; ++y) {
        const engine::Color32* in = shading::NearestRow(source, w, h, y, nearest);
        if (vignette) {
            vignette->KeepRow(y, amount, keep255);
            FixedKeepRow(keep255, w, keep);
        }
        engine::Color32* out = destination.data() + static_cast<std::ptrdiff_t>(y) * w;
        int x0 = 0;
        for (; x0 + kCorrectionBlock <= w; x0 += kCorrectionBlock) finish(in + x0, keep + x0, out + x0);
        if (x0 < w) {
            // The row's last texels: a whole block, of which only theirs are kept.
            std::array<engine::Color32, kCorrectionBlock> sourceLast{}, last{};
            std::copy(in + x0, in + w, sourceLast.begin());
            finish(sourceLast.data(), keep + x0, last.data());
            std::copy(last.begin(), last.begin() + (w - x0), out + x0);
        }
    }
}
}  // namespace

void ColorCorrectionShader::Register() {
    if (engine::Graphics::HasImagePass(kShaderName, 0)) return;
    engine::Graphics::SetImagePass(kShaderName, 0, &Pass);
}

void ColorCorrectionShader::Pass(const engine::Material& m, const engine::RenderTexture* source,
                                 engine::RenderTexture& destination) {
    static const int lutId = engine::Shader::PropertyToID("_LUT"),
                     aberrationId = engine::Shader::PropertyToID("_Aberration"),
                     desaturationId = engine::Shader::PropertyToID("_Desaturation"),
                     amountId = engine::Shader::PropertyToID("_VignetteAmmount"),
                     powerId = engine::Shader::PropertyToID("_VignettePower");
    if (!source || source->width() == 0 || source->height() == 0) {
        destination.Clear(engine::Color());
        return;
    }
    // Kept between passes so that a frame allocates nothing.
    static thread_local CorrectionLut lut;
    static thread_local VignetteReach vignette;
    static thread_local std::vector<float> keepBuffer;
    static thread_local std::vector<engine::Color32> nearest;
    const bool graded = lut.Read(dynamic_cast<const engine::Texture2D*>(m.GetTexture(lutId)));
    const bool aberrated = m.IsKeywordEnabled("ABERRATION_ON") && m.GetFloat(aberrationId) > 0;
    const float spread = m.GetFloat(aberrationId) * kAberrationSpread;
    const float desaturation = engine::Mathf::Clamp01(m.GetFloat(desaturationId));
    const bool vignetted = m.IsKeywordEnabled("VIGNETTE_ON");
    const float amount = m.GetFloat(amountId), power = m.GetFloat(powerId);
    const int w = destination.width(), h = destination.height();
    if (vignetted) vignette.Build(w, h, power);
    float* keep = shading::RowBuffer(keepBuffer, w + kCorrectionBlock);
    if (!vignetted) std::fill(keep, keep + w + kCorrectionBlock, 255.0f);
    static thread_local CorrectionRow corrected;
    corrected.Reserve(w);
    if (!aberrated && (!graded || lut.perChannel)) {
        FixedCorrectionPass(*source, destination, graded ? &lut : nullptr, vignetted ? &vignette : nullptr,
                            amount, desaturation, keep);
        return;
    }
    for (int y = 0; y < h; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        // Also the texels whose alpha the correction keeps.
        const engine::Color32* in = shading::NearestRow(*source, w, h, y, nearest);
        if (aberrated) {
            // Red and blue read apart: colours between bytes, read through the table one by one.
            for (int x = 0; x < w; ++x) {
                const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
                shading::Rgba c = shading::NearestTexel(*source, destination, x, y, u, v);
                const float du = (u - 0.5f) * spread, dv = (v - 0.5f) * spread;
                c.r = shading::SampleBilinear(source, u + du, v + dv).r;
                c.b = shading::SampleBilinear(source, u - du, v - dv).b;
                if (graded) lut.Apply(c);
                corrected.Set(x, c);
            }
        } else {
            // Only a table whose channels mix comes here without the aberration.
            lut.ApplyRow(in, w, corrected);
        }
        if (vignetted) vignette.KeepRow(y, amount, keep);
        engine::Color32* out = destination.data() + static_cast<std::ptrdiff_t>(y) * w;
        int x0 = 0;
        const auto finish = [&](int x, const engine::Color32* from, engine::Color32* to) {
            const auto p = static_cast<std::size_t>(x);
            FinishCorrectedBlock(corrected.colour[0].data() + p, corrected.colour[1].data() + p,
                                 corrected.colour[2].data() + p, keep + x, desaturation, from, to);
        };
        for (; x0 + kCorrectionBlock <= w; x0 += kCorrectionBlock) finish(x0, in + x0, out + x0);
        if (x0 < w) {
            // The row's last texels: a whole block from the rows' spare room, of which only theirs
            // are kept.
            std::array<engine::Color32, kCorrectionBlock> sourceLast{}, last{};
            std::copy(in + x0, in + w, sourceLast.begin());
            finish(x0, sourceLast.data(), last.data());
            std::copy(last.begin(), last.begin() + (w - x0), out + x0);
        }
    }
}

}  // namespace fox::rendering
