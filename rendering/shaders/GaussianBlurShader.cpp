#include "rendering/shaders/GaussianBlurShader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "rendering/shaders/ImageSampling.h"

namespace fox::rendering {

namespace {
// The packed taps as one weight per texel offset from -reach to reach: a tap between two texels reads
// both linearly, so its weight splits between them. Rebuilt only when the taps change.
struct BlurTexelWeights {
    int reach = 0;
    std::vector<float> byOffset;
    std::vector<float> lastWeights, lastOffsets;
    int lastTaps = -1, lastCount = -1;
    // Counts the rebuilds, so that what is derived from the weights knows when to follow.
    int version = 0;

    float At(int d) const {
        const int i = d + reach;
        return byOffset[static_cast<std::size_t>(i)];
    }
    void Build(const std::vector<float>& weights, const std::vector<float>& offsets, int taps, int count) {
        if (taps == lastTaps && count == lastCount && weights == lastWeights && offsets == lastOffsets)
            return;
        lastTaps = taps;
        lastCount = count;
        lastWeights = weights;
        lastOffsets = offsets;
        ++version;
        // Beyond the line's length every read is clamped to an end texel anyway.
        const float limit = static_cast<float>(count);
        const auto clamped = [&](float offset) { return std::clamp(offset, -limit, limit); };
        float furthest = 0;
        for (int s = 1; s < taps; ++s) {
            const float offset = offsets[static_cast<std::size_t>(s)];
            if (std::isfinite(offset)) furthest = std::max(furthest, std::abs(clamped(offset)));
        }
        reach = static_cast<int>(std::ceil(furthest)) + 1;
        byOffset.assign(2 * static_cast<std::size_t>(reach) + 1, 0.0f);
        const auto add = [&](float at, float weight) {
            const float floor = std::floor(at);
            const float frac = at - floor;
            const int i = static_cast<int>(floor) + reach;
            byOffset[static_cast<std::size_t>(i)] += weight * (1.0f - frac);
            byOffset[static_cast<std::size_t>(i) + 1] += weight * frac;
        };
        if (taps > 0) add(0, weights[0]);
        for (int s = 1; s < taps; ++s) {
            const float offset = offsets[static_cast<std::size_t>(s)];
            if (!std::isfinite(offset)) continue;
            add(clamped(offset), weights[static_cast<std::size_t>(s)]);
            add(-clamped(offset), weights[static_cast<std::size_t>(s)]);
        }
    }
};

// The source texel under destination texel i along an axis of `to` texels read from `from`.
int BlurCentre(int i, int to, int from) {
    const float at =
        (static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f;
    return std::clamp(static_cast<int>(std::lround(at)), 0, from - 1);
}

void WidenBlurBytes(const engine::Color32* __restrict texels, int count, float* __restrict out) {
    const auto* in = reinterpret_cast<const std::uint8_t*>(texels);
    const int n = count * 4;
    int j = 0;
    for (; j + shading::kRowBlock <= n; j += shading::kRowBlock)
        for (int i = 0; i < shading::kRowBlock; ++i) out[j + i] = static_cast<float>(in[j + i]);
    for (; j < n; ++j) out[j] = static_cast<float>(in[j]);
}

// total = the rows times their weights, summed, along n floats: four rows a sweep over the total, so
// that it is read and written once for every four.
void SumBlurRows(float* __restrict total, const std::array<const float*, 4>& rows,
                 const std::array<float, 4>& weights, int n) {
    const float* __restrict a = rows[0];
    const float* __restrict b = rows[1];
    const float* __restrict c = rows[2];
    const float* __restrict d = rows[3];
    const float wa = weights[0], wb = weights[1], wc = weights[2], wd = weights[3];
    int j = 0;
    for (; j + shading::kRowBlock <= n; j += shading::kRowBlock)
        for (int i = 0; i < shading::kRowBlock; ++i)
            total[j + i] += a[j + i] * wa + b[j + i] * wb + c[j + i] * wc + d[j + i] * wd;
    for (; j < n; ++j) total[j] += a[j] * wa + b[j] * wb + c[j] * wc + d[j] * wd;
}

// The same for rows at d and -d of one weight (the kernel is symmetric but for roundings): their sum
// times it.
void SumBlurRowPairs(float* __restrict total, const std::array<const float*, 8>& rows,
                     const std::array<float, 4>& weights, int n) {
    const float* __restrict a = rows[0];
    const float* __restrict a2 = rows[1];
    const float* __restrict b = rows[2];
    const float* __restrict b2 = rows[3];
    const float* __restrict c = rows[4];
    const float* __restrict c2 = rows[5];
    const float* __restrict d = rows[6];
    const float* __restrict d2 = rows[7];
    const float wa = weights[0], wb = weights[1], wc = weights[2], wd = weights[3];
    int j = 0;
    for (; j + shading::kRowBlock <= n; j += shading::kRowBlock)
        for (int i = 0; i < shading::kRowBlock; ++i)
            total[j + i] += (a[j + i] + a2[j + i]) * wa + (b[j + i] + b2[j + i]) * wb +
                            (c[j + i] + c2[j + i]) * wc + (d[j + i] + d2[j + i]) * wd;
    for (; j < n; ++j)
        total[j] += (a[j] + a2[j]) * wa + (b[j] + b2[j]) * wb + (c[j] + c2[j]) * wc + (d[j] + d2[j]) * wd;
}

// total = the sum of rowAt(d) times the kernel's weight at d, for every d of the kernel: the centre
// first (it sets the total), then offsets of one weight either side in pairs and the rest one by one,
// four a sweep.
template <class RowAt>
void ConvolveBlurRows(const BlurTexelWeights& kernel, RowAt&& rowAt, float* __restrict total, int n) {
    const float* __restrict centre = rowAt(0);
    const float middle = kernel.At(0);
    int j = 0;
    for (; j + shading::kRowBlock <= n; j += shading::kRowBlock)
        for (int i = 0; i < shading::kRowBlock; ++i) total[j + i] = centre[j + i] * middle;
    for (; j < n; ++j) total[j] = centre[j] * middle;
    std::array<const float*, 4> rows{};
    std::array<float, 4> weights{};
    std::array<const float*, 8> pairs{};
    std::array<float, 4> pairWeights{};
    std::size_t taken = 0, paired = 0;
    const auto single = [&](int d) {
        if (kernel.At(d) == 0) return;
        rows[taken] = rowAt(d), weights[taken] = kernel.At(d);
        if (++taken < rows.size()) return;
        SumBlurRows(total, rows, weights, n);
        taken = 0;
    };
    for (int d = 1; d <= kernel.reach; ++d) {
        if (kernel.At(d) != kernel.At(-d)) {
            single(d), single(-d);
            continue;
        }
        if (kernel.At(d) == 0) continue;
        pairs[2 * paired] = rowAt(d), pairs[2 * paired + 1] = rowAt(-d), pairWeights[paired] = kernel.At(d);
        if (++paired < pairWeights.size()) continue;
        SumBlurRowPairs(total, pairs, pairWeights, n);
        paired = 0;
    }
    // The last few: the spare places read the centre row with no weight.
    if (paired > 0) {
        for (std::size_t i = paired; i < pairWeights.size(); ++i)
            pairs[2 * i] = pairs[2 * i + 1] = centre, pairWeights[i] = 0;
        SumBlurRowPairs(total, pairs, pairWeights, n);
    }
    if (taken > 0) {
        for (std::size_t i = taken; i < rows.size(); ++i) rows[i] = centre, weights[i] = 0;
        SumBlurRows(total, rows, weights, n);
    }
}

// The sums at each destination texel's source column, rounded to bytes.
void WriteBlurRow(const float* total, const std::vector<int>& columns, engine::Color32* out, int dw, int sw) {
    if (dw == sw) {
        shading::RoundRow(total, dw, out, 1.0f);
        return;
    }
    for (int x = 0; x < dw; ++x)
        shading::RoundRow(total + static_cast<std::ptrdiff_t>(columns[static_cast<std::size_t>(x)]) * 4, 1,
                          out + x, 1.0f);
}

// The weights in 16-bit fixed point (times 2^16), for bytes held as 16-bit values times 2^7: a tap's
// two texels' values added (at most 510 * 2^7, which fits), times its weight, keeps the top 16 bits,
// so eight values go at once. A value's error stays within a few hundredths of a byte (each tap loses
// under 2^-7 to the truncation, half of which the rounding bias gives back), as the float sums' order
// would move it. Used when every weight lies in 0..1 and they sum to at most 1.25 (the sum then fits).
struct FixedBlurTaps {
    bool usable = false;
    int version = -1;
    std::vector<int> plus, minus;  // the offsets of each tap's two texels; a lone texel's other is none
    std::vector<std::uint16_t> weights;
    std::uint16_t bias = 0;
    static constexpr int kNone = std::numeric_limits<int>::min();

    void Build(const BlurTexelWeights& kernel) {
        if (version == kernel.version) return;
        version = kernel.version;
        plus.clear(), minus.clear(), weights.clear();
        usable = true;
        double total = 0;
        const auto fixed = [&](float w) -> std::uint16_t {
            if (!(w >= 0.0f && w < 1.0f)) usable = false;
            total += w;
            return usable ? static_cast<std::uint16_t>(std::lround(static_cast<double>(w) * 65536.0)) : 0;
        };
        const auto add = [&](int a, int b, std::uint16_t w) {
            if (w == 0) return;
            plus.push_back(a), minus.push_back(b), weights.push_back(w);
        };
        add(0, kNone, fixed(kernel.At(0)));
        for (int d = 1; d <= kernel.reach; ++d) {
            const std::uint16_t above = fixed(kernel.At(d)), below = fixed(kernel.At(-d));
            if (above == below) {
                add(d, -d, above);
            } else {
                add(d, kNone, above), add(-d, kNone, below);
            }
        }
        usable = usable && total <= 1.25;
        bias = static_cast<std::uint16_t>(64 + weights.size() / 2);
    }
};

// Bytes as 16-bit values times 2^7.
void WidenFixedBlurBytes(const engine::Color32* __restrict texels, int count, std::uint16_t* __restrict out) {
    const auto* in = reinterpret_cast<const std::uint8_t*>(texels);
    const int n = count * 4;
    int j = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; j + 16 <= n; j += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + j));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j),
                         _mm_slli_epi16(_mm_unpacklo_epi8(bytes, zero), 7));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j + 8),
                         _mm_slli_epi16(_mm_unpackhi_epi8(bytes, zero), 7));
    }
