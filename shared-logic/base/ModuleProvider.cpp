/*
 * Creates a module once and hands out the same result afterwards. GetObject publishes the
 * container in a per-thread slot while the module's constructor runs, then has that container
 * build up the finished instance. The slot is restored even when construction throws.
 */
#include "shared-logic/base/ModuleProvider.h"

#include <exception>

#include "core/di/InvalidCastException.h"
#include "core/logging/ConsoleLog.h"
#include "runtime/DescribeException.h"
#include "runtime/Format.h"
#include "shared-logic/base/ISharedLogicModule.h"

namespace fox::shared {

namespace {

thread_local core::Container* constructing = nullptr;

// Publishes the container for the constructor that runs inside; nested creations restore the outer.
class ConstructionScope {
public:
    explicit ConstructionScope(core::Container& container) : previous_(constructing) {
        constructing = &container;
    }
    ~ConstructionScope() { constructing = previous_; }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

private:
    core::Container* previous_;
};

}  // namespace

ModuleProvider::ModuleProvider(const rt::Type& moduleType, DataMap datas)
    : module_type_(&moduleType), datas_(std::move(datas)) {}

core::Container* ModuleProvider::ConstructingContainer() {
    return constructing;
}

core::ObjectPtr ModuleProvider::GetObject(core::Container& container) {
    // Tests the flag, not the pointer: a failed construction is remembered as null and is not
    // tried again.
    if (created_) return instance_;
    // Comes before the try block and before created_ is set, so a wrong type throws on every call
    // instead of being logged.
    if (!rt::TypeOf<ISharedLogicModule>().IsAssignableFrom(*module_type_))
        throw core::InvalidCastException(module_type_->FullName(),
                                         rt::TypeOf<ISharedLogicModule>().FullName());

    core::ObjectPtr created;
    try {
        ConstructionScope scope(container);
        if (!module_type_->HasFactory())
            throw std::runtime_error("type " + module_type_->FullName() + " has no factory");
        created = module_type_->CreateInstance();
    } catch (...) {
        core::ConsoleLog::Write(
            core::LogType::Error,
            rt::Format("Can't create module instance of type {0}, exception: {1}", module_type_->FullName(),
                       rt::DescribeException(std::current_exception())));
    }
    // Recorded before BuildUp, so a request that comes back to this provider during the build-up
    // gets this instance rather than constructing a second one.
    created_ = true;
    instance_ = created;
    if (instance_) container.BuildUp(*module_type_, *instance_);
    return instance_;
}

}  // namespace fox::shared

FOX_TYPE(fox::shared::ModuleProvider)
