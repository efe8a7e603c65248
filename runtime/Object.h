#pragma once

#include <memory>
#include <string>

#include "runtime/Type.h"

namespace fox::rt {

// Base of reference objects that need their run-time type (container keys, exact-type dispatch,
// class names in log texts).
class Object {
public:
    virtual ~Object() = default;
    virtual const Type& GetType() const;
    static const Type& StaticType();
    virtual std::string ToString() const { return GetType().FullName(); }
};

namespace detail {

template <class T>
Type::Factory FactoryFor() {
    if constexpr (std::is_base_of_v<Object, T> && !std::is_abstract_v<T> &&
                  std::is_default_constructible_v<T>) {
        return []() -> std::shared_ptr<Object> { return std::make_shared<T>(); };
    } else {
        return nullptr;
    }
}

template <class B>
void SortBase(const Type*& base, std::vector<const Type*>& interfaces) {
    const Type& t = TypeOf<B>();
    if (t.IsInterface()) {
        interfaces.push_back(&t);
    } else {
        base = &t;
    }
}

template <class T, class... Bases>
const Type& MakeType(const char* full_name, TypeKind kind) {
    Type::Init init;
    init.full_name = full_name;
    init.kind = kind;
    (SortBase<Bases>(init.base, init.interfaces), ...);
    init.factory = FactoryFor<T>();
    init.abstract = std::is_abstract_v<T>;
    // A class that declares its own injected fields (FOX_DEPENDENCIES) names itself as their owner;
    // a derived class without a declaration of its own inherits the name but not the table.
    if constexpr (requires { typename T::FoxDependencyOwner; }) {
        if constexpr (std::is_same_v<typename T::FoxDependencyOwner, T>) {
            init.dependencies = []() -> const void* { return &T::FoxDependencies(); };
        }
    }
    return Type::Register(std::move(init));
}

}  // namespace detail
}  // namespace fox::rt

// Declares a reference class (derives from fox::rt::Object somewhere in its bases). Put inside the
// class body; the remaining arguments are its direct bases and interfaces that are themselves declared.
#define FOX_TYPE_COMMON_(Cls, FullName, Kind, ...)                                       \
public:                                                                                  \
    static const ::fox::rt::Type& StaticType() {                                         \
        static const ::fox::rt::Type& fox_type_ =                                        \
            ::fox::rt::detail::MakeType<Cls __VA_OPT__(, ) __VA_ARGS__>(FullName, Kind); \
        return fox_type_;                                                                \
    }                                                                                    \
    inline static const bool fox_type_registered_ = (StaticType(), true);

#define FOX_CLASS(Cls, FullName, ...)                                                      \
    FOX_TYPE_COMMON_(Cls, FullName, ::fox::rt::TypeKind::Class __VA_OPT__(, ) __VA_ARGS__) \
    const ::fox::rt::Type& GetType() const override {                                      \
        return StaticType();                                                               \
    }                                                                                      \
                                                                                           \
private:

// An interface: an abstract class with a virtual destructor that does not derive from Object, so a
// class can implement several (cross-casts go through dynamic_cast).
#define FOX_INTERFACE(Cls, FullName, ...)                                                      \
    FOX_TYPE_COMMON_(Cls, FullName, ::fox::rt::TypeKind::Interface __VA_OPT__(, ) __VA_ARGS__) \
    virtual ~Cls() = default;                                                                  \
                                                                                               \
private:

// A value record or value signal: no virtual functions, copied by value.
#define FOX_STRUCT(Cls, FullName) FOX_TYPE_COMMON_(Cls, FullName, ::fox::rt::TypeKind::Struct)
