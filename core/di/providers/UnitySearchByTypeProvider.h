#pragma once

#include <memory>

#include "core/di/providers/UnityProviderSupport.h"

namespace fox::core {

// The first active component of type T the engine finds, on every resolve; absent, without an
// error, when there is none.
template <class T>
class UnitySearchByTypeProvider final : public IObjectProvider<T> {
public:
    std::shared_ptr<T> GetObject(Container&) override {
        return ShareEngineObject(engine::Object::FindObjectOfType<T>());
    }
};

}  // namespace fox::core
