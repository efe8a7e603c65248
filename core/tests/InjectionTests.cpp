/*
 * Exercises field injection through Container: which declared dependencies a type sees, what
 * BuildUp and Resolve write into them, and how failures and circles are reported. Small reflected
 * types declare their injectable fields with FOX_DEPENDENCIES; the tests register instances,
 * singletons, per-request types or factories and then compare the injected pointers. Where a test
 * checks error texts, its OnErrorLog handler is attached before the call that produces them.
 * Containers are local to a test or its fixture, so registrations do not carry over.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/di/Container.h"
#include "core/di/IDependent.h"

namespace fox::core {
namespace {

struct DepA : rt::Object {
    FOX_INLINE_CLASS(DepA, "Test.Inject.DepA", rt::Object)
};
struct DepB : rt::Object {
    FOX_INLINE_CLASS(DepB, "Test.Inject.DepB", rt::Object)
};
struct DepC : rt::Object {
    FOX_INLINE_CLASS(DepC, "Test.Inject.DepC", rt::Object)
};

// Injecting as Base fills both fields. Injecting as a derived type reaches only the protected one,
// since the private declaration stays with Base.
class Base : public rt::Object {
    FOX_INLINE_CLASS(Base, "Test.Inject.Base", rt::Object)
    FOX_DEPENDENCIES(Base, FOX_DEPENDENCY(_basePrivate), FOX_PROTECTED_DEPENDENCY(_baseProtected))
public:
    const std::shared_ptr<DepA>& BasePrivate() const { return _basePrivate; }
    const std::shared_ptr<DepB>& BaseProtected() const { return _baseProtected; }

private:
    std::shared_ptr<DepA> _basePrivate;

protected:
    std::shared_ptr<DepB> _baseProtected;
};

// _own asks for the DepC registered under "named". _second has the same type as Base's private
// field, yet injecting as Derived fills only _second.
class Derived : public Base {
    FOX_INLINE_CLASS(Derived, "Test.Inject.Derived", Base)
    FOX_DEPENDENCIES(Derived, FOX_DEPENDENCY(_own, "named"), FOX_DEPENDENCY(_second))
public:
    const std::shared_ptr<DepC>& Own() const { return _own; }
    const std::shared_ptr<DepA>& Second() const { return _second; }

private:
    std::shared_ptr<DepC> _own;
    std::shared_ptr<DepA> _second;
};

// No declaration of its own: sees what its bases expose to derived classes.
class Leaf : public Derived {
    FOX_INLINE_CLASS(Leaf, "Test.Inject.Leaf", Derived)
};

// Keeps the order in which TypesCache lists the dependencies, so comparing the result checks order
// as well as membership.
std::vector<std::string> FieldNames(const rt::Type& type) {
    std::vector<std::string> names;
    for (const CachedDependency& d : TypesCache::Build(type).Dependencies)
        names.emplace_back(d.Field->FieldName);
    return names;
}

TEST(InjectionTest, VisibleFieldsAreOwnThenInheritedProtectedNeverABasesPrivate) {
    EXPECT_EQ(FieldNames(rt::TypeOf<Base>()), (std::vector<std::string>{"_basePrivate", "_baseProtected"}));
    EXPECT_EQ(FieldNames(rt::TypeOf<Derived>()),
              (std::vector<std::string>{"_own", "_second", "_baseProtected"}));
    // Derived's two fields are declared with FOX_DEPENDENCY, so they are hidden from Leaf; the
    // protected field of the grandparent still comes through.
    EXPECT_EQ(FieldNames(rt::TypeOf<Leaf>()), (std::vector<std::string>{"_baseProtected"}));
}

class InjectionFixture : public ::testing::Test {
protected:
    // The body runs after the default initializers of the members below, so a, b and named_c
    // already exist when they are registered, although c is declared before them.
    InjectionFixture() {
        c.RegisterInstance(a).RegisterInstance(b).RegisterInstance(named_c, "named");
        c.OnErrorLog += [this](const std::string& t) { errors.push_back(t); };
    }
    Container c;
    std::shared_ptr<DepA> a = std::make_shared<DepA>();
    std::shared_ptr<DepB> b = std::make_shared<DepB>();
    std::shared_ptr<DepC> named_c = std::make_shared<DepC>();
    std::vector<std::string> errors;
};

TEST_F(InjectionFixture, BuildUpInjectsAsTheTypeTheCallerNames) {
    Derived as_base;
    // The template argument, not the object's real type, selects the dependency list: Base's two
    // fields are filled and Derived's own stay null.
    c.BuildUp<Base>(as_base);
    EXPECT_EQ(as_base.BasePrivate(), a);
    EXPECT_EQ(as_base.BaseProtected(), b);
    EXPECT_EQ(as_base.Own(), nullptr);

    Derived as_own;
    // Here the type is deduced as Derived, so the outcome is reversed for the private fields:
    // Base's stays null and Derived's are set.
    c.BuildUp(as_own);
    EXPECT_EQ(as_own.BasePrivate(), nullptr);
    EXPECT_EQ(as_own.BaseProtected(), b);
    EXPECT_EQ(as_own.Own(), named_c);
    EXPECT_EQ(as_own.Second(), a);

    Leaf leaf;
    // This overload takes the type at run time; the dependency list is the one of the type passed
    // in.
    c.BuildUp(rt::TypeOf<Leaf>(), leaf);
    EXPECT_EQ(leaf.BaseProtected(), b);
    EXPECT_EQ(leaf.Own(), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(InjectionFixture, AMissingOrFailingDependencyLeavesItsFieldEmptyAndTheOthersInjected) {
    Container partial;
    std::vector<std::string> texts;
    partial.OnErrorLog += [&texts](const std::string& t) { texts.push_back(t); };
    // Two different failures are prepared: the factory for the named DepC throws, and DepA has no
    // registration at all.
    partial.RegisterCustom<DepC>([]() -> std::shared_ptr<DepC> { throw std::runtime_error("no C today"); },
                                 "named");
    partial.RegisterInstance(b);

    Derived d;
    c.BuildUp(d);  // filled first, so that the second BuildUp must clear what it cannot resolve
    partial.BuildUp(d);
    EXPECT_EQ(d.Own(), nullptr);
    EXPECT_EQ(d.Second(), nullptr);
    EXPECT_EQ(d.BaseProtected(), b);
    ASSERT_EQ(texts.size(), 2u);
    // The messages follow the order of the dependencies, _own before _second. A thrown error gives
    // the short type name, the error text and a newline; a missing registration gives the full
    // type name and no newline.
    EXPECT_EQ(texts[0], "Cannot resolve dependency for type DepC no C today\n");
    EXPECT_EQ(texts[1], "Cannot resolve dependency for type Test.Inject.DepA");
}

TEST_F(InjectionFixture, AnObjectOfTheWrongTypeInAFieldThrowsToTheCaller) {
    // Takes the place of the fixture's DepA registration. The factory returns a plain ObjectPtr,
    // so the compiler cannot notice that it holds a DepB; the mismatch shows only when the field
    // is filled.
    c.RegisterCustom(rt::TypeOf<DepA>(), [] { return ObjectPtr(std::make_shared<DepB>()); });
    Base base;
    EXPECT_THROW(c.BuildUp(base), InvalidCastException);
    DepA not_a_base;
    // This time the object to be filled, not its dependency, has the wrong type for the list that
    // was named.
    EXPECT_THROW(c.BuildUp(rt::TypeOf<Base>(), not_a_base), InvalidCastException);
}

class Dependent : public rt::Object, public IDependent {
    FOX_INLINE_CLASS(Dependent, "Test.Inject.Dependent", rt::Object, IDependent)
    FOX_DEPENDENCIES(Dependent, FOX_DEPENDENCY(dep))
public:
    // Stores the field as it is at the time of the call, so a null in seen would show that the
    // callback ran before injection. The entry is added before the throw.
    void OnInjected() override {
        seen.push_back(dep);
        if (fail) throw std::runtime_error("not ready");
    }
    std::shared_ptr<DepA> dep;
    std::vector<std::shared_ptr<DepA>> seen;
    bool fail = false;
};

TEST_F(InjectionFixture, OnInjectedRunsAfterEveryBuildUpAndItsErrorIsReportedThenRethrown) {
    Dependent d;
    c.BuildUp(d);
    c.BuildUp(d);
    EXPECT_EQ(d.seen, (std::vector<std::shared_ptr<DepA>>{a, a}));

    std::vector<std::string> reported;
    // The handler is given an exception_ptr, so it must rethrow to read the text; the catch keeps
    // that exception from leaving the handler.
    c.OnInjectedException += [&reported](const std::exception_ptr& e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            reported.emplace_back(x.what());
        }
    };
    d.fail = true;
    EXPECT_THROW(c.BuildUp(d), std::runtime_error);
    EXPECT_EQ(reported, std::vector<std::string>{"not ready"});
}

// Singletons that depend on each other in a circle.
struct CircleB;
struct CircleA : rt::Object {
    FOX_INLINE_CLASS(CircleA, "Test.Inject.CircleA", rt::Object)
    FOX_DEPENDENCIES(CircleA, FOX_DEPENDENCY(b))
public:
    std::shared_ptr<CircleB> b;
};
struct CircleB : rt::Object {
    FOX_INLINE_CLASS(CircleB, "Test.Inject.CircleB", rt::Object)
    FOX_DEPENDENCIES(CircleB, FOX_DEPENDENCY(a))
public:
    std::shared_ptr<CircleA> a;
};

TEST(CycleTest, SingletonsInACircleReceiveEachOthersSingleInstance) {
    Container c;
    std::vector<std::string> errors;
    c.OnErrorLog += [&errors](const std::string& t) { errors.push_back(t); };
    c.RegisterSingleton<CircleA>().RegisterSingleton<CircleB>();
    // Creating A needs B, and B's field needs the A that is still being built. This can only work
    // if a singleton is kept before its own fields are injected.
    auto a = c.Resolve<CircleA>();
    auto b = c.Resolve<CircleB>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->b, b);
    EXPECT_EQ(b->a, a);
    EXPECT_TRUE(errors.empty());
    a->b.reset();  // the circle of owners would outlive the test
}

struct SelfLoop : rt::Object {
    FOX_INLINE_CLASS(SelfLoop, "Test.Inject.SelfLoop", rt::Object)
    FOX_DEPENDENCIES(SelfLoop, FOX_DEPENDENCY(next))
public:
    std::shared_ptr<SelfLoop> next;
};

TEST(CycleTest, NewObjectRegistrationsThatResolveThemselvesAreReportedNotRecursed) {
    Container c;
    std::vector<std::string> errors;
    c.OnErrorLog += [&errors](const std::string& t) { errors.push_back(t); };
    // Each request makes a new object, so filling next asks for a SelfLoop while one is under
    // construction. The inner request gives null and the outer object is still returned.
    c.RegisterType<SelfLoop>();
    auto loop = c.Resolve<SelfLoop>();
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->next, nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{
                          "Cannot resolve dependency for type Test.Inject.SelfLoop: circular dependency"});

    // Two factories that ask for each other.
    Container f;
    std::vector<std::string> f_errors;
    f.OnErrorLog += [&f_errors](const std::string& t) { f_errors.push_back(t); };
    // Resolving DepA runs this factory, which asks for DepB, whose factory asks for DepA again.
    // That last request is refused with null, so both factories return null in turn, and only the
    // request that closes the circle is reported.
    f.RegisterCustom([&f] { return f.Resolve<DepB>() ? std::make_shared<DepA>() : nullptr; });
    f.RegisterCustom([&f] { return f.Resolve<DepA>() ? std::make_shared<DepB>() : nullptr; });
    EXPECT_EQ(f.Resolve<DepA>(), nullptr);
    ASSERT_EQ(f_errors.size(), 1u);
    EXPECT_EQ(f_errors[0], "Cannot resolve dependency for type Test.Inject.DepA: circular dependency");
}

struct Transient;
struct Keeper : rt::Object {
    FOX_INLINE_CLASS(Keeper, "Test.Inject.Keeper", rt::Object)
    FOX_DEPENDENCIES(Keeper, FOX_DEPENDENCY(transient))
public:
    std::shared_ptr<Transient> transient;
};
struct Transient : rt::Object {
    FOX_INLINE_CLASS(Transient, "Test.Inject.Transient", rt::Object)
    FOX_DEPENDENCIES(Transient, FOX_DEPENDENCY(keeper))
public:
    std::shared_ptr<Keeper> keeper;
};

TEST(CycleTest, AFreshObjectMayReachItselfThroughAKeptSingleton) {
    // Transient -> singleton Keeper -> a second Transient -> the kept Keeper: finite, no error.
    Container c;
    std::vector<std::string> errors;
    c.OnErrorLog += [&errors](const std::string& t) { errors.push_back(t); };
    c.RegisterType<Transient>().RegisterSingleton<Keeper>();
    auto t = c.Resolve<Transient>();
    ASSERT_NE(t->keeper, nullptr);
    ASSERT_NE(t->keeper->transient, nullptr);
    // t is the object asked for; the Keeper holds a second Transient, made while t was being
    // filled.
    EXPECT_NE(t->keeper->transient, t);
    EXPECT_EQ(t->keeper->transient->keeper, t->keeper);
    EXPECT_TRUE(errors.empty());
    // The Keeper and the second Transient own each other, so one link has to be cut for both to be
    // freed.
    t->keeper->transient.reset();
}

struct FlakyConstruction : rt::Object {
    FOX_INLINE_CLASS(FlakyConstruction, "Test.Inject.FlakyConstruction", rt::Object)
public:
    // Static, so it counts across instances and containers: only the first construction in the
    // process throws.
    static inline int attempts = 0;
    FlakyConstruction() {
        if (++attempts == 1) throw std::runtime_error("first construction fails");
    }
};

// Construction succeeds and the error comes from OnInjected, so an instance already exists when
// this type fails.
struct FailsFirstInjection : rt::Object, IDependent {
    FOX_INLINE_CLASS(FailsFirstInjection, "Test.Inject.FailsFirstInjection", rt::Object, IDependent)
public:
    void OnInjected() override {
        if (++injections == 1) throw std::runtime_error("first injection fails");
    }
    int injections = 0;
};

TEST(SingletonTest, AFailedCreationKeepsNothingAndAFailedInjectionKeepsTheInstance) {
    Container c;
    c.RegisterSingleton<FlakyConstruction>();
    // The constructor threw, so there is no object to keep. The next Resolve constructs again,
    // which brings attempts to 2.
    EXPECT_EQ(c.Resolve<FlakyConstruction>(), nullptr);
    auto second = c.Resolve<FlakyConstruction>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(FlakyConstruction::attempts, 2);

    Container d;
    std::vector<std::string> errors;
    d.OnErrorLog += [&errors](const std::string& t) { errors.push_back(t); };
    d.RegisterSingleton<FailsFirstInjection>();
    // The caller gets null although the instance has been stored; the next Resolve hands out that
    // stored instance.
    EXPECT_EQ(d.Resolve<FailsFirstInjection>(), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Cannot resolve dependency for type FailsFirstInjection first injection fails\n");
    auto kept = d.Resolve<FailsFirstInjection>();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->injections, 1);  // kept, and never injected a second time
}

TEST(TypesCacheTest, PrepareCacheAcceptsTypesAheadOfUse) {
    Container c;
    // PrepareCache has to cope with the null entry at the end of this list.
    const rt::Type* types[] = {&rt::TypeOf<Derived>(), &rt::TypeOf<Leaf>(), nullptr};
    c.PrepareCache(types);
    // Registered after the cache was prepared: preparation concerns the fields of the types, not
    // what the container can already resolve.
    c.RegisterInstance(std::make_shared<DepB>());
    Leaf leaf;
    c.IgnoreResolveErrors = true;
    c.BuildUp(leaf);
    EXPECT_NE(leaf.BaseProtected(), nullptr);
}

}  // namespace
}  // namespace fox::core
