#pragma once

#include <memory>

#include "core/di/ObjectPtr.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::shared {

struct SharedLogicExtensions {
    // A private copy of a module's state for readers outside the rules; null when the engine has no
    // such module or the module has no state.
    template <class TModule, class TState>
    static std::shared_ptr<TState> GetModuleStateSafe(ISharedLogic& sharedLogic) {
        std::shared_ptr<TModule> module = sharedLogic.GetModule<TModule>();
        if (!module) return nullptr;
        std::shared_ptr<rt::Object> raw = module->RawState();
        if (!raw) return nullptr;
        return core::ObjectCast<TState>(raw);
    }
};

}  // namespace fox::shared
