#pragma once

#include <type_traits>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace fox::engine {

// Original-to-copy map of one Instantiate. A component's RemapReferences uses it to point its
// handles at the copied objects, as the engine does for references inside the copied tree;
// handles to objects outside the tree stay as they are.
class ObjectRemap {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }

    Object* Map(Object* obj) const {
        auto it = map_.find(obj);
        return it == map_.end() ? obj : it->second;
    }

    template <class T>
    T* operator()(T* p) const {
        if (!p) return p;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(Map(p));
        } else {
            Object* o = dynamic_cast<Object*>(p);
            Object* m = o ? Map(o) : nullptr;
            return m == o ? p : dynamic_cast<T*>(m);
        }
    }

    template <class T>
    void operator()(Ref<T>& ref) const {
        if (T* p = ref.get()) ref = Ref<T>((*this)(p));
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace fox::engine
