/*
 * Binds each name in the entry table to its factory for the initializer to find, and unbinds the
 * same names later; the scene-choice tasks follow through their own pair of calls.
 */
#include "backend/startup/StartupBindings.h"

#include "backend/startup/BackendStartupEntries.h"
#include "backend/startup/InitialTutorialRunTask.h"
#include "core/startup/InitializationParameters.h"

namespace fox::backend::startup {

void BindStartupEntries() {
    for (auto& [name, factory] : Entries()) core::InitializationParameters::Bind(name, factory);
    BindSceneChoiceStartupTasks();
}

void UnbindStartupEntries() {
    for (auto& [name, factory] : Entries()) core::InitializationParameters::Unbind(name);
    UnbindSceneChoiceStartupTasks();
}

}  // namespace fox::backend::startup
