#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "runtime/Object.h"
#include "runtime/Type.h"

namespace fox::matchnet::protocol {

// A member of a registered class by name: a record field of its codec table, or a property given by
// a getter and a setter.
struct MemberKey {
    const rt::Type* Type = nullptr;
    std::string Name;
    bool operator==(const MemberKey& other) const { return Type == other.Type && Name == other.Name; }
};
struct MemberKeyHash {
    std::size_t operator()(const MemberKey& key) const {
        return std::hash<const void*>()(key.Type) ^ (std::hash<std::string>()(key.Name) << 1);
    }
};

// The accessors of the members: a value travels boxed in std::any; a setter converts an arithmetic
// value to the member's arithmetic type and takes any other value only of the member's own type.
class MemberAccess {
public:
    using Getter = std::function<std::any(const rt::Object&)>;
    using Setter = std::function<void(rt::Object&, const std::any&)>;
    struct Accessors {
        Getter get;
        Setter set;
    };

    // Every field of a record's codec table (FOX_RECORD), by its name.
    template <class T>
    static void RegisterFields() {
        std::apply([](const auto&... field) { (AddField<T>(field), ...); }, T::FoxFields());
    }
    // A property: read by `get`, written by `set` (none: read-only).
    template <class T, class V>
    static void RegisterProperty(const std::string& name, V (T::*get)() const, void (T::*set)(V) = nullptr) {
        using Value = std::remove_cvref_t<V>;
        Accessors a;
        a.get = [get](const rt::Object& o) { return std::any((static_cast<const T&>(o).*get)()); };
        if (set)
            a.set = [set, name](rt::Object& o, const std::any& v) {
                (static_cast<T&>(o).*set)(Convert<Value>(v, name));
            };
        Properties()[{&rt::TypeOf<T>(), name}] = std::move(a);
    }

    // Throws std::invalid_argument for a member not registered.
    static const Accessors& Field(const MemberKey& key) { return Find(Fields(), key, "field"); }
    static const Accessors& Property(const MemberKey& key) { return Find(Properties(), key, "property"); }

    template <class V>
    static V Convert(const std::any& value, const std::string& member) {
        if (const V* same = std::any_cast<V>(&value)) return *same;
        if constexpr (IsOptional<V>::value) {
            // No value clears an optional member; a value is converted to what it holds.
            if (!value.has_value()) return V();
            return V(Convert<typename V::value_type>(value, member));
        } else if constexpr (std::is_arithmetic_v<V>) {
            if (auto v =
                    Arithmetic<V, bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t,
                               std::uint32_t, std::int64_t, std::uint64_t, float, double>(value))
                return *v;
        }
        throw std::invalid_argument("cannot convert the value for " + member);
    }

private:
    template <class V>
    struct IsOptional : std::false_type {};
    template <class U>
    struct IsOptional<std::optional<U>> : std::true_type {};

    using Table = std::map<std::pair<const rt::Type*, std::string>, Accessors>;
    static Table& Fields() {
        static Table table;
        return table;
    }
    static Table& Properties() {
        static Table table;
        return table;
    }
    static const Accessors& Find(const Table& table, const MemberKey& key, const char* kind) {
        auto it = table.find({key.Type, key.Name});
        if (it == table.end())
            throw std::invalid_argument(std::string("no ") + kind + " " + key.Name + " on " +
                                        (key.Type ? key.Type->FullName() : std::string("(no type)")));
        return it->second;
    }

    template <class T, class F>
    static void AddField(const F& field) {
        using Value = typename F::member_type;
        auto member = field.member;
        const std::string name = field.name;
        Accessors a;
        a.get = [member](const rt::Object& o) { return std::any(static_cast<const T&>(o).*member); };
        a.set = [member, name](rt::Object& o, const std::any& v) {
            static_cast<T&>(o).*member = Convert<Value>(v, name);
        };
        Fields()[{&rt::TypeOf<T>(), name}] = std::move(a);
    }

    template <class V, class... From>
    static std::optional<V> Arithmetic(const std::any& value) {
        std::optional<V> out;
        const auto take = [&](auto tag) {
            using F = decltype(tag);
            if (const F* from = out ? nullptr : std::any_cast<F>(&value)) out = static_cast<V>(*from);
        };
        (take(From{}), ...);
        return out;
    }
};

}  // namespace fox::matchnet::protocol
