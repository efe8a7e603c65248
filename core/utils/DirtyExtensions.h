#pragma once

#include <memory>
#include <unordered_map>
#include <utility>

namespace fox::core {

// One global dirty flag per object, keyed by identity. The map holds a reference to every object it has
// seen until the object is removed, so a freed object's address cannot be mistaken for a new object's;
// an owner removes what it disposes. Main thread only.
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

    // Forgets the object: it reads as clean and the map no longer keeps it.
    template <class T>
    static void Remove(const T* obj) {
        auto& map = Map();
        const auto it = map.find(obj);
        if (it == map.end()) return;
        // Released after the erase: the object's destructor may reach the map again.
        const std::shared_ptr<const void> keep = std::move(it->second.keep);
        map.erase(it);
    }
    // Whether the map holds an entry for the object.
    template <class T>
    static bool Contains(const T* obj) {
        return Map().contains(obj);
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
