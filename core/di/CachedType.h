#pragma once

#include <vector>

#include "core/di/DependencyTable.h"

namespace fox::core {

// One injected field as a type sees it.
struct CachedDependency {
    const DependencyField* Field = nullptr;
    const DependencyAttribute& Attribute() const { return Field->Attribute; }
};

// Every field injected when an object is built up as one type: its own first, then inherited ones.
struct CachedType {
    std::vector<CachedDependency> Dependencies;
};

}  // namespace fox::core
