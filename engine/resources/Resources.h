/*
 * Typed access to the current engine's resources: the templates turn T into its runtime type, call
 * the untyped overloads and, for direct loads, cast the results back to T.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/resources/ResourceRequest.h"
#include "runtime/Type.h"

namespace fox::engine {

class Object;

// The current engine's resources, as game code loads them (see ResourceStore).
class Resources {
public:
    template <class T>
    static T* Load(std::string_view path) {
        // A null result passes through the cast as null.
        return dynamic_cast<T*>(Load(path, rt::TypeOf<T>()));
    }
    static Object* Load(std::string_view path, const rt::Type& type);
    static Object* Load(std::string_view path);

    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> out;
        for (Object* o : LoadAll(folder, rt::TypeOf<T>())) {
            // Objects that fail the cast are skipped, so the list holds no nulls.
            if (T* t = dynamic_cast<T*>(o)) out.push_back(t);
        }
        return out;
    }
    static std::vector<Object*> LoadAll(std::string_view folder, const rt::Type& type);

    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        // The request carries a plain Object, which the caller casts after completion.
        return LoadAsync(path, rt::TypeOf<T>());
    }
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, const rt::Type& type);

    static void UnloadAsset(Object* asset);
};

}  // namespace fox::engine
