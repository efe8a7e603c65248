#pragma once

#include "backend/startup/BackendStartupEntries.h"
#include "core/di/GameContainer.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"

namespace fox::battle::startup {

// The battle's usual start-up entry: register `S` in the battle scope and load it.
template <class S>
backend::startup::StartupEntry GameServiceEntry(const char* name) {
    return backend::startup::TaskEntry<core::RegisterAndLoadServiceTask<S, core::GameContainer>>(name);
}

}  // namespace fox::battle::startup
