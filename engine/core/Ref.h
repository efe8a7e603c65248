#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace fox::engine {

// A handle to an engine object (or to one of its interfaces) that reads as null once the object
// is destroyed: the engine's "destroyed object is null" rule. Cheap to copy; main thread only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (!p) return;
        const Object* o;
        if constexpr (std::is_base_of_v<Object, T>) {
            o = p;
        } else {
            o = dynamic_cast<const Object*>(p);
        }
        if (o && !o->IsDestroyed()) {
            anchor_ = o->anchor();
        } else {
            ptr_ = nullptr;
        }
    }
    template <class U>
    requires(std::convertible_to<U*, T*> && !std::same_as<U, T>) Ref(const Ref<U>& other)
        : ptr_(other.raw()), anchor_(other.shared_anchor()) {}

    T* get() const { return anchor_ && anchor_->object ? ptr_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        anchor_.reset();
    }

    // The pointer without the liveness check, and the shared anchor (for conversions).
    T* raw() const { return ptr_; }
    const std::shared_ptr<const ObjectAnchor>& shared_anchor() const { return anchor_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<const ObjectAnchor> anchor_;
};

template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) {
    return a.get() == b.get();
}

}  // namespace fox::engine
