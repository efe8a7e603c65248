#include "core/tasks/generic/ContainerInitializationTask.h"

#include <memory>

#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"

namespace fox::core {

void ContainerInitializationTask::AutoCompletedRun() {
    ConsoleLog::Write(LogType::Log, "Register container");
    std::shared_ptr<Container> global = ContainerHolder::Container();
    // A container must not own itself: the registration answers it while it lives.
    global->RegisterCustom<Container>([weak = std::weak_ptr<Container>(global)] { return weak.lock(); });
}

}  // namespace fox::core

FOX_TYPE(fox::core::ContainerInitializationTask)
