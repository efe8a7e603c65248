/*
 * Collects a type's injectable fields by walking its base chain, and keeps the list in a
 * mutex-guarded map so that later calls share it.
 */
#include "core/di/TypesCache.h"

namespace fox::core {

std::shared_ptr<const CachedType> TypesCache::Get(const rt::Type& type) {
    {
        std::lock_guard lock(mutex_);
        if (auto it = types_.find(&type); it != types_.end()) return it->second;
    }
    // Built with the mutex released, so a long build does not hold up look-ups of other types;
    // emplace leaves an entry that is already there and returns it.
    auto built = std::make_shared<const CachedType>(Build(type));
    std::lock_guard lock(mutex_);
    return types_.emplace(&type, std::move(built)).first->second;
}

CachedType TypesCache::Build(const rt::Type& type) {
    CachedType cached;
    if (auto* own = static_cast<const DependencyTable*>(type.DependencyTable())) {
        for (const DependencyField& field : own->Fields) cached.Dependencies.push_back({&field});
    }
    for (const rt::Type* base = type.BaseType(); base != nullptr; base = base->BaseType()) {
        auto* table = static_cast<const DependencyTable*>(base->DependencyTable());
        if (!table) continue;
        for (const DependencyField& field : table->Fields) {
            if (field.VisibleToDerived) cached.Dependencies.push_back({&field});
        }
    }
    return cached;
}

}  // namespace fox::core
