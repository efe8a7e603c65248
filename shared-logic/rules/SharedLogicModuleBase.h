#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/di/Container.h"
#include "runtime/DateTime.h"
#include "runtime/Format.h"
#include "runtime/Json.h"
#include "runtime/Object.h"
#include "shared-logic/base/IScheduledActionCaller.h"
#include "shared-logic/base/ISharedLogicModule.h"

namespace fox::shared {

class ISharedLogic;
class ISerializer;

// What every rules module has whatever its state record: its container, lazy access to the engine,
// and the engine's defaults of the hooks. SharedLogicModule<T> adds the state.
//
// A module's container is set before its constructor body runs: modules are created by a
// ModuleProvider, which publishes the container for the base constructor to read. So modules stay
// default-constructible and the registry's factory creates them by type.
class SharedLogicModuleBase : public rt::Object, public ISharedLogicModule {
public:
    // The engine's container (or a composite's child container). Not owned: the container holds the
    // module and outlives it.
    core::Container* Container() const { return container_; }
    void Container(core::Container* container) { container_ = container; }

    int32_t MakeDefaultStatePriority() override { return 1; }
    // The state as JSON, for the engine's debugging dump.
    virtual nlohmann::ordered_json RawStateJson() = 0;
    void OnDependenciesResolved() override {}

    // Creates a module of `type` whose container is `container` from the start, then injects its
    // dependencies from `container` and runs its OnInjected. A failure to create it is logged ("Can't
    // create module instance of type {0}, exception: {1}") and gives null. Creation without the
    // injection (`instantBuildUp` false) is not offered: the module provider always injects, and
    // nothing asks for it; it is an std::invalid_argument.
    static std::shared_ptr<rt::Object> InstantiateSharedLogicModule(core::Container& container,
                                                                    const rt::Type& type,
                                                                    bool instantBuildUp);

protected:
    SharedLogicModuleBase();

    // The engine, resolved from the container on first use and kept; std::logic_error if absent.
    ISharedLogic& SharedLogic();
    IScheduledActionCaller& ScheduledActionCaller();
    ISerializer& Serializer();
    void Log(const std::string& message);
    // A formatted line (rt::Format), composed only when someone reads the log.
    template <class First, class... Rest>
    void Log(std::string_view format, const First& first, const Rest&... rest) {
        if (Logging()) Log(rt::Format(format, first, rest...));
    }
    bool Logging();
    // "Now" of the running command.
    rt::DateTime CommandTimestamp();

private:
    std::shared_ptr<ISharedLogic> _sharedLogic;
    std::shared_ptr<IScheduledActionCaller> _scheduledActionCaller;
    core::Container* container_ = nullptr;
};

}  // namespace fox::shared
