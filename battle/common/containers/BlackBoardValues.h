#pragma once

#include <string>
#include <typeinfo>
#include <utility>

#include "runtime/Object.h"

namespace fox::battle {

// What a blackboard key holds. Readers test the exact kind: a StructValue<T> and a ClassValue<T> of
// one T are different things.
class IBlackBoardValue {
    FOX_INTERFACE(IBlackBoardValue, "GamePlay.AI.IBlackBoardValue")
};

// A value of a value type (target nodes, flags, numbers, vectors).
template <class T>
class StructValue final : public rt::Object, public IBlackBoardValue {
    FOX_INLINE_CLASS(StructValue, TypeName(), rt::Object, IBlackBoardValue)
public:
    StructValue() = default;
    explicit StructValue(T value) : Value(std::move(value)) {}
    T Value{};

private:
    static const char* TypeName() {
        static const std::string name =
            "GamePlay.AI.StructValue`1[" + rt::detail::DemangledName(typeid(T).name()) + "]";
        return name.c_str();
    }
};

// A value held as an object (objects and lists, and the ids and points the combat brain keeps so).
template <class T>
class ClassValue final : public rt::Object, public IBlackBoardValue {
    FOX_INLINE_CLASS(ClassValue, TypeName(), rt::Object, IBlackBoardValue)
public:
    ClassValue() = default;
    explicit ClassValue(T value) : Value(std::move(value)) {}
    T Value{};

private:
    static const char* TypeName() {
        static const std::string name =
            "GamePlay.AI.ClassValue`1[" + rt::detail::DemangledName(typeid(T).name()) + "]";
        return name.c_str();
    }
};

// Marks an unset or cleared key; the blackboard shares one instance.
class EmptyValue final : public rt::Object, public IBlackBoardValue {
    FOX_CLASS(EmptyValue, "GamePlay.AI.EmptyValue", rt::Object, IBlackBoardValue)
};

}  // namespace fox::battle
