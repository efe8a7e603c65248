/*
 * Checks the float Color against the byte-based Color32: conversion both ways, arithmetic, HSV
 * conversion and text output. Most tests push literal inputs or small tables through the API and
 * compare the results with values worked out by hand. The two types round differently, since
 * ToColor32 rounds to nearest while Color32::Lerp drops the fraction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace fox::engine {
namespace {

TEST(MathColorTest, ToColor32ClampsAndRoundsHalfToEven) {
    struct Case {
        float in;
        std::uint8_t out;
    };
    // 0.5 * 255 = 127.5 rounds to the even 128; 2.5 / 255 * 255 = 2.5 rounds to 2.
    const Case cases[] = {{0.0f, 0},  {1.0f, 255}, {0.5f, 128}, {2.5f / 255.0f, 2},
                          {-3.0f, 0}, {7.0f, 255}, {NAN, 0}};
    // Out-of-range input saturates instead of wrapping (-3 gives 0, 7 gives 255), and NaN becomes
    // 0.
    for (const Case& c : cases) EXPECT_EQ(Color(c.in, 0, 0, 1).ToColor32().r, c.out) << c.in;
    Color32 c32 = Color(0.2f, 0.4f, 0.6f, 0.8f);
    EXPECT_EQ(c32, Color32(51, 102, 153, 204));
    Color back = Color32(255, 0, 51, 102);
    EXPECT_EQ(back, Color(1, 0, 0.2f, 0.4f));
    // Every byte must survive the trip to float and back, so storing a Color32 as a Color loses
    // nothing.
    for (int v = 0; v < 256; ++v) {
        auto b = static_cast<std::uint8_t>(v);
        ASSERT_EQ(Color(Color32(b, b, b, b)).ToColor32(), Color32(b, b, b, b));
    }
}

TEST(MathColorTest, NamedColoursAndArithmetic) {
    EXPECT_EQ(Color::red, Color(1, 0, 0, 1));
    EXPECT_EQ(Color::clear.a, 0.0f);
    EXPECT_EQ(Color::yellow.ToColor32(), Color32(255, 235, 4, 255));
    EXPECT_EQ(Color::gray, Color::grey);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3.0f), Color::white);
    EXPECT_EQ(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Addition does not clamp: the two alphas of 1 add up to 2.
    EXPECT_EQ(Color::red + Color::blue, Color(1, 0, 1, 2));
    EXPECT_FLOAT_EQ(Color::white.grayscale(), 1.0f);
    // Only the colour channels go through the gamma curve; alpha is passed on unchanged.
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 0.3f).linear().a, 0.3f);
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).ToString(), "RGBA(0.100, 0.200, 0.300, 1.000)");
    EXPECT_THROW(Color()[4], std::out_of_range);
}

TEST(MathColorTest, HsvRoundTrip) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn. For (0.4, 0.2, 0.1) the spread is 0.3, so s = 0.3 / 0.4 =
    // 0.75 and h = (0.2 - 0.1) / 0.3 / 6 = 1/18. Grey has no hue and reports 0.
    const Case cases[] = {{Color::red, 0, 1, 1},
                          {Color::green, 1 / 3.0f, 1, 1},
                          {Color::blue, 2 / 3.0f, 1, 1},
                          {Color(0.5f, 0.5f, 0.5f), 0, 0, 0.5f},
                          {Color::magenta, 5 / 6.0f, 1, 1},
                          {Color(0.4f, 0.2f, 0.1f), 1 / 18.0f, 0.75f, 0.4f}};
    for (const Case& c : cases) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f) << c.rgb;
        EXPECT_NEAR(s, c.s, 1e-5f) << c.rgb;
        EXPECT_NEAR(v, c.v, 1e-5f) << c.rgb;
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c.rgb);
    }
    // The last argument allows HDR: without it a value of 2 is cut to 1, with it red stays at 2.
    EXPECT_EQ(Color::HSVToRGB(0, 1, 2, false), Color::red);
    EXPECT_EQ(Color::HSVToRGB(0, 1, 2, true), Color(2, 0, 0));
}

TEST(MathColorTest, Color32LerpTruncates) {
    Color32 a(0, 100, 255, 10), b(255, 0, 0, 11);
    // Halfway values are 127.5, 50, 127.5 and 10.5, and each loses its fraction.
    EXPECT_EQ(Color32::Lerp(a, b, 0.5f), Color32(127, 50, 127, 10));
    EXPECT_EQ(Color32::Lerp(a, b, 4.0f), b);
    EXPECT_EQ(Color32(1, 2, 3, 4).ToString(), "RGBA(1, 2, 3, 4)");
}

}  // namespace
}  // namespace fox::engine
