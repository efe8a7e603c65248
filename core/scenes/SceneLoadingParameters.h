#pragma once

#include <optional>

#include "core/tasks/TaskList.h"
#include "runtime/Object.h"

namespace fox::core {

// What building and tearing down one scene type takes: a fresh task list for each, none when the
// scene has nothing to run, and hooks around both.
class SceneLoadingParameters : public rt::Object {
    FOX_CLASS(SceneLoadingParameters, "SceneLoadingParameters", rt::Object)

public:
    virtual std::optional<TaskList> LoadingTasks() = 0;
    virtual std::optional<TaskList> UnloadingTasks() = 0;
    virtual void BeforeLoad() {}
    virtual void AfterLoad() {}
    virtual void BeforeUnload() {}
    virtual void AfterUnload() {}
};

}  // namespace fox::core
