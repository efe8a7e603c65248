#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/tasks/generic/BaseLoadTask.h"

namespace fox::core {

// Loads a copy of the prefab at the path into the scene and leaves its registration to the action,
// which receives C and the loaded T.
template <class T, class C = Container>
class GenericLoadTaskCustomRegistration : public BaseLoadTask<C> {
    FOX_INLINE_CLASS(GenericLoadTaskCustomRegistration,
                     (detail::GenericTaskName<GenericLoadTaskCustomRegistration, T, C>(
                         "FG.Core.Initialization.Tasks.GenericLoadTaskCustomRegistration")),
                     BaseLoadTask<C>)

public:
    using RegisterAction = std::function<void(Container&, T*)>;

    GenericLoadTaskCustomRegistration(std::string path, RegisterAction registerAction)
        : BaseLoadTask<C>(std::move(path)), _RegisterAction(std::move(registerAction)) {}

    void Run() override {
        if (!this->DependenciesReady()) return;
        this->_ResourceLoaderService->template LoadResourceOnSceneAsync<T>(
            this->_Path, this->WhileAlive([this](T* loaded) {
                if (!loaded) return this->FailMissingResource(rt::TypeOf<T>());
                if (_RegisterAction) _RegisterAction(*this->_Container, loaded);
                this->Complete();
            }));
    }

private:
    RegisterAction _RegisterAction;
};

}  // namespace fox::core
