/*
 * Run asks the resource loader for a UIManager and finishes in the callback: a null result fails
 * the task, a loaded one is registered, loaded and then reported complete.
 */
#pragma once

#include <string>

#include "core/tasks/generic/BaseLoadTask.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "ui/canvas-manager/UIManager.h"

namespace fox::ui::canvasmanager {

// Loads a canvas's UIManager from the path onto the scene, then registers and loads it in C.
template <class C = core::Container>
class BaseLoadUIManagerTask : public core::BaseLoadTask<C> {
    FOX_INLINE_CLASS(BaseLoadUIManagerTask,
                     (core::detail::GenericTaskName<BaseLoadUIManagerTask, C>(
                         "FG.Core.Initialization.Tasks.BaseLoadUIManagerTask")),
                     core::BaseLoadTask<C>)

public:
    explicit BaseLoadUIManagerTask(std::string path) : core::BaseLoadTask<C>(std::move(path)) {}

    void Run() override {
        if (!this->DependenciesReady()) return;
        // WhileAlive guards the callback because it captures a raw this and runs from an
        // asynchronous load.
        this->_ResourceLoaderService->template LoadResourceOnSceneAsync<UIManager>(
            this->_Path, this->WhileAlive([this](UIManager* loaded) {
                if (!loaded) return this->FailMissingResource(rt::TypeOf<UIManager>());
                // This comes before Complete so that whatever waits for the task finds the manager
                // already in the container.
                core::detail::RegisterAndLoadEngineService<UIManager>(*this->_Container, loaded);
                this->Complete();
            }));
    }
};

}  // namespace fox::ui::canvasmanager
