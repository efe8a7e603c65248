#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace fox::rt {

class Object;

enum class TypeKind { Class, Struct, Interface, Enum, Primitive };

// Run-time description of a registered class: what reflection gave the original code (names for log
// texts, base chains for container lookups, factories for creation by name).
class Type {
public:
    using Factory = std::shared_ptr<Object> (*)();

    const std::string& FullName() const { return full_name_; }
    const std::string& Name() const { return name_; }
    const Type* BaseType() const { return base_; }
    const std::vector<const Type*>& Interfaces() const { return interfaces_; }
    TypeKind Kind() const { return kind_; }
    bool IsValueType() const {
        return kind_ == TypeKind::Struct || kind_ == TypeKind::Enum || kind_ == TypeKind::Primitive;
    }
    bool IsInterface() const { return kind_ == TypeKind::Interface; }
    bool IsAbstract() const { return abstract_; }
    bool HasFactory() const { return factory_ != nullptr; }
    // The injected-field table the class declares for the container (core/di); opaque here, null when
    // the class declares none of its own.
    const void* DependencyTable() const { return dependencies_ ? dependencies_() : nullptr; }

    // True when a value of `other` can be stored in a variable of this type.
    bool IsAssignableFrom(const Type& other) const;
    bool IsSubclassOf(const Type& other) const;
    // Every base class and interface, nearest first, without duplicates (this type excluded).
    std::vector<const Type*> Ancestors() const;

    // Creates an instance through the registered factory; null when the type has none.
    std::shared_ptr<Object> CreateInstance() const;

    // Lookup by full name first, then by short name (the first type registered under it).
    static const Type* Find(std::string_view name);
    static std::vector<const Type*> All();

    struct Init {
        std::string full_name;
        TypeKind kind = TypeKind::Class;
        const Type* base = nullptr;
        std::vector<const Type*> interfaces;
        Factory factory = nullptr;
        bool abstract = false;
        const void* (*dependencies)() = nullptr;
    };
    // Registers a type once; used by the declaration macros, not by hand.
    static const Type& Register(Init init);

    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

private:
    explicit Type(Init init);
    std::string full_name_;
    std::string name_;
    TypeKind kind_;
    const Type* base_;
    std::vector<const Type*> interfaces_;
    Factory factory_;
    bool abstract_;
    const void* (*dependencies_)();
};

inline bool operator==(const Type& a, const Type& b) {
    return &a == &b;
}

namespace detail {

template <class T>
concept HasStaticType = requires {
    { T::StaticType() } -> std::same_as<const Type&>;
};

std::string DemangledName(const char* mangled);

template <class T>
const Type& AutoType() {
    static const Type& t = Type::Register(Type::Init{DemangledName(typeid(T).name()),
                                                     std::is_enum_v<T>          ? TypeKind::Enum
                                                     : std::is_arithmetic_v<T>  ? TypeKind::Primitive
                                                     : std::is_polymorphic_v<T> ? TypeKind::Class
                                                                                : TypeKind::Struct,
                                                     nullptr,
                                                     {},
                                                     nullptr,
                                                     std::is_abstract_v<T>});
    return t;
}

template <class T, class... Bases>
const Type& MakeType(const char* full_name, TypeKind kind);

}  // namespace detail

// The compile-time handle of a type. Declared types answer their registered description; any other
// type (ints, strings, undeclared structs) gets an automatic one named after its C++ name.
template <class T>
const Type& TypeOf() {
    using U = std::remove_cvref_t<T>;
    if constexpr (detail::HasStaticType<U>) {
        return U::StaticType();
    } else {
        return detail::AutoType<U>();
    }
}

}  // namespace fox::rt
