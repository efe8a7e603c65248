#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>

#include "core/di/CachedType.h"
#include "runtime/Type.h"

namespace fox::core {

// Per-type lists of injected fields, built on first use and kept. Safe to share between threads: two
// threads that build one type at once both compute it and the first stored wins.
class TypesCache {
public:
    std::shared_ptr<const CachedType> Get(const rt::Type& type);

    // The fields injected when an object is built up as `type`: the type's own fields in declaration
    // order, then the protected fields of each base class, nearest first; never a base's private one.
    static CachedType Build(const rt::Type& type);

private:
    std::mutex mutex_;
    std::unordered_map<const rt::Type*, std::shared_ptr<const CachedType>> types_;
};

}  // namespace fox::core
