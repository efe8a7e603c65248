/*
 * Tests how a list of classes becomes a table from signal name to type: a class is entered under
 * its aliases if it has them, otherwise under its own short name.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "runtime/Object.h"
#include "shared-logic/rules/TypeFinder.h"

namespace fox::shared {
namespace {

class AddGoldSignal : public rt::Object {
    FOX_INLINE_CLASS(AddGoldSignal, "Tests.Signals.AddGoldSignal", rt::Object)
};
class ResetSignal : public rt::Object {
    FOX_INLINE_CLASS(ResetSignal, "Tests.Signals.ResetSignal", rt::Object)
};
namespace later {
// Has the same short name as the class above; just the registered names differ, which makes it the
// repeated name in the first test.
class ResetSignal : public rt::Object {
    FOX_INLINE_CLASS(ResetSignal, "Tests.Signals.Later.ResetSignal", rt::Object)
};
}  // namespace later

TEST(TypeFinderTest, AliasesReplaceTheNameAndRepeatedNamesAreSkipped) {
    const NamedClass classes[] = {
        {&rt::TypeOf<AddGoldSignal>(), std::vector<std::string>{"gold", "addgold"}},
        {&rt::TypeOf<ResetSignal>(), std::nullopt},
        {&rt::TypeOf<later::ResetSignal>(), std::nullopt},
    };
    auto table = TypeFinder::FindPossibleSignals(classes);
    EXPECT_EQ(table.at("gold"), &rt::TypeOf<AddGoldSignal>());
    EXPECT_EQ(table.at("addgold"), &rt::TypeOf<AddGoldSignal>());
    EXPECT_FALSE(table.ContainsKey("AddGoldSignal"));
    EXPECT_EQ(table.at("ResetSignal"), &rt::TypeOf<ResetSignal>());
    EXPECT_EQ(table.Count(), 3u);
}

// A repeated class name is skipped and the first class keeps it, but an alias claimed by two
// classes throws.
TEST(TypeFinderTest, AnAliasTakenTwiceIsAnError) {
    const NamedClass classes[] = {
        {&rt::TypeOf<AddGoldSignal>(), std::vector<std::string>{"x"}},
        {&rt::TypeOf<ResetSignal>(), std::vector<std::string>{"x"}},
    };
    EXPECT_THROW(TypeFinder::FindPossibleSignals(classes), std::logic_error);
}

}  // namespace
}  // namespace fox::shared
