/*
 * Converts float colours to and from bytes, HSV and text, and gives indexed access to the
 * components. Both HSV directions treat hue as a circle of six sectors, scaled to [0, 1] outside
 * the functions.
 */
#include "engine/math/Color.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "engine/math/Color32.h"

namespace fox::engine {
namespace {

// Clamping comes first so that the product fits a byte: 1.7 gives 255, and 0.5 gives 127.5,
// rounded to 128. Callers must replace NaN beforehand.
std::uint8_t ToByte(float f) {
    return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(f) * 255.0f));
}

}  // namespace

Color::Color(Color32 c)
    : r(static_cast<float>(c.r) / 255.0f),
      g(static_cast<float>(c.g) / 255.0f),
      b(static_cast<float>(c.b) / 255.0f),
      a(static_cast<float>(c.a) / 255.0f) {}

float& Color::operator[](int index) {
    switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw std::out_of_range("Invalid Color index(" + std::to_string(index) + ")!");
    }
}

float Color::operator[](int index) const {
    return const_cast<Color&>(*this)[index];
}

Color32 Color::ToColor32() const {
    // NaN fails every comparison in Clamp01 and would reach the byte conversion: treat it as 0.
    auto safe = [](float f) { return f == f ? f : 0.0f; };
    return {ToByte(safe(r)), ToByte(safe(g)), ToByte(safe(b)), ToByte(safe(a))};
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    float max = rgb.maxColorComponent();
    float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    v = max;
    float delta = max - min;
    // Greys and black have no hue, and both divisions below would be by zero for black.
    if (max <= 0.0f || delta <= 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    s = delta / max;
    float hue;
    // The largest channel picks the base 0, 2 or 4, and the other two shift it by up to one sector
    // either way. For (0, 0.5, 1) blue leads: 4 - 0.5 = 3.5, and 3.5 / 6 is about 0.583.
    if (rgb.r == max) {
        hue = (rgb.g - rgb.b) / delta;
    } else if (rgb.g == max) {
        hue = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        hue = 4.0f + (rgb.r - rgb.g) / delta;
    }
    hue /= 6.0f;
    // Reds with more blue than green come out negative: (1, 0, 0.5) gives about -0.083, which
    // becomes 0.917.
    if (hue < 0.0f) hue += 1.0f;
    h = hue;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color c = white;
    if (s == 0.0f) {
        c.r = c.g = c.b = v;
    } else if (v == 0.0f) {
        c.r = c.g = c.b = 0.0f;
    } else {
        float h6 = h * 6.0f;
        int sector = Mathf::FloorToInt(h6);
        float f = h6 - static_cast<float>(sector);
        // With h = 0.5 and s = v = 1, the sector is 3 and f is 0, so p = 0 and q = 1, and case 3
        // yields (0, 1, 1), cyan.
        float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
        // The double remainder also folds negative sectors into 0..5: -1 becomes 5, and 6, from a
        // hue of 1, becomes 0.
        switch (((sector % 6) + 6) % 6) {
            case 0: c = {v, t, p}; break;
            case 1: c = {q, v, p}; break;
            case 2: c = {p, v, t}; break;
            case 3: c = {p, q, v}; break;
            case 4: c = {t, p, v}; break;
            default: c = {v, p, q}; break;
        }
        if (!hdr) {
            c.r = Mathf::Clamp01(c.r);
            c.g = Mathf::Clamp01(c.g);
            c.b = Mathf::Clamp01(c.b);
        }
    }
    return c;
}

std::string Color::ToString() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(r),
                  static_cast<double>(g), static_cast<double>(b), static_cast<double>(a));
    return buf;
}

std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << c.ToString();
}

}  // namespace fox::engine