#endif
    for (; j < n; ++j) out[j] = static_cast<std::uint16_t>(in[j] << 7);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define FOX_BLUR_AVX2 1
// The fixed-point sweep with AVX2 where the processor has it, sixteen values a vector and four vectors a
// step, the same arithmetic as the SSE2 lanes; returns how far it went (a multiple of 64).
__attribute__((target("avx2"))) int SweepFixedBlurAvx2(const std::uint16_t* const* a,
                                                       const std::uint16_t* const* b, const std::uint16_t* w,
                                                       int sweep, bool starts, bool ends, std::uint16_t bias,
                                                       std::uint16_t* carry, int n,
                                                       std::uint8_t* __restrict out) {
    constexpr int kLanes = 4;
    int j = 0;
    for (; j + 16 * kLanes <= n; j += 16 * kLanes) {
        __m256i sum[kLanes];  // NOLINT: a plain array, as std::array drops the vector type's alignment
        for (int l = 0; l < kLanes; ++l)
            sum[l] = starts ? _mm256_set1_epi16(static_cast<short>(bias))
                            : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(carry + j + 16 * l));
        for (int i = 0; i < sweep; ++i) {
            const __m256i weight = _mm256_set1_epi16(static_cast<short>(w[i]));
            const std::uint16_t* above = a[i] + j;
            const std::uint16_t* below = b[i] + j;
            for (int l = 0; l < kLanes; ++l) {
                const __m256i pair =
                    _mm256_add_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(above + 16 * l)),
                                     _mm256_loadu_si256(reinterpret_cast<const __m256i*>(below + 16 * l)));
                sum[l] = _mm256_add_epi16(sum[l], _mm256_mulhi_epu16(pair, weight));
            }
        }
        for (int l = 0; l < kLanes; ++l) {
            if (!ends) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(carry + j + 16 * l), sum[l]);
                continue;
            }
            const __m256i bytes = _mm256_srli_epi16(sum[l], 7);
            const __m128i packed =
                _mm_packus_epi16(_mm256_castsi256_si128(bytes), _mm256_extracti128_si256(bytes, 1));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j + 16 * l), packed);
        }
    }
    return j;
}
bool BlurHasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2") != 0;
    return has;
}
#endif
// out[j] = the taps' sum at value j, rounded to a byte, along n values: rowAt(offset) gives the values
// at that offset (a lone texel's other reads `none`, zeros).
template <class RowAt>
void ConvolveFixedBlurRow(const FixedBlurTaps& taps, RowAt&& rowAt, const std::uint16_t* none, int n,
                          std::uint8_t* __restrict out) {
    // Taps in sweeps of up to this many, their sums carried between sweeps in 16 bits, as the lanes
    // hold them.
    constexpr int kMaxSweep = 32;
    static thread_local std::vector<std::uint16_t> carry;
    const int count = static_cast<int>(taps.weights.size());
    if (count > kMaxSweep && carry.size() < static_cast<std::size_t>(n))
        carry.resize(static_cast<std::size_t>(n));
    std::array<const std::uint16_t*, kMaxSweep> a{}, b{};
    std::array<std::uint16_t, kMaxSweep> w{};
    int first = 0;
    do {
        const int end = std::min(count, first + kMaxSweep);
        const int sweep = end - first;
        for (int t = 0; t < sweep; ++t) {
            const auto i = static_cast<std::size_t>(t), k = static_cast<std::size_t>(first) + i;
            a[i] = rowAt(taps.plus[k]);
            b[i] = taps.minus[k] == FixedBlurTaps::kNone ? none : rowAt(taps.minus[k]);
            w[i] = taps.weights[k];
        }
        const bool starts = first == 0, ends = end >= count;
        int j = 0;
#if defined(FOX_BLUR_AVX2)
        if (BlurHasAvx2())
            j = SweepFixedBlurAvx2(a.data(), b.data(), w.data(), sweep, starts, ends, taps.bias, carry.data(),
                                   n, out);
#endif
#if defined(__SSE2__)
        __m128i weight[kMaxSweep];  // NOLINT: a plain array, as std::array drops the vector type's alignment
        for (std::size_t i = 0; i < static_cast<std::size_t>(sweep); ++i)
            weight[i] = _mm_set1_epi16(static_cast<short>(w[i]));
        const auto load = [](const std::uint16_t* at) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        };
        // `Lanes` vectors of eight values a step, so that each tap's rows and weight are fetched once
        // for all of them.
        const auto step = [&](auto lanes, int j) {
            constexpr int kLanes = decltype(lanes)::value;
            __m128i sum[kLanes];  // NOLINT: as `weight`
            for (int l = 0; l < kLanes; ++l)
                sum[static_cast<std::size_t>(l)] =
                    starts ? _mm_set1_epi16(static_cast<short>(taps.bias)) : load(carry.data() + j + 8 * l);
            for (std::size_t i = 0; i < static_cast<std::size_t>(sweep); ++i) {
                const std::uint16_t* above = a[i] + j;
                const std::uint16_t* below = b[i] + j;
                for (int l = 0; l < kLanes; ++l) {
                    const __m128i pair = _mm_add_epi16(load(above + 8 * l), load(below + 8 * l));
                    sum[static_cast<std::size_t>(l)] =
                        _mm_add_epi16(sum[static_cast<std::size_t>(l)], _mm_mulhi_epu16(pair, weight[i]));
                }
            }
            for (int l = 0; l < kLanes; ++l) {
                const __m128i s = sum[static_cast<std::size_t>(l)];
                if (!ends) {
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(carry.data() + j + 8 * l), s);
                    continue;
                }
                const __m128i bytes = _mm_srli_epi16(s, 7);
                _mm_storel_epi64(reinterpret_cast<__m128i*>(out + j + 8 * l), _mm_packus_epi16(bytes, bytes));
            }
        };
        for (; j + 32 <= n; j += 32) step(std::integral_constant<int, 4>{}, j);
        for (; j + 8 <= n; j += 8) step(std::integral_constant<int, 1>{}, j);
