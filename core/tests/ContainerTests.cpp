#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/di/Container.h"
#include "core/di/ContainerExtensions.h"
#include "core/di/ContainerHolder.h"
#include "core/di/Feature.h"
#include "core/di/FeaturesCollection.h"
#include "core/di/GameContainer.h"
#include "core/di/IDependent.h"
#include "core/di/providers/InstanceProviderNonGeneric.h"

namespace fox::core {
namespace {

class IService {
    FOX_INLINE_INTERFACE(IService, "Test.Di.IService")
public:
    virtual int Id() const = 0;
};

class IOther {
    FOX_INLINE_INTERFACE(IOther, "Test.Di.IOther")
};

class ServiceA : public rt::Object, public IService, public IOther {
    FOX_INLINE_CLASS(ServiceA, "Test.Di.ServiceA", rt::Object, IService, IOther)
public:
    int Id() const override { return 1; }
};

class ServiceB : public rt::Object, public IService {
    FOX_INLINE_CLASS(ServiceB, "Test.Di.ServiceB", rt::Object, IService)
public:
    int Id() const override { return 2; }
};

class Unrelated : public rt::Object {
    FOX_INLINE_CLASS(Unrelated, "Test.Di.Unrelated", rt::Object)
};

// Collects the container's error texts.
struct ErrorLog {
    explicit ErrorLog(Container& c) {
        c.OnErrorLog += [this](const std::string& text) { texts.push_back(text); };
    }
    std::vector<std::string> texts;
};

TEST(ContainerTest, NamedAndUnnamedKeysAreDistinct) {
    Container c;
    ErrorLog errors(c);
    auto unnamed = std::make_shared<ServiceA>();
    auto named = std::make_shared<ServiceA>();
    c.RegisterInstance(unnamed);
    c.RegisterInstance(named, "a");

    EXPECT_EQ(c.Resolve<ServiceA>(), unnamed);
    EXPECT_EQ(c.Resolve<ServiceA>("a"), named);
    EXPECT_EQ(c.Resolve<ServiceA>("b"), nullptr);
    ASSERT_EQ(errors.texts.size(), 1u);
    EXPECT_EQ(errors.texts[0], "Cannot resolve dependency for type Test.Di.ServiceA");

    Container only_named;
    ErrorLog named_errors(only_named);
    only_named.RegisterInstance(named, "a");
    EXPECT_EQ(only_named.Resolve<ServiceA>(), nullptr);
    EXPECT_EQ(named_errors.texts.size(), 1u);
    EXPECT_TRUE(only_named.IsRegistred<ServiceA>("a"));
    EXPECT_FALSE(only_named.IsRegistred<ServiceA>());
}

TEST(ContainerTest, ReplacingAProviderKeepsTheKeysPlace) {
    Container c;
    auto first = std::make_shared<ServiceA>();
    auto replacement = std::make_shared<ServiceA>();
    auto b = std::make_shared<ServiceB>();
    c.RegisterInstance<IService>(first, "x");
    c.RegisterInstance<IService>(b);
    c.RegisterInstance<IService>(replacement, "x");

    EXPECT_EQ(c.Resolve<IService>("x"), replacement);
    auto all = c.ResolveAll<IService>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], replacement);
    EXPECT_EQ(all[1], b);
}

// Holds the container it is registered in, as services that register others do.
class Holder : public rt::Object {
    FOX_INLINE_CLASS(Holder, "Test.Di.Holder", rt::Object)
public:
    ~Holder() override {
        if (saw_service) *saw_service = container->IsRegistred<ServiceA>();
    }
    std::shared_ptr<Container> container;
    bool* saw_service = nullptr;
};

TEST(ContainerTest, ClearLetsGoOfWhatHoldsTheContainer) {
    auto container = std::make_shared<Container>();
    std::weak_ptr<Container> weak = container;
    auto holder = std::make_shared<Holder>();
    holder->container = container;
    bool saw_service = true;
    holder->saw_service = &saw_service;
    std::weak_ptr<Holder> weak_holder = holder;
    container->RegisterInstance(holder);
    container->RegisterInstance(std::make_shared<ServiceA>());
    holder.reset();
    container.reset();
    ASSERT_FALSE(weak.expired());  // the cycle that Clear is for

    weak.lock()->Clear();
    EXPECT_TRUE(weak_holder.expired());
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(saw_service);  // going, the holder found the container already empty
}

