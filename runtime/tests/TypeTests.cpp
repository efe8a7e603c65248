/*
 * Declares a small hierarchy of classes, interfaces and a struct with the type macros, then checks
 * what TypeOf and Type::Find report about them. The event tests cover handler order, changes to
 * the handlers during a call, and exceptions.
 */
#include <gtest/gtest.h>

#include "runtime/Event.h"
#include "runtime/Object.h"

namespace fox::rt {
namespace {

class IService {
    FOX_INLINE_INTERFACE(IService, "Test.IService")
public:
    virtual int Value() const = 0;
};

class ILoadable {
    FOX_INLINE_INTERFACE(ILoadable, "Test.ILoadable")
};

class BaseService : public Object, public IService {
    FOX_INLINE_CLASS(BaseService, "Test.Services.BaseService", Object, IService)
public:
    int Value() const override { return 1; }
};

// Reaches IService only through its base and adds ILoadable itself, so the tests can tell
// inherited interfaces from direct ones.
class DerivedService : public BaseService, public ILoadable {
    FOX_INLINE_CLASS(DerivedService, "Test.Services.DerivedService", BaseService, ILoadable)
public:
    int Value() const override { return 2; }
};

struct PlainSignal {
    FOX_INLINE_STRUCT(PlainSignal, "Test.PlainSignal")
    int a = 0;
};

TEST(TypeTest, NamesKindsAndLookup) {
    const Type& t = TypeOf<DerivedService>();
    EXPECT_EQ(t.FullName(), "Test.Services.DerivedService");
    EXPECT_EQ(t.Name(), "DerivedService");
    // Types are compared by address, which relies on each type having a single Type object.
    EXPECT_EQ(t.BaseType(), &TypeOf<BaseService>());
    EXPECT_TRUE(TypeOf<IService>().IsInterface());
    EXPECT_TRUE(TypeOf<PlainSignal>().IsValueType());
    EXPECT_EQ(Type::Find("Test.Services.DerivedService"), &t);
    // Find accepts the short name as well as the full one.
    EXPECT_EQ(Type::Find("DerivedService"), &t);
    EXPECT_EQ(Type::Find("NoSuchType"), nullptr);
    // Registration happens at start-up, before any use of TypeOf.
    EXPECT_NE(Type::Find("Test.PlainSignal"), nullptr);
    // Designated initialisation works only on an aggregate, so the macro must leave the struct
    // one.
    PlainSignal s{.a = 3};
    EXPECT_EQ(s.a, 3);
}

TEST(TypeTest, AssignabilityFollowsBasesAndInterfaces) {
    const Type& derived = TypeOf<DerivedService>();
    EXPECT_TRUE(TypeOf<IService>().IsAssignableFrom(derived));  // inherited interface
    EXPECT_TRUE(TypeOf<ILoadable>().IsAssignableFrom(derived));
    EXPECT_TRUE(TypeOf<Object>().IsAssignableFrom(derived));
    EXPECT_TRUE(TypeOf<BaseService>().IsAssignableFrom(derived));
    EXPECT_FALSE(derived.IsAssignableFrom(TypeOf<BaseService>()));
    EXPECT_FALSE(TypeOf<ILoadable>().IsAssignableFrom(TypeOf<BaseService>()));
    EXPECT_TRUE(derived.IsSubclassOf(TypeOf<Object>()));
    // IsSubclassOf follows base classes only; an interface counts for IsAssignableFrom but not
    // here.
    EXPECT_FALSE(derived.IsSubclassOf(TypeOf<IService>()));
}

TEST(TypeTest, RuntimeTypeAndFactory) {
    std::shared_ptr<Object> o = TypeOf<DerivedService>().CreateInstance();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(&o->GetType(), &TypeOf<DerivedService>());
    // Object and IService are unrelated bases, so the cast is resolved at run time from the
    // object's real type and gives null if it fails.
    auto svc = std::dynamic_pointer_cast<IService>(o);  // cross-cast to an interface
    ASSERT_NE(svc, nullptr);
    EXPECT_EQ(svc->Value(), 2);
    EXPECT_FALSE(TypeOf<IService>().HasFactory());
    // Without a factory the result is null, not an exception.
    EXPECT_EQ(TypeOf<IService>().CreateInstance(), nullptr);
}

TEST(TypeTest, UndeclaredTypesGetAutomaticNames) {
    // Const and reference qualifiers are stripped, so both spellings share one Type.
    EXPECT_EQ(&TypeOf<int>(), &TypeOf<const int&>());
    EXPECT_EQ(TypeOf<int>().FullName(), "int");
    EXPECT_TRUE(TypeOf<int>().IsValueType());
}

// Invoke works on the handlers present when it starts: the first call gives a1 and b1 although b
// is removed meanwhile. Once a is removed too, only c remains, giving c2.
TEST(EventTest, OrderRemovalAndSnapshotDuringInvoke) {
    Event<int> ev;
    std::vector<std::string> calls;
    Subscription second;
    // The lambda captures second by reference, so it sees the subscription assigned below, before
    // the first Invoke.
    Subscription first = ev.Add([&](int v) {
        calls.push_back("a" + std::to_string(v));
        ev.Remove(second);  // removed meanwhile: still runs now
        ev.Add([&](int w) { calls.push_back("c" + std::to_string(w)); });  // added meanwhile: not now
    });
    second = ev += [&](int v) { calls.push_back("b" + std::to_string(v)); };
    ev.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
    calls.clear();
    ev.Remove(first);
    ev.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"c2"}));
    EXPECT_FALSE(ev.Remove(first));
}

// A throwing handler ends the invocation: the exception reaches the caller and later handlers do
// not run.
TEST(EventTest, ExceptionLeavesInvocation) {
    Event<> ev;
    int after = 0;
    ev += [] { throw std::runtime_error("boom"); };
    ev += [&] { ++after; };
    EXPECT_THROW(ev.Invoke(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

}  // namespace
}  // namespace fox::rt