#endif
        // The same arithmetic one value at a time.
        for (; j < n; ++j) {
            std::uint32_t sum = starts ? taps.bias : carry[static_cast<std::size_t>(j)];
            for (std::size_t i = 0; i < static_cast<std::size_t>(sweep); ++i)
                sum = (sum + (((a[i][j] + b[i][j]) & 0xffffu) * w[i] >> 16)) & 0xffffu;
            if (!ends) {
                carry[static_cast<std::size_t>(j)] = static_cast<std::uint16_t>(sum);
                continue;
            }
            out[j] = static_cast<std::uint8_t>(std::min<std::uint32_t>(sum >> 7, 255));
        }
        first = end;
    } while (first < count);
}

// A row of bytes blurred at the source's columns, written at each destination texel's column.
void WriteFixedBlurRow(const std::uint8_t* blurred, const std::vector<int>& columns, engine::Color32* out,
                       int dw, int sw) {
    if (dw == sw) {
        std::memcpy(static_cast<void*>(out), blurred, static_cast<std::size_t>(dw) * 4);
        return;
    }
    for (int x = 0; x < dw; ++x)
        std::memcpy(static_cast<void*>(out + x),
                    blurred + static_cast<std::ptrdiff_t>(columns[static_cast<std::size_t>(x)]) * 4, 4);
}

