/*
 * Checks that DefinitionsHash gives equal tables the same 32-character text and a changed table
 * another, and that the DefinitionObjects accessors return an object only when it has the
 * requested type. The two empty classes below serve as unrelated types for the mismatch cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "shared-logic/definitions/DefinitionObjects.h"
#include "shared-logic/definitions/DefinitionsHash.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/LocalizationDefContainer.h"
#include "shared-logic/definitions/records/PlayerLevelsDef.h"

namespace fox::shared {
namespace {

class Activator : public rt::Object {
    FOX_INLINE_CLASS(Activator, "Tests.Definitions.Activator", rt::Object)
};
class OtherObject : public rt::Object {
    FOX_INLINE_CLASS(OtherObject, "Tests.Definitions.OtherObject", rt::Object)
};

// Builds a table of one row, level 2, so that tables from two calls differ in Experience alone, as
// with 100 and 101.
DefsList<PlayerLevelsDef> Levels(std::int32_t experience) {
    DefsList<PlayerLevelsDef> list;
    auto def = std::make_shared<PlayerLevelsDef>();
    def->Level = 2;
    def->Experience = experience;
    list.push_back(def);
    return list;
}

TEST(DefinitionsHashTest, EqualTablesHashEquallyAndAFieldChangesTheHash) {
    const std::string one = DefinitionsHash::GetHash(Levels(100));
    EXPECT_EQ(one, DefinitionsHash::GetHash(Levels(100)));
    EXPECT_EQ(one.size(), 32u);
    EXPECT_NE(one, DefinitionsHash::GetHash(Levels(101)));
    EXPECT_NE(one, DefinitionsHash::GetHash(DefsList<PlayerLevelsDef>{}));
    // The localization table is a table too; anything else is not.
    EXPECT_EQ(DefinitionsHash::GetHash(*LocalizationDefContainer().LocalizationDef).size(), 32u);
    // An object that is not a definitions table is refused with an exception, not hashed to some
    // default.
    EXPECT_THROW(DefinitionsHash::GetHash(OtherObject()), std::invalid_argument);
}

TEST(DefinitionsHashTest, ATypedAccessorAnswersNothingForAnotherType) {
    ItemConsumeDef consume;
    // The field is still null here; null and a wrong type give the same null answer.
    EXPECT_EQ(DefinitionObjects::ActivationStrategyActivator<Activator>(consume), nullptr);
    consume._Activator = std::make_shared<Activator>();
    EXPECT_EQ(DefinitionObjects::ActivationStrategyActivator<Activator>(consume), consume._Activator);
    EXPECT_EQ(DefinitionObjects::ActivationStrategyActivator<OtherObject>(consume), nullptr);
    ItemGrenadeDef grenade;
    grenade._TechData = std::make_shared<OtherObject>();
    // The stored object is an OtherObject, so asking for an Activator yields null instead of a
    // badly typed pointer.
    EXPECT_EQ(DefinitionObjects::TechData<Activator>(grenade), nullptr);
    EXPECT_NE(DefinitionObjects::TechData<OtherObject>(grenade), nullptr);
}

}  // namespace
}  // namespace fox::shared
