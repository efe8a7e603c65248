#pragma once

#include <memory>

#include "core/di/ObjectPtr.h"
#include "runtime/Type.h"

namespace fox::core {

// How an injected field of type F names its registration type and takes the resolved object.
// Owning (shared_ptr) and non-owning (weak_ptr) fields are built in; other handle types (engine
// objects) specialise this template next to their declaration.
template <class F>
struct DependencyFieldTraits;

template <class T>
struct DependencyFieldTraits<std::shared_ptr<T>> {
    static const rt::Type& FieldType() { return rt::TypeOf<T>(); }
    static void Assign(std::shared_ptr<T>& field, const ObjectPtr& value) { field = ObjectCast<T>(value); }
};

template <class T>
struct DependencyFieldTraits<std::weak_ptr<T>> {
    static const rt::Type& FieldType() { return rt::TypeOf<T>(); }
    static void Assign(std::weak_ptr<T>& field, const ObjectPtr& value) { field = ObjectCast<T>(value); }
};

}  // namespace fox::core