// Both passes in fixed point: along x a source row widened with its end texels repeated `reach` times
// beyond each end; down the columns each destination row's sum of widened source rows.
void FixedBlurPass(const FixedBlurTaps& taps, int reach, const engine::RenderTexture& source,
                   engine::RenderTexture& destination, const std::vector<int>& columns, bool alongX) {
    const int sw = source.width(), sh = source.height(), dw = destination.width(), dh = destination.height();
    const int n = sw * 4;
    static thread_local std::vector<std::uint16_t> widened, zeros;
    static thread_local std::vector<std::uint8_t> blurredRow;
    if (zeros.size() < static_cast<std::size_t>(n)) zeros.assign(static_cast<std::size_t>(n), 0);
    if (blurredRow.size() < static_cast<std::size_t>(n)) blurredRow.resize(static_cast<std::size_t>(n));
    const engine::Color32* in = source.pixels().data();
    engine::Color32* out = destination.data();
    std::uint8_t* blurred = blurredRow.data();
    if (alongX) {
        const auto size = static_cast<std::size_t>(sw + 2 * reach) * 4;
        if (widened.size() < size) widened.resize(size);
        std::uint16_t* padded = widened.data();
        int convolved = -1;
        for (int y = 0; y < dh; ++y) {
            const int row = BlurCentre(y, dh, sh);
            if (row != convolved) {
                WidenFixedBlurBytes(in + static_cast<std::ptrdiff_t>(row) * sw, sw, padded + reach * 4);
                for (int i = 0; i < reach; ++i)
                    for (int k = 0; k < 4; ++k) {
                        padded[i * 4 + k] = padded[reach * 4 + k];
                        padded[(reach + sw + i) * 4 + k] = padded[(reach + sw - 1) * 4 + k];
                    }
                ConvolveFixedBlurRow(
                    taps, [&](int d) { return padded + (reach + d) * 4; }, zeros.data(), n, blurred);
                convolved = row;
            }
            WriteFixedBlurRow(blurred, columns, out + static_cast<std::ptrdiff_t>(y) * dw, dw, sw);
        }
        return;
    }
    // The source rows widened as they are first needed, into a ring that holds every row one
    // destination row reads (so it stays in the caches), each slot tagged with its row.
    const int ring = 2 * reach + 2;
    const auto size = static_cast<std::size_t>(n) * static_cast<std::size_t>(ring);
    if (widened.size() < size) widened.resize(size);
    static thread_local std::vector<int> held;
    held.assign(static_cast<std::size_t>(ring), -1);
    const auto widenedRow = [&](int sourceRow) {
        const int slot = sourceRow % ring;
        std::uint16_t* at = widened.data() + static_cast<std::ptrdiff_t>(slot) * n;
        if (held[static_cast<std::size_t>(slot)] != sourceRow) {
            WidenFixedBlurBytes(in + static_cast<std::ptrdiff_t>(sourceRow) * sw, sw, at);
            held[static_cast<std::size_t>(slot)] = sourceRow;
        }
        return static_cast<const std::uint16_t*>(at);
    };
    int convolved = -1;
    for (int y = 0; y < dh; ++y) {
        const int row = BlurCentre(y, dh, sh);
        if (row != convolved) {
            ConvolveFixedBlurRow(
                taps, [&](int d) { return widenedRow(std::clamp(row + d, 0, sh - 1)); }, zeros.data(), n,
                blurred);
            convolved = row;
        }
        WriteFixedBlurRow(blurred, columns, out + static_cast<std::ptrdiff_t>(y) * dw, dw, sw);
    }
}
}  // namespace

