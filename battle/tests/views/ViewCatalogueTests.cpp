#include <gtest/gtest.h>

#include <string>

#include "runtime/Type.h"

namespace fox::battle {
namespace {

// The battle's own views of the interface's catalogues (the rating's labels, the death panel's killer
// view, the rewarding screen's delta): each is registered under the catalogue's name and derives from
// the base the catalogue gives. The interface library's are checked in its own tests.
TEST(ViewCatalogueTest, TheBattlesCataloguedViewsDeriveFromTheBaseTheirCatalogueGives) {
    struct Row {
        const char* fullName;
        const char* base;
    };
    static const Row rows[] = {
        {"RpDeltaTextView", "DeltaTextView"},    {"KillCountView", "StandardTextView"},
        {"NextLevelView", "StandardTextView"},   {"PreviousLevelView", "StandardTextView"},
        {"PlaceNumberView", "StandardTextView"}, {"PointsCountView", "StandardTextView"},
        {"KillerInfoView", "ViewsContainer"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fullName);
        const rt::Type* type = rt::Type::Find(row.fullName);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->FullName(), row.fullName);
        ASSERT_NE(type->BaseType(), nullptr);
        const std::string& base = type->BaseType()->Name();
        EXPECT_EQ(base.substr(0, base.find('`')), row.base);
    }
}

}  // namespace
}  // namespace fox::battle
