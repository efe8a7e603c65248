/*
 * Searches for a T on each resolve and returns a pointer that does not own it.
 */
#pragma once

#include <memory>

#include "core/di/providers/UnityProviderSupport.h"

namespace fox::core {

// As UnitySearchByTypeProvider, but a missing component is an error.
template <class T>
class UnityGameObjectProvider final : public IObjectProvider<T> {
public:
    std::shared_ptr<T> GetObject(Container&) override {
        std::shared_ptr<T> found = ShareEngineObject(engine::Object::FindObjectOfType<T>());
        // Null means either no match or an object already destroyed, since ShareEngineObject gives
        // null for both.
        if (!found)
            throw ContainerException("Can't find component " + detail::Quoted(rt::TypeOf<T>().FullName()) +
                                     "!");
        return found;
    }
};

}  // namespace fox::core
