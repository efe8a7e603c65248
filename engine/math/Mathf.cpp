/*
 * Implements the longer scalar helpers: list minima and maxima, angle blending, damped motion, 2D
 * gradient noise, colour-space curves and powers of two. The angle functions first reduce a
 * difference to the short way round, then hand it to the linear helpers. State is kept in two
 * places: the damping functions update a velocity owned by the caller, and DeltaTime reads one
 * process-wide function pointer.
 */
#include "engine/math/Mathf.h"

#include <array>

namespace fox::engine {
namespace {

Mathf::DeltaTimeSource g_delta_time_source = nullptr;

// Perlin's reference permutation, doubled so that lookups need no wrap.
constexpr std::array<std::uint8_t, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// Quintic 6t^5 - 15t^4 + 10t^3. Its first and second derivatives are zero at 0 and 1, so
// neighbouring noise cells join without a visible crease.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Gradient of the 3D improved noise with z = 0.
float Grad(int hash, float x, float y) {
    // The low four bits choose the direction: hash 0 gives x + y, 5 gives -x and 12 gives y + x.
    // The 0 in v stands where z would be.
    int h = hash & 15;
    float u = h < 8 ? x : y;
    float v = h < 4 ? y : (h == 12 || h == 14 ? x : 0.0f);
    return ((h & 1) == 0 ? u : -u) + ((h & 2) == 0 ? v : -v);
}

// The mask is what keeps the lookup in range: PerlinNoise passes sums of a table entry, a cell
// coordinate and 1, which reach 511.
int Perm(int i) {
    return kPermutation[static_cast<std::size_t>(i & 255)];
}

}  // namespace

// Comparisons with NaN are false, so a NaN later in the list is skipped while a NaN in first place
// is returned. The other float overload behaves the same way.
float Mathf::Min(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) m = v < m ? v : m;
    return m;
}
float Mathf::Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) m = v > m ? v : m;
    return m;
}
int Mathf::Min(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (int v : values) m = v < m ? v : m;
    return m;
}
int Mathf::Max(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (int v : values) m = v > m ? v : m;
    return m;
}

// From 350 to 10, Repeat turns -340 into 20. From 10 to 350 it gives 340, which becomes -20. A
// half turn stays at +180 because the test is strict.
float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// Only t is clamped. The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    // Within reach, the target is returned exactly as given. Otherwise the step runs towards
    // current + delta, so the result can leave [0, 360): 350 towards 20 by 15 gives 365. A
    // negative maxDelta moves away from the target.
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic 3t^2 - 2t^3 has zero slope at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original_to = target;
    float max_change = maxSpeed * smoothTime;
    // Limiting the distance is how maxSpeed takes effect. The target is then moved to match the
    // limited distance, which is why the real one was saved in original_to for the overshoot test.
    change = Clamp(change, -max_change, max_change);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot. The engine divides (output - target) by deltaTime here, which is always 0
    // but NaN for a zero delta; 0 is the same value without the NaN.
    if ((original_to - current > 0.0f) == (output > original_to)) {
        output = original_to;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    // Rebasing the target next to current makes the spring take the short way round; the result is
    // therefore not wrapped to 0..360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::PerlinNoise(float x, float y) {
    float fx = Floor(x), fy = Floor(y);
    // Lattice coordinates wrap every 256 cells; ToInt keeps huge inputs defined.
    int xi = ToInt(fx) & 255, yi = ToInt(fy) & 255;
    x -= fx;
    y -= fy;
    float u = Fade(x), v = Fade(y);
    // Hashes the four cell corners: a and b belong to the left and right columns, and the + 1
    // lookups to the upper row. Each corner's gradient is taken with the offset from that corner,
    // then blended along x by u and along y by v.
    int a = Perm(xi) + yi, b = Perm(xi + 1) + yi;
    int aa = Perm(a), ab = Perm(a + 1), ba = Perm(b), bb = Perm(b + 1);
    float n =
        LerpUnclamped(LerpUnclamped(Grad(Perm(aa), x, y), Grad(Perm(ba), x - 1.0f, y), u),
                      LerpUnclamped(Grad(Perm(ab), x, y - 1.0f), Grad(Perm(bb), x - 1.0f, y - 1.0f), u), v);
    // Infinite or NaN coordinates end up here, since subtracting their floor gives NaN.
    if (!std::isfinite(n)) return 0.5f;
    return n * 0.5f + 0.5f;
}

float Mathf::GammaToLinearSpace(float value) {
    // Negative input also takes this linear branch and stays negative, whereas LinearToGammaSpace
    // returns 0 for it, so negatives do not survive a round trip.
    if (value <= 0.04045f) return value / 12.92f;
    if (value < 1.0f) return Pow((value + 0.055f) / 1.055f, 2.4f);
    if (value == 1.0f) return 1.0f;
    return Pow(value, 2.2f);
}

float Mathf::LinearToGammaSpace(float value) {
    if (value <= 0.0f) return 0.0f;
    if (value <= 0.0031308f) return 12.92f * value;
    if (value < 1.0f) return 1.055f * Pow(value, 0.4166667f) - 0.055f;
    if (value == 1.0f) return 1.0f;
    return Pow(value, 0.45454545f);
}

int Mathf::NextPowerOfTwo(int value) {
    // Subtracting 1 first leaves exact powers unchanged. The shifts copy the top bit into every
    // lower one: 5 becomes 4, then 7, then 8, while 8 becomes 7 and then 8 again.
    auto v = static_cast<std::uint32_t>(value) - 1u;
    v |= v >> 16;
    v |= v >> 8;
    v |= v >> 4;
    v |= v >> 2;
    v |= v >> 1;
    return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
    // Read as unsigned and widened, so that 2^31 stays positive in the comparison below. Ties go
    // up: 6 lies midway between 4 and 8 and gives 8, while 5 gives 4.
    std::int64_t next = static_cast<std::uint32_t>(NextPowerOfTwo(value));
    std::int64_t prev = next >> 1;
    std::int64_t result = (value - prev < next - value) ? prev : next;
    return static_cast<int>(static_cast<std::uint32_t>(result));
}

// Passing null removes the source and makes DeltaTime return 0 again. The pointer is a plain
// global without synchronisation.
void Mathf::SetDeltaTimeSource(DeltaTimeSource source) {
    g_delta_time_source = source;
}
float Mathf::DeltaTime() {
    return g_delta_time_source ? g_delta_time_source() : 0.0f;
}

}  // namespace fox::engine
