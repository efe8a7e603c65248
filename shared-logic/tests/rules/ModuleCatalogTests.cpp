/*
 * Builds module catalogs from small class hierarchies and checks selection, order and lookup. The
 * list of serializable modules leaves out bases and abstract classes, while lookup by simple name
 * still finds them. Since that simple name is the key, two classes sharing it make construction
 * fail.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "runtime/Object.h"
#include "shared-logic/rules/ModuleCatalog.h"

namespace fox::shared {
namespace {

class ZetaModule : public rt::Object {
    FOX_INLINE_CLASS(ZetaModule, "Tests.ZetaModule", rt::Object)
};
class AlphaModule : public rt::Object {
    FOX_INLINE_CLASS(AlphaModule, "Tests.AlphaModule", rt::Object)
};
class SpecialAlphaModule : public AlphaModule {
    FOX_INLINE_CLASS(SpecialAlphaModule, "Tests.SpecialAlphaModule", AlphaModule)
};
class AbstractModule : public rt::Object {
    FOX_INLINE_CLASS(AbstractModule, "Tests.AbstractModule", rt::Object)
public:
    virtual void Operation() = 0;
};
class ConcreteModule : public AbstractModule {
    FOX_INLINE_CLASS(ConcreteModule, "Tests.ConcreteModule", AbstractModule)
public:
    void Operation() override {}
};
namespace other {
// Shares its simple name with the outer ZetaModule but has a different registered full name, which
// is not enough to tell them apart in a catalog.
class ZetaModule : public rt::Object {
    FOX_INLINE_CLASS(ZetaModule, "Tests.Other.ZetaModule", rt::Object)
};
}  // namespace other

TEST(ModuleCatalogTest, SortedByNameAndDerivedModulesReplaceTheirBase) {
    // Out of order on purpose, with the derived SpecialAlphaModule before its base, so the result
    // cannot depend on the input order.
    const rt::Type* classes[] = {&rt::TypeOf<ZetaModule>(), &rt::TypeOf<SpecialAlphaModule>(),
                                 &rt::TypeOf<AlphaModule>(), &rt::TypeOf<AbstractModule>(),
                                 &rt::TypeOf<ConcreteModule>()};
    ModuleCatalog catalog(classes);
    // Five classes leave three: SpecialAlphaModule replaces AlphaModule and ConcreteModule
    // replaces AbstractModule. Sorting uses the class's own name, so SpecialAlphaModule does not
    // take its base's place at the front.
    const std::vector<const rt::Type*> expected{&rt::TypeOf<ConcreteModule>(),
                                                &rt::TypeOf<SpecialAlphaModule>(), &rt::TypeOf<ZetaModule>()};
    EXPECT_EQ(catalog.SerializableModules(), expected);

    // Every class is known by name, bases and abstract classes included.
    EXPECT_EQ(catalog.FindByName("AlphaModule"), &rt::TypeOf<AlphaModule>());
    EXPECT_EQ(catalog.FindByName("AbstractModule"), &rt::TypeOf<AbstractModule>());
    // An unknown name is answered with null, not with an exception.
    EXPECT_EQ(catalog.FindByName("Missing"), nullptr);
}

TEST(ModuleCatalogTest, TwoClassesWithOneSimpleNameAreAnError) {
    const rt::Type* classes[] = {&rt::TypeOf<ZetaModule>(), &rt::TypeOf<other::ZetaModule>()};
    EXPECT_THROW(ModuleCatalog{classes}, std::logic_error);
}

}  // namespace
}  // namespace fox::shared
