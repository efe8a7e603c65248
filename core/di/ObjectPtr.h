#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "core/di/InvalidCastException.h"
#include "runtime/Object.h"

namespace fox::core {

// What the container holds and hands out untyped: every registered object is an rt::Object, whatever
// the key type (a class or an interface that the object implements).
using ObjectPtr = std::shared_ptr<rt::Object>;

// Views a typed pointer as the untyped object; an interface pointer is cross-cast to its object.
template <class T>
ObjectPtr ToObject(const std::shared_ptr<T>& p) {
    if constexpr (std::is_convertible_v<T*, rt::Object*>) {
        return p;
    } else {
        static_assert(std::is_polymorphic_v<T>, "container objects are rt::Object or interfaces of one");
        if (!p) return nullptr;
        ObjectPtr o = std::dynamic_pointer_cast<rt::Object>(p);
        if (!o)
            throw std::invalid_argument("object of interface " + rt::TypeOf<T>().FullName() +
                                        " is not an rt::Object");
        return o;
    }
}

// The typed view of an untyped object; absent stays absent, an object of another type is an error.
template <class T>
std::shared_ptr<T> ObjectCast(const ObjectPtr& o) {
    if (!o) return nullptr;
    if constexpr (std::is_same_v<T, rt::Object>) {
        return o;
    } else {
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(o);
        if (!typed) throw InvalidCastException(o->GetType().FullName(), rt::TypeOf<T>().FullName());
        return typed;
    }
}

// The object behind a reference of a class or an interface type.
template <class T>
rt::Object& AsObject(T& obj) {
    if constexpr (std::is_convertible_v<T*, rt::Object*>) {
        return obj;
    } else {
        return dynamic_cast<rt::Object&>(obj);
    }
}

}  // namespace fox::core
