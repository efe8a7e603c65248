#pragma once

#include <memory>
#include <tuple>
#include <type_traits>

namespace fox::shared::protocol {

// The flag of a group field that the group builder may leave null when its component is missing.
struct CanBeNullAttribute {};
inline constexpr CanBeNullAttribute CanBeNull{};

// One field of a data group: a component of exactly the declared type C.
template <class Group, class C, bool MayBeNull>
struct GroupField {
    using component_type = C;
    static constexpr bool can_be_null = MayBeNull;
    std::shared_ptr<C> Group::*member;
    const char* name;
};

template <class Group, class C>
constexpr GroupField<Group, C, false> MakeGroupField(std::shared_ptr<C> Group::*member, const char* name) {
    return {member, name};
}
template <class Group, class C>
constexpr GroupField<Group, C, true> MakeGroupField(std::shared_ptr<C> Group::*member, const char* name,
                                                    CanBeNullAttribute) {
    return {member, name};
}

namespace detail {
template <class T>
constexpr auto AsFieldTuple(const T& item) {
    if constexpr (requires { std::tuple_size<T>::value; }) {
        return item;  // a base group's table, spliced in
    } else {
        return std::make_tuple(item);
    }
}
}  // namespace detail

template <class... Items>
constexpr auto GroupFields(const Items&... items) {
    return std::tuple_cat(detail::AsFieldTuple(items)...);
}

}  // namespace fox::shared::protocol

// Declaring a data group: a plain class whose public fields are components, listed once in a table.
//   class AimGroup : public rt::Object, public IDataGroup {
//       FOX_CLASS(AimGroup, "Gameplay.AimGroup", rt::Object, IDataGroup)
//   public:
//       std::shared_ptr<IdIntData> IdData;
//       std::shared_ptr<AimAssistanceData> AimAssistanceData;
//       FOX_DATA_GROUP(AimGroup, FOX_GROUP_FIELD(IdData), FOX_GROUP_FIELD(AimAssistanceData, CanBeNull))
//   };
// A derived group lists its base's table first: FOX_DATA_GROUP(Derived, FOX_GROUP_BASE(AimGroup), ...).
#define FOX_DATA_GROUP(Self, ...)                                 \
public:                                                           \
    using FoxGroupSelf = Self;                                    \
    static constexpr auto FoxGroupFields() {                      \
        return ::fox::shared::protocol::GroupFields(__VA_ARGS__); \
    }
#define FOX_GROUP_FIELD(field, ...)                               \
    ::fox::shared::protocol::MakeGroupField(&FoxGroupSelf::field, \
                                            #field __VA_OPT__(, ::fox::shared::protocol::__VA_ARGS__))
#define FOX_GROUP_BASE(Base) Base::FoxGroupFields()
