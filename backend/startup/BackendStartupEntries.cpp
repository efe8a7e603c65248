/*
 * Pairs entry names with factories, so building the list creates no task; each call of a factory
 * makes a fresh one. The names act as keys for the start-up lists, so a respelled name no longer
 * matches the list that uses it.
 */
#include "backend/startup/BackendStartupEntries.h"

#include "backend/login/LoginTask.h"
#include "backend/services/ABTestSettingsProviderTask.h"
#include "backend/services/ABTestingService.h"
#include "backend/services/BackendMailingService.h"
#include "backend/services/InventoryListenerService.h"
#include "backend/services/SharedTimeContextService.h"
#include "backend/startup/BackendInitializationTask.h"
#include "backend/startup/DefinitionsInitializationTask.h"
#include "backend/startup/LocalizationInitializationTask.h"
#include "backend/startup/SharedLogicInitializationTask.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"

namespace fox::backend::startup {
std::vector<std::pair<std::string, TaskFactory>> Entries() {
    // Position here does not replace the order in which tasks must run: the localization task
    // throws unless the definitions provider is already registered. A plain service is wrapped, so
    // "ABTestingService" makes a RegisterAndLoadServiceTask<ABTestingService>.
    return {
        TaskEntry<DefinitionsInitializationTask>("DefinitionsInitializationTask"),
        TaskEntry<LocalizationInitializationTask>("LocalizationInitializationTask"),
        TaskEntry<BackendInitializationTask>("BackendInitializationTask"),
        TaskEntry<LoginTask>("LoginTask"),
        TaskEntry<SharedLogicInitializationTask>("SharedLogicInitializationTask"),
        TaskEntry<core::RegisterAndLoadServiceTask<SharedTimeContextService>>("SharedTimeContextService"),
        TaskEntry<core::RegisterAndLoadServiceTask<InventoryListenerService>>("InventoryListenerService"),
        TaskEntry<ABTestSettingsProviderTask>("load ABTestSettingsProvider from ABTestSettings"),
        TaskEntry<core::RegisterAndLoadServiceTask<ABTestingService>>("ABTestingService"),
        TaskEntry<core::RegisterAndLoadServiceTask<BackendMailingService>>("BackendMailingService"),
    };
}

}  // namespace fox::backend::startup
