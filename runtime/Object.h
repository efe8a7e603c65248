#pragma once

#include <memory>
#include <string>
#include <type_traits>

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

template <class... Bases>
struct TypeBases {};

template <class T, class... Bases>
const Type& MakeDeclaredType(TypeBases<Bases...>*) {
    return MakeType<T, Bases...>(T::FoxTypeFullName_(), T::FoxTypeKind_);
}

// The type object of a class declared with FOX_CLASS, FOX_INTERFACE or FOX_STRUCT, built in the unit of
// its FOX_TYPE line from what the declaration keeps in the class.
template <class T>
const Type& MakeDeclaredType() {
    return MakeDeclaredType<T>(static_cast<typename T::FoxTypeBases_*>(nullptr));
}

// A class's own filing once its type object exists (a data asset's developer fields): a class that
// declares FoxTypeMade_ with FoxTypeMadeBy_ naming itself. It runs in the unit that makes the type
// object, so the templates behind it are compiled there alone, not in every unit that includes the
// class.
template <class T>
const Type& Made(const Type& type) {
    if constexpr (requires(const Type& t) {
                      T::FoxTypeMade_(t);
                      requires std::is_same_v<typename T::FoxTypeMadeBy_, T>;
                  })
        T::FoxTypeMade_(type);
    return type;
}

}  // namespace detail
}  // namespace fox::rt

// Declares a registered class; put inside the class body. The remaining arguments are its direct bases
// and interfaces that are themselves declared. FOX_CLASS is a reference class (derives from
// fox::rt::Object somewhere in its bases), FOX_INTERFACE an abstract class with a virtual destructor
// that does not derive from Object (so a class can implement several; cross-casts go through
// dynamic_cast), FOX_STRUCT a value record or value signal (no virtual functions, copied by value).
//
// The declaration only names the type: its type object, factory and dependency table are compiled once,
// where one FOX_TYPE(Cls) line defines them (runtime/README.md says where the line goes). The factory
// instantiates the class's constructor and with it every inline virtual function: compiled into every
// unit that included the class, it doubled the build. Each unit that includes the class still
// registers it at static initialisation through that definition, so a class whose line is missing
// fails the link, and the line's unit is never dropped from a static library while the class is used.
#define FOX_TYPE_DECLARATION_(FullName, Kind, ...)                                 \
public:                                                                            \
    static const ::fox::rt::Type& StaticType();                                    \
    using FoxTypeBases_ = ::fox::rt::detail::TypeBases<__VA_ARGS__>;               \
    static constexpr const char* FoxTypeFullName_() {                              \
        return FullName;                                                           \
    }                                                                              \
    static constexpr ::fox::rt::TypeKind FoxTypeKind_ = ::fox::rt::TypeKind::Kind; \
    inline static const bool fox_type_registered_ = (StaticType(), true);

// The inline forms compile the type in every unit that uses it and need no FOX_TYPE line: for class
// templates (whose type differs per instantiation; the full name may be an expression of the
// parameters), classes declared in a .cpp, and test support shared by several test programs.
#define FOX_INLINE_TYPE_DECLARATION_(Cls, FullName, Kind, ...)                                        \
public:                                                                                               \
    static const ::fox::rt::Type& StaticType() {                                                      \
        static const ::fox::rt::Type& fox_type_ =                                                     \
            ::fox::rt::detail::Made<Cls>(::fox::rt::detail::MakeType<Cls __VA_OPT__(, ) __VA_ARGS__>( \
                FullName, ::fox::rt::TypeKind::Kind));                                                \
        return fox_type_;                                                                             \
    }                                                                                                 \
    inline static const bool fox_type_registered_ = (StaticType(), true);

#define FOX_CLASS_MEMBERS_()                          \
    const ::fox::rt::Type& GetType() const override { \
        return StaticType();                          \
    }                                                 \
                                                      \
private:

#define FOX_INTERFACE_MEMBERS_(Cls) \
    virtual ~Cls() = default;       \
                                    \
private:

#define FOX_CLASS(Cls, FullName, ...)                                 \
    FOX_TYPE_DECLARATION_(FullName, Class __VA_OPT__(, ) __VA_ARGS__) \
    FOX_CLASS_MEMBERS_()

#define FOX_INTERFACE(Cls, FullName, ...)                                 \
    FOX_TYPE_DECLARATION_(FullName, Interface __VA_OPT__(, ) __VA_ARGS__) \
    FOX_INTERFACE_MEMBERS_(Cls)

#define FOX_STRUCT(Cls, FullName) FOX_TYPE_DECLARATION_(FullName, Struct)

#define FOX_INLINE_CLASS(Cls, FullName, ...)                                      \
    FOX_INLINE_TYPE_DECLARATION_(Cls, FullName, Class __VA_OPT__(, ) __VA_ARGS__) \
    FOX_CLASS_MEMBERS_()

#define FOX_INLINE_INTERFACE(Cls, FullName, ...)                                      \
    FOX_INLINE_TYPE_DECLARATION_(Cls, FullName, Interface __VA_OPT__(, ) __VA_ARGS__) \
    FOX_INTERFACE_MEMBERS_(Cls)

#define FOX_INLINE_STRUCT(Cls, FullName) FOX_INLINE_TYPE_DECLARATION_(Cls, FullName, Struct)

// Defines the type object, factory and registration of a class declared with FOX_CLASS, FOX_INTERFACE
// or FOX_STRUCT: once per class, in one .cpp that sees the class complete. T is a class name here:
// parentheses around it would not compile.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define FOX_TYPE(T)                                                               \
    const ::fox::rt::Type& T::StaticType() {                                      \
        static const ::fox::rt::Type& fox_type_ =                                 \
            ::fox::rt::detail::Made<T>(::fox::rt::detail::MakeDeclaredType<T>()); \
        return fox_type_;                                                         \
    }
// NOLINTEND(bugprone-macro-parentheses)