void GaussianBlurShader::Register() {
    if (engine::Graphics::HasImagePass(kShaderName, 0)) return;
    for (int axis = 0; axis < 2; ++axis) {
        engine::Graphics::SetImagePass(
            kShaderName, axis,
            [axis](const engine::Material& m, const engine::RenderTexture* source,
                   engine::RenderTexture& destination) { Pass(m, source, destination, axis); });
    }
}

void GaussianBlurShader::Pass(const engine::Material& material, const engine::RenderTexture* source,
                              engine::RenderTexture& destination, int axis) {
    static const int iterationsId = engine::Shader::PropertyToID("_Iterations"),
                     weightId = engine::Shader::PropertyToID("_Weight"),
                     offsetId = engine::Shader::PropertyToID("_Offset");
    if (!source || source->width() == 0 || source->height() == 0) {
        destination.Clear(engine::Color());
        return;
    }
    const std::vector<float>& weights = material.GetFloatArray(weightId);
    const std::vector<float>& offsets = material.GetFloatArray(offsetId);
    const int taps = std::clamp(material.GetInt(iterationsId), 0,
                                static_cast<int>(std::min(weights.size(), offsets.size())));
    const int sw = source->width(), sh = source->height(), dw = destination.width(),
              dh = destination.height();
    const bool alongX = axis == 0;
    const int count = alongX ? sw : sh;
    static thread_local BlurTexelWeights kernel;
    kernel.Build(weights, offsets, taps, count);
    const int reach = kernel.reach;
    // The destination texels' centres in source texels, so a pass between sizes still lines up.
    static thread_local std::vector<int> columns;
    columns.resize(static_cast<std::size_t>(dw));
    for (int x = 0; x < dw; ++x) columns[static_cast<std::size_t>(x)] = BlurCentre(x, dw, sw);
    static thread_local FixedBlurTaps fixed;
    fixed.Build(kernel);
    if (fixed.usable) {
        FixedBlurPass(fixed, reach, *source, destination, columns, alongX);
        return;
    }
    // Weights fixed point cannot hold: in floats.
    const int n = sw * 4;
    static thread_local std::vector<float> sums, line;
    float* total = shading::RowBuffer(sums, n);
    engine::Color32* out = destination.data();
    const engine::Color32* in = source->pixels().data();
    if (alongX) {
        // A source row in bytes as floats, its end texels repeated `reach` times beyond each end.
        float* padded = shading::RowBuffer(line, (sw + 2 * reach) * 4);
        int convolved = -1;
        for (int y = 0; y < dh; ++y) {
            const int row = BlurCentre(y, dh, sh);
            if (row != convolved) {
                const engine::Color32* texels = in + static_cast<std::ptrdiff_t>(row) * sw;
                WidenBlurBytes(texels, sw, padded + reach * 4);
                for (int i = 0; i < reach; ++i)
                    for (int k = 0; k < 4; ++k) {
                        padded[i * 4 + k] = padded[reach * 4 + k];
                        padded[(reach + sw + i) * 4 + k] = padded[(reach + sw - 1) * 4 + k];
                    }
                ConvolveBlurRows(
                    kernel, [&](int d) { return padded + (reach + d) * 4; }, total, n);
                convolved = row;
            }
            WriteBlurRow(total, columns, out + static_cast<std::ptrdiff_t>(y) * dw, dw, sw);
        }
        return;
    }
    // Down the columns: the whole source as floats once, then each destination row's sum of rows.
    float* image = shading::RowBuffer(line, n * sh);
    for (int y = 0; y < sh; ++y)
        WidenBlurBytes(in + static_cast<std::ptrdiff_t>(y) * sw, sw,
                       image + static_cast<std::ptrdiff_t>(y) * n);
    int convolved = -1;
    for (int y = 0; y < dh; ++y) {
        const int row = BlurCentre(y, dh, sh);
        if (row != convolved) {
            ConvolveBlurRows(
                kernel,
                [&](int d) {
                    return image + static_cast<std::ptrdiff_t>(std::clamp(row + d, 0, sh - 1)) * n;
                },
                total, n);
            convolved = row;
        }
        WriteBlurRow(total, columns, out + static_cast<std::ptrdiff_t>(y) * dw, dw, sw);
    }
}

}  // namespace fox::rendering
