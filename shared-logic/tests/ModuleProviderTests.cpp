/*
 * Exercises ModuleProvider, which creates a shared-logic module from its run-time type. GetObject
 * makes the container available through a static accessor, runs the constructor, fills in the
 * declared dependencies and then keeps the instance for later calls. The probe classes record what
 * they could see at each step, and the tests call the provider both directly and through a
 * container. A type that is not a module and a constructor that throws end differently: the first
 * raises an exception, the second logs and gives null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/di/Container.h"
#include "core/di/DependencyTable.h"
#include "core/di/InvalidCastException.h"
#include "core/logging/ConsoleLog.h"
#include "engine/log/CaptureLogSink.h"
#include "shared-logic/base/ISharedLogicModule.h"
#include "shared-logic/base/ModuleProvider.h"

namespace fox::shared {
namespace {

struct ProbeService : rt::Object {
    FOX_INLINE_CLASS(ProbeService, "Tests.ModuleProvider.ProbeService", rt::Object)
};

// Implements the module interface with empty bodies, so that each derived probe adds just the
// behaviour under test.
class ProbeModuleBase : public rt::Object, public ISharedLogicModule {
    FOX_INLINE_CLASS(ProbeModuleBase, "Tests.ModuleProvider.ProbeModuleBase", rt::Object, ISharedLogicModule)
public:
    std::vector<uint8_t> SerializedState() override { return {}; }
    void SerializedState(const std::vector<uint8_t>&) override {}
    void MakeDefaultState() override {}
    std::shared_ptr<rt::Object> RawState() override { return nullptr; }
    int32_t MakeDefaultStatePriority() override { return 1; }
    void OnDependenciesResolved() override {}
};

// Records what its constructor could see.
class ProbeModule : public ProbeModuleBase {
    FOX_INLINE_CLASS(ProbeModule, "Tests.ModuleProvider.ProbeModule", ProbeModuleBase)
    FOX_DEPENDENCIES(ProbeModule, FOX_DEPENDENCY(_service))
public:
    // The accessor has to be read here, during construction, because it is null again once
    // GetObject returns. Dependencies are not yet filled in at this point.
    ProbeModule() : ContainerInConstructor(ModuleProvider::ConstructingContainer()) { ++Constructed; }
    core::Container* ContainerInConstructor;
    std::shared_ptr<ProbeService> Service() const { return _service; }
    // Shared by all instances and kept between tests, so a test that counts has to reset it first.
    static inline int Constructed = 0;

private:
    std::shared_ptr<ProbeService> _service;
};

class FailingModule : public ProbeModuleBase {
    FOX_INLINE_CLASS(FailingModule, "Tests.ModuleProvider.FailingModule", ProbeModuleBase)
public:
    FailingModule() { throw std::runtime_error("no state"); }
};

// Has a run-time type like the probes but does not implement ISharedLogicModule, which is what
// makes the provider reject it.
struct NotAModule : rt::Object {
    FOX_INLINE_CLASS(NotAModule, "Tests.ModuleProvider.NotAModule", rt::Object)
};

TEST(ModuleProviderTest, ContainerIsSetBeforeTheConstructorAndTheInstanceIsKept) {
    auto container = std::make_shared<core::Container>();
    auto service = std::make_shared<ProbeService>();
    // Has to be registered before GetObject, which looks the probe's dependency up in this
    // container.
    container->RegisterInstance(service);
    ModuleProvider provider(rt::TypeOf<ProbeModule>(), {});
    EXPECT_EQ(ModuleProvider::ConstructingContainer(), nullptr);

    ProbeModule::Constructed = 0;
    auto module = std::dynamic_pointer_cast<ProbeModule>(provider.GetObject(*container));
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->ContainerInConstructor, container.get());
    EXPECT_EQ(module->Service(), service);  // built up after construction
    EXPECT_EQ(ModuleProvider::ConstructingContainer(), nullptr);

    // The second call returns the kept instance; the counter staying at 1 proves that no other was
    // built and dropped.
    EXPECT_EQ(provider.GetObject(*container), module);
    EXPECT_EQ(ProbeModule::Constructed, 1);
}

TEST(ModuleProviderTest, ThroughTheContainer) {
    auto container = std::make_shared<core::Container>();
    // With the provider registered for the type, Resolve goes through it, so the constructor sees
    // the very container that was asked.
    container->RegisterTypeProvider(
        rt::TypeOf<ProbeModule>(),
        std::make_shared<ModuleProvider>(rt::TypeOf<ProbeModule>(), ModuleProvider::DataMap{}));
    auto first = container->Resolve<ProbeModule>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ContainerInConstructor, container.get());
    EXPECT_EQ(container->Resolve<ProbeModule>(), first);
}

TEST(ModuleProviderTest, NotAModuleIsAnInvalidCast) {
    core::Container container;
    ModuleProvider provider(rt::TypeOf<NotAModule>(), {});
    // The wrong type is reported to the caller as an exception and not turned into null like a
    // failing constructor.
    EXPECT_THROW(provider.GetObject(container), core::InvalidCastException);
}

TEST(ModuleProviderTest, FailingConstructorIsLoggedAndGivesNull) {
    auto sink = std::make_shared<engine::CaptureLogSink>();
    // The sink is set for the whole process, so it must be in place before GetObject logs and be
    // taken out afterwards.
    core::ConsoleLog::SetSink(sink);
    core::Container container;
    ModuleProvider provider(rt::TypeOf<FailingModule>(), {});
    EXPECT_EQ(provider.GetObject(container), nullptr);
    // The accessor has to be cleared on the throwing path too, or later code would see a container
    // whose construction step is long over.
    EXPECT_EQ(ModuleProvider::ConstructingContainer(), nullptr);
    // Detached before the assertions, because a failing ASSERT returns at once and would leave the
    // sink in place for other tests.
    core::ConsoleLog::SetSink(nullptr);
    const auto errors = sink->Lines(core::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "Can't create module instance of type Tests.ModuleProvider.FailingModule, exception: no state");
}

}  // namespace
}  // namespace fox::shared
