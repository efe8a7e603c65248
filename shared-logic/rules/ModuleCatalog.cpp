/*
 * Builds both lookups once, in the constructor, from the list of module classes it is given;
 * nothing changes them afterwards.
 */
#include "shared-logic/rules/ModuleCatalog.h"

#include <algorithm>
#include <stdexcept>

namespace fox::shared {

ModuleCatalog::ModuleCatalog(std::span<const rt::Type* const> moduleClasses) {
    std::vector<const rt::Type*> concrete;
    for (const rt::Type* type : moduleClasses) {
        if (type == nullptr) throw std::invalid_argument("null module class");
        if (!all_.TryAdd(type->Name(), type))
            throw std::logic_error("Two module classes share the name " + type->Name() + ": " +
                                   all_.at(type->Name())->FullName() + " and " + type->FullName());
        if (!type->IsInterface() && !type->IsAbstract()) concrete.push_back(type);
    }
    std::stable_sort(concrete.begin(), concrete.end(),
                     [](const rt::Type* a, const rt::Type* b) { return a->Name() < b->Name(); });
    // Only direct bases drop out. With concrete A, B derived from A and C derived from B, just C
    // stays; if an abstract class sits between A and B, A stays too.
    for (const rt::Type* type : concrete) {
        bool isBase = std::any_of(concrete.begin(), concrete.end(),
                                  [type](const rt::Type* other) { return other->BaseType() == type; });
        if (!isBase) serializable_.push_back(type);
    }
}

// The index also holds abstract classes, so a hit here need not be a class the engine creates.
const rt::Type* ModuleCatalog::FindByName(const std::string& simpleName) const {
    const rt::Type* const* found = all_.TryGetValue(simpleName);
    return found ? *found : nullptr;
}

}  // namespace fox::shared
