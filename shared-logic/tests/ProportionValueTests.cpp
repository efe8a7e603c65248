/*
 * Checks weighted choice with a given random number from 0 to 1, over plain values with a weight
 * function and over ready-made weight and value pairs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared-logic/base/ProportionValue.h"

namespace fox::shared {
namespace {

TEST(ProportionValueTest, FloatWeightedChoice) {
    const std::vector<int> weights{1, 2, 3};
    auto w = [](int v) { return static_cast<float>(v); };
    // The weights sum to 6, so 0.5 lands on 3, exactly where the share of weight 2 ends; a
    // boundary belongs to the next entry.
    EXPECT_EQ(ProportionValue::ChooseByPredefinedRandom(weights, w, 0.5f), 3);
    EXPECT_EQ(ProportionValue::ChooseByPredefinedRandom(weights, w, 0.0f), 1);
    EXPECT_EQ(ProportionValue::ChooseByPredefinedRandom(weights, w, 1.0f), 0);  // no hit: the empty value
    EXPECT_EQ(ProportionValue::ChooseByPredefinedRandom(weights, w, rt::Decimal::Parse("0.5")), 3);

    const std::vector<ProportionValueOf<std::string>> pairs{
        ProportionValue::Create(0.0f, std::string("never")), ProportionValue::Create(1.0f, std::string("a")),
        ProportionValue::Create(1.0f, std::string("b"))};
    // An entry of weight zero has an empty share, so even 0.0 skips it.
    EXPECT_EQ(ProportionValue::ChooseByPredefinedRandom(pairs, 0.0f), "a");
    // Here the sum is 2 and 0.75 lands on 1.5, inside the second unit share.
    EXPECT_EQ(ProportionValue::ChooseByPredefinedRandom(pairs, 0.75f), "b");
    EXPECT_EQ(pairs[1].Clone().Value, "a");
    const std::string any = ProportionValue::ChooseByRandom(pairs);
    EXPECT_TRUE(any == "a" || any == "b");
}

}  // namespace
}  // namespace fox::shared
