#pragma once

#include "engine/resources/ScriptableObject.h"

namespace fox::core {

// The non-generic layer of the configuration singletons: a data asset whose Initialize prepares
// derived data once it is loaded.
class SingletonScriptableObjectBase : public engine::ScriptableObject {
    FOX_CLASS(SingletonScriptableObjectBase, "Tools.SingletonScriptableObject", engine::ScriptableObject)
public:
    virtual void Initialize() {}
};

}  // namespace fox::core
