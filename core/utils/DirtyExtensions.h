#pragma once

#include <memory>
#include <unordered_map>

namespace fox::core {

// One global dirty flag per object, keyed by identity. Entries are never removed; the map holds a
// reference to every object it has seen, so a freed object's address cannot be mistaken for a new
// object's. Main thread only.
class DirtyExtensions {
public:
    template <class T>
    static void SetDirty(const std::shared_ptr<T>& obj) {
        Set(obj, true);
    }
    template <class T>
    static void SetClear(const std::shared_ptr<T>& obj) {
        Set(obj, false);
    }
    template <class T>
    static bool IsDirty(const std::shared_ptr<T>& obj) {
        const auto& map = Map();
        const auto it = map.find(obj.get());
        return it != map.end() && it->second.flag;
    }

private:
    struct Entry {
        std::shared_ptr<const void> keep;
        bool flag = false;
    };
    template <class T>
    static void Set(const std::shared_ptr<T>& obj, bool flag) {
        Entry& e = Map()[obj.get()];
        e.keep = obj;
        e.flag = flag;
    }
    static std::unordered_map<const void*, Entry>& Map() {
        static std::unordered_map<const void*, Entry> map;
        return map;
    }
};

}  // namespace fox::core
