#include "backend/startup/BackendStartupEntries.h"

#include "backend/login/LoginTask.h"
#include "backend/services/InventoryListenerService.h"
#include "backend/services/SharedTimeContextService.h"
#include "backend/startup/BackendInitializationTask.h"
#include "backend/startup/DefinitionsInitializationTask.h"
#include "backend/startup/LocalizationInitializationTask.h"
#include "backend/startup/SharedLogicInitializationTask.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"

namespace fox::backend::startup {
namespace {

template <class T>
std::pair<std::string, TaskFactory> Entry(const char* name) {
    return {name, [] { return std::shared_ptr<core::Task>(std::make_shared<T>()); }};
}

}  // namespace

std::vector<std::pair<std::string, TaskFactory>> Entries() {
    return {
        Entry<DefinitionsInitializationTask>("DefinitionsInitializationTask"),
        Entry<LocalizationInitializationTask>("LocalizationInitializationTask"),
        Entry<BackendInitializationTask>("BackendInitializationTask"),
        Entry<Login::LoginTask>("LoginTask"),
        Entry<SharedLogicInitializationTask>("SharedLogicInitializationTask"),
        Entry<core::RegisterAndLoadServiceTask<SharedLogicClient::SharedTimeContextService>>(
            "SharedTimeContextService"),
        Entry<core::RegisterAndLoadServiceTask<SharedLogicClient::InventoryListenerService>>(
            "InventoryListenerService"),
    };
}

}  // namespace fox::backend::startup
