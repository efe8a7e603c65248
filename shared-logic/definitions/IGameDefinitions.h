#pragma once

#include "runtime/Object.h"

namespace fox::shared {

// A definitions container that the loader fills from pages; it rebuilds its lookups afterwards.
class IGameDefinitions {
    FOX_INTERFACE(IGameDefinitions, "CorvidLib.SharedLogic.IGameDefinitions")
public:
    virtual void OnAfterDeserialize() = 0;
};

}  // namespace fox::shared
