#pragma once

#include <string>

#include "core/config/SingletonScriptableObjectBase.h"
#include "core/logging/ConsoleLog.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"

namespace fox::core {

// A configuration data asset that exists once per class T (T derives from this layer), loaded on
// first use from "Config/<T's short name>" and initialized then. Loaded again only after the
// engine destroyed it.
template <class T>
class SingletonScriptableObject : public SingletonScriptableObjectBase {
    // One name for every T: T's own type is not yet made while this layer's is.
    FOX_INLINE_CLASS(SingletonScriptableObject, "Tools.SingletonScriptableObject`1",
                     SingletonScriptableObjectBase)
public:
    // Null (with a logged error) when nothing of type T is stored at the path.
    static T* Instance() {
        if (!_Instance) {
            T* loaded = engine::Resources::Load<T>(Path());
            _Instance = engine::Ref<T>(loaded);
            if (!loaded) {
                ConsoleLog::Write(LogType::Error,
                                  "Can't load " + rt::TypeOf<T>().FullName() + " from " + Path());
                return nullptr;
            }
            loaded->Initialize();
        }
        return _Instance.get();
    }

private:
    static std::string Path() { return "Config/" + rt::TypeOf<T>().Name(); }

    static inline engine::Ref<T> _Instance;
};

}  // namespace fox::core