TEST(ContainerTest, ChildAsksItsParentAndUnregisterUncoversTheParentsKey) {
    auto parent = std::make_shared<Container>();
    auto child = std::make_shared<GameContainer>();
    child->ParentContainer = parent;
    auto from_parent = std::make_shared<ServiceA>();
    auto from_child = std::make_shared<ServiceA>();
    parent->RegisterInstance(from_parent);

    EXPECT_EQ(child->Resolve<ServiceA>(), from_parent);
    EXPECT_FALSE(child->IsRegistred<ServiceA>());

    child->RegisterInstance(from_child);
    EXPECT_EQ(child->Resolve<ServiceA>(), from_child);
    EXPECT_TRUE(child->Unregister<ServiceA>());
    EXPECT_FALSE(child->Unregister<ServiceA>());
    EXPECT_EQ(child->Resolve<ServiceA>(), from_parent);
    EXPECT_TRUE(parent->IsRegistred<ServiceA>());
}

TEST(ContainerTest, MissingKeysFollowTheParentsRulesAndIgnoreResolveErrors) {
    auto parent = std::make_shared<Container>();
    Container child;
    child.ParentContainer = parent;
    ErrorLog parent_errors(*parent);
    ErrorLog child_errors(child);

    child.IgnoreResolveErrors = true;  // the parent decides, not the child
    EXPECT_EQ(child.Resolve<ServiceA>(), nullptr);
    EXPECT_EQ(parent_errors.texts.size(), 1u);
    EXPECT_TRUE(child_errors.texts.empty());

    parent->IgnoreResolveErrors = true;
    EXPECT_EQ(child.Resolve<ServiceA>(), nullptr);
    EXPECT_EQ(parent_errors.texts.size(), 1u);
}

TEST(ContainerTest, ResolveAllListsEachObjectOnceInChainOrder) {
    auto parent = std::make_shared<Container>();
    Container child;
    child.ParentContainer = parent;
    auto shared = std::make_shared<ServiceA>();
    auto b = std::make_shared<ServiceB>();
    parent->RegisterInstance<IService>(b, "b");
    parent->RegisterInstance<IService>(shared);
    child.RegisterInstance(shared);  // under its class in the child
    child.RegisterInstance<Unrelated>(std::make_shared<Unrelated>());

    auto all = child.ResolveAll<IService>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], shared);  // the child's registration comes first
    EXPECT_EQ(all[1], b);

    Container singletons;
    singletons.RegisterSingleton<ServiceA>("one").RegisterSingleton<ServiceA>("two");
    auto two = singletons.ResolveAll<ServiceA>();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    EXPECT_EQ(singletons.Resolve<ServiceA>("one"), two[0]);  // ResolveAll created the lazy singletons
}

TEST(ContainerTest, ResolveAllListsAFailedProviderOnceAsAbsentAndReportsIt) {
    Container c;
    ErrorLog errors(c);
    c.RegisterCustom<IService>([]() -> std::shared_ptr<ServiceA> { throw std::runtime_error("boom"); },
                               "bad");
    c.RegisterCustom<IService>([]() -> std::shared_ptr<ServiceA> { return nullptr; }, "empty");
    c.RegisterInstance<IService>(std::make_shared<ServiceB>());

    auto all = c.ResolveAll<IService>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], nullptr);
    EXPECT_EQ(all[1]->Id(), 2);
    ASSERT_EQ(errors.texts.size(), 1u);
    EXPECT_EQ(errors.texts[0], "Cannot resolve dependency for type IService bad boom\n");
}

TEST(ContainerTest, ProvidersProduceAsTheirKindSays) {
    Container c;
    c.RegisterType<IService, ServiceA>("new");
    c.RegisterSingleton<IService, ServiceB>("single");
    int calls = 0;
    c.RegisterCustom<IService>([&calls] {
        ++calls;
        return std::make_shared<ServiceB>();
    });

    auto n1 = c.Resolve<IService>("new");
    EXPECT_EQ(n1->Id(), 1);
    EXPECT_NE(n1, c.Resolve<IService>("new"));
    EXPECT_EQ(c.Resolve<IService>("single"), c.Resolve<IService>("single"));
    c.Resolve<IService>();
    c.Resolve<IService>();
    EXPECT_EQ(calls, 2);

    // Each provider serves one registration: the same class as a singleton under two keys is two objects.
    c.RegisterSingleton<ServiceA>().RegisterSingleton<IService, ServiceA>();
    EXPECT_NE(c.Resolve<ServiceA>().get(), dynamic_cast<ServiceA*>(c.Resolve<IService>().get()));
}

