#pragma once

#include <string>
#include <type_traits>

#include "core/data/IDataProvider.h"
#include "core/tasks/generic/BaseLoadTask.h"

namespace fox::core {

// Loads a copy of the prefab at the path into the scene and registers its T in C as the
// IDataProvider of T (the loaded object provides itself).
template <class T, class C = Container>
class GenericLoadTask : public BaseLoadTask<C> {
    FOX_INLINE_CLASS(
        GenericLoadTask,
        (detail::GenericTaskName<GenericLoadTask, T, C>("FG.Core.Initialization.Tasks.GenericLoadTask")),
        BaseLoadTask<C>)

public:
    explicit GenericLoadTask(std::string path) : BaseLoadTask<C>(std::move(path)) {}

    void Run() override {
        if (!this->DependenciesReady()) return;
        this->_ResourceLoaderService->template LoadResourceOnSceneAsync<T>(
            this->_Path, this->WhileAlive([this](T* loaded) {
                if (!loaded) return this->FailMissingResource(rt::TypeOf<T>());
                detail::RegisterEngineInstance<IDataProvider<T>>(*this->_Container, loaded);
                this->Complete();
            }));
    }
};

}  // namespace fox::core
