#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "core/contexts/ILoadableService.h"
#include "core/contexts/IUnloadableService.h"
#include "core/di/DependencyTable.h"
#include "core/logging/ILogger.h"
#include "core/signals/SignalBus.h"
#include "runtime/Object.h"

namespace fox::core {

// A service of the scope of TContext. Loading it adds it to its context and runs PreLoad then Load;
// unloading it first removes every signal subscription it holds, then runs Unload. Concrete services
// override PreLoad, Load and Unload. Services are owned by shared pointers (the context keeps them).
template <class TContext>
class ContextService : public rt::Object,
                       public ILoadableService,
                       public IUnloadableService,
                       public std::enable_shared_from_this<ContextService<TContext>> {
    FOX_INLINE_CLASS(ContextService, TypeName(), rt::Object, ILoadableService, IUnloadableService)
    FOX_DEPENDENCIES(ContextService, FOX_PROTECTED_DEPENDENCY(_SignalBus), FOX_PROTECTED_DEPENDENCY(_Logger),
                     FOX_PROTECTED_DEPENDENCY(_Context))

public:
    void LoadService() final {
        if (!_Context) throw std::logic_error(GetType().FullName() + " loaded without its context");
        _Context->AddService(this->shared_from_this());
        PreLoad();
        Load();
    }

    void UnloadService() final {
        if (!_SignalBus) throw std::logic_error(GetType().FullName() + " unloaded without a signal bus");
        _SignalBus->UnSubscribeFromAll(this);
        Unload();
    }

    virtual void PreLoad() {}
    virtual void Load() {}
    virtual void Unload() {}

protected:
    ContextService() = default;

    std::shared_ptr<SignalBus> _SignalBus;
    std::shared_ptr<ILogger> _Logger;
    std::shared_ptr<TContext> _Context;

private:
    static const char* TypeName() {
        static const std::string name =
            "FG.Core.Contexts.ContextService`1[" + rt::TypeOf<TContext>().FullName() + "]";
        return name.c_str();
    }
};

}  // namespace fox::core
