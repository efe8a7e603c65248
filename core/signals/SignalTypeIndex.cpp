#include "core/signals/SignalTypeIndex.h"

#include <mutex>
#include <unordered_map>

namespace fox::core {

std::size_t SignalTypeIndex::For(const rt::Type& type) {
    static std::mutex mutex;
    static std::unordered_map<const rt::Type*, std::size_t> indices;
    std::lock_guard lock(mutex);
    // Looked up first: emplace would make (and drop) a node on every call for a known type.
    if (auto it = indices.find(&type); it != indices.end()) return it->second;
    return indices.emplace(&type, indices.size() + 1).first->second;
}

}  // namespace fox::core
