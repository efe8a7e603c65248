/*
 * Gives a rules module its way back to the engine through the container noted at construction. The
 * engine and the scheduled-action caller are each resolved on first use and kept, while the
 * serializer, the log and the command time are reached through the engine. A module built without
 * a container constructs normally, but its first call to the engine throws std::logic_error.
 */
#include "shared-logic/rules/SharedLogicModuleBase.h"

#include <stdexcept>

#include "shared-logic/base/ModuleProvider.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "shared-logic/serialization/ISerializer.h"

namespace fox::shared {

SharedLogicModuleBase::SharedLogicModuleBase() : container_(ModuleProvider::ConstructingContainer()) {}

std::shared_ptr<rt::Object> SharedLogicModuleBase::InstantiateSharedLogicModule(core::Container& container,
                                                                                const rt::Type& type,
                                                                                bool instantBuildUp) {
    if (!instantBuildUp)
        throw std::invalid_argument("Modules are always created with their dependencies injected");
    ModuleProvider provider(type, {});
    return provider.GetObject(container);
}

ISharedLogic& SharedLogicModuleBase::SharedLogic() {
    // A failed lookup is not remembered, so a later call tries again; after a success, setting
    // another container no longer changes the engine used.
    if (!_sharedLogic) {
        if (container_) _sharedLogic = container_->Resolve<ISharedLogic>();
        if (!_sharedLogic)
            throw std::logic_error("Module " + GetType().Name() + " has no rules engine in its container");
    }
    return *_sharedLogic;
}

IScheduledActionCaller& SharedLogicModuleBase::ScheduledActionCaller() {
    if (!_scheduledActionCaller) {
        if (container_) _scheduledActionCaller = container_->Resolve<IScheduledActionCaller>();
        if (!_scheduledActionCaller)
            throw std::logic_error("Module " + GetType().Name() +
                                   " has no scheduled-action caller in its container");
    }
    return *_scheduledActionCaller;
}

ISerializer& SharedLogicModuleBase::Serializer() {
    // Asked of the engine on each call, so a serializer replaced there takes effect at once;
    // callers should not keep the returned reference.
    const std::shared_ptr<ISerializer>& serializer = SharedLogic().Serializer();
    if (!serializer) throw std::logic_error("The rules engine has no serializer");
    return *serializer;
}

void SharedLogicModuleBase::Log(const std::string& message) {
    SharedLogic().Log(message);
}

bool SharedLogicModuleBase::Logging() {
    return SharedLogic().Logging();
}

rt::DateTime SharedLogicModuleBase::CommandTimestamp() {
    return SharedLogic().CommandTimestamp();
}

}  // namespace fox::shared