TEST(ContainerTest, CustomSingletonKeepsTheFirstPresentResult) {
    Container c;
    int calls = 0;
    c.RegisterCustomSingleton([&calls]() -> std::shared_ptr<ServiceA> {
        return ++calls == 1 ? nullptr : std::make_shared<ServiceA>();
    });
    c.IgnoreResolveErrors = true;
    EXPECT_EQ(c.Resolve<ServiceA>(), nullptr);
    auto kept = c.Resolve<ServiceA>();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(c.Resolve<ServiceA>(), kept);
    EXPECT_EQ(calls, 2);
}

class DerivedA : public ServiceA {
    FOX_INLINE_CLASS(DerivedA, "Test.Di.DerivedA", ServiceA)
};

class CountingWrapper final : public IProviderWrapper {
public:
    ObjectPtr GetObject(Container&) override {
        ++calls;
        if (!obj) obj = std::make_shared<DerivedA>();
        return obj;
    }
    int calls = 0;
    ObjectPtr obj;
};

TEST(ContainerTest, TypeProviderWithInheritanceCoversTheClassChainButNotTheRootOrInterfaces) {
    Container c;
    auto wrapper = std::make_shared<CountingWrapper>();
    c.RegisterTypeProviderWithInheritance(rt::TypeOf<DerivedA>(), wrapper);
    EXPECT_EQ(c.Resolve<DerivedA>(), c.Resolve<ServiceA>());
    EXPECT_FALSE(c.IsRegistred<rt::Object>());
    EXPECT_FALSE(c.IsRegistred<IService>());
    // One wrapper under two keys, one object: ResolveAll lists it once.
    EXPECT_EQ(c.ResolveAll<rt::Object>().size(), 1u);
}

TEST(ContainerTest, TypedResolveOfAnotherTypeThrowsToTheCaller) {
    Container c;
    c.RegisterCustom(rt::TypeOf<ServiceA>(), [] { return ObjectPtr(std::make_shared<Unrelated>()); });
    EXPECT_NE(c.Resolve(rt::TypeOf<ServiceA>()), nullptr);
    EXPECT_THROW(c.Resolve<ServiceA>(), InvalidCastException);
}

TEST(ContainerTest, RegisterInstanceInterfacesUsesTheRunTimeTypeAndSkipsExcluded) {
    Container c;
    std::shared_ptr<IService> svc = std::make_shared<ServiceA>();
    ContainerExtensions::RegisterInstanceInterfaces(c, svc, {&rt::TypeOf<IOther>()});
    EXPECT_EQ(c.Resolve<IService>(), svc);
    EXPECT_FALSE(c.IsRegistred<IOther>());
    EXPECT_FALSE(c.IsRegistred<ServiceA>());
}

TEST(ContainerTest, FeaturesRegisterTheirObjectInOrder) {
    Container c;
    auto first = std::make_shared<ServiceA>();
    auto second = std::make_shared<ServiceB>();
    FeaturesCollection features;
    features.AddFeature(std::make_shared<Feature<IService>>(first))
        .AddFeature(std::make_shared<Feature<IService>>(second));
    features.Visit(c);
    EXPECT_EQ(c.Resolve<IService>(), second);
}

TEST(ContainerHolderTest, FirstReadCreatesAndKeepsTheGlobalContainer) {
    ContainerHolder::SetContainer(nullptr);
    EXPECT_FALSE(ContainerHolder::Exists());
    auto global = ContainerHolder::Container();
    ASSERT_NE(global, nullptr);
    EXPECT_TRUE(ContainerHolder::Exists());
    EXPECT_EQ(ContainerHolder::Container(), global);

    std::shared_ptr<ServiceA> slot;
    EXPECT_FALSE(ContainerExtensions::GetDependencyIfReady(slot));
    auto a = std::make_shared<ServiceA>();
    global->RegisterInstance(a);
    EXPECT_TRUE(ContainerExtensions::GetDependencyIfReady(slot));
    EXPECT_EQ(slot, a);

    auto replacement = std::make_shared<Container>();
    ContainerHolder::SetContainer(replacement);
    EXPECT_EQ(ContainerHolder::Container(), replacement);
    ContainerHolder::SetContainer(nullptr);
}

}  // namespace
}  // namespace fox::core
