#pragma once

#include <memory>
#include <string>

#include "core/data/IDataProvider.h"
#include "core/tasks/generic/BaseLoadTask.h"
#include "core/ui/PanelsContainer.h"
#include "core/ui/UIHolderService.h"
#include "engine/scene/GameObject.h"

namespace fox::core {

// Loads a scene's panel set once per process: the first time from the path (then kept across
// scene loads by the UI holder), afterwards by reactivating the held one. Either way it is
// registered in C as the IDataProvider of PanelsContainer.
template <class C = Container>
class GenericLoadUITask : public BaseLoadTask<C> {
    FOX_INLINE_CLASS(
        GenericLoadUITask,
        (detail::GenericTaskName<GenericLoadUITask, C>("FG.Core.Initialization.Tasks.GenericLoadUITask")),
        BaseLoadTask<C>)
    FOX_DEPENDENCIES(GenericLoadUITask, FOX_DEPENDENCY(_HolderService))

public:
    explicit GenericLoadUITask(std::string path) : BaseLoadTask<C>(std::move(path)) {}

    void Run() override {
        if (!this->DependenciesReady()) return;
        if (!_HolderService)
            return this->Fail(detail::MissingDependency<UIHolderService>(*this, "_HolderService"));
        PanelsContainer* held = nullptr;
        if (_HolderService->TryGetUI(this->_Path, held)) {
            held->gameObject()->SetActive(true);
            detail::RegisterEngineInstance<IDataProvider<PanelsContainer>>(*this->_Container, held);
            return this->Complete();
        }
        this->_ResourceLoaderService->template LoadResourceOnSceneAsync<PanelsContainer>(
            this->_Path, this->WhileAlive([this](PanelsContainer* loaded) {
                if (!loaded) return this->FailMissingResource(rt::TypeOf<PanelsContainer>());
                detail::RegisterEngineInstance<IDataProvider<PanelsContainer>>(*this->_Container, loaded);
                engine::Object::DontDestroyOnLoad(loaded->gameObject());
                _HolderService->AddUI(this->_Path, loaded);
                this->Complete();
            }));
    }

private:
    std::shared_ptr<UIHolderService> _HolderService;
};

}  // namespace fox::core
