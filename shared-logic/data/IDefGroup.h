#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "runtime/Object.h"

namespace fox::protocol {

// A typed view over the definitions of one item: a class whose fields are definitions of exact types.
// It lists its fields once, own and inherited, in declaration order:
//   struct HealGroup : protocol::IDefGroup {
//       std::shared_ptr<ItemDef> ItemDef;
//       std::shared_ptr<ItemHealDef> ItemHealDef;
//       static constexpr auto GroupFields() {
//           return std::make_tuple(protocol::GroupField(&HealGroup::ItemDef),
//                                  protocol::GroupField(&HealGroup::ItemHealDef,
//                                  protocol::CanBeNullAttribute{}));
//       }
//   };
class IDefGroup {
    FOX_INTERFACE(IDefGroup, "CommonProtocol.IDefGroup")
};

// Marks a group field that the builder may leave null when the definition is missing.
struct CanBeNullAttribute {};

template <class Group, class Member, bool CanBeNull>
struct DefGroupField {
    std::shared_ptr<Member> Group::*member;
};

template <class Group, class Member>
constexpr DefGroupField<Group, Member, false> GroupField(std::shared_ptr<Member> Group::*member) {
    return {member};
}
template <class Group, class Member>
constexpr DefGroupField<Group, Member, true> GroupField(std::shared_ptr<Member> Group::*member,
                                                        CanBeNullAttribute) {
    return {member};
}

namespace detail {

// Fills one field from the objects by type; false when a required one is missing.
template <class Group, class Member, bool CanBeNull, class Map>
bool FillDefGroupField(Group& group, const DefGroupField<Group, Member, CanBeNull>& field,
                       const Map& byType) {
    auto it = byType.find(std::type_index(typeid(Member)));
    if (it == byType.end()) {
        group.*field.member = nullptr;
        return CanBeNull;
    }
    group.*field.member = std::static_pointer_cast<Member>(it->second);
    return true;
}

}  // namespace detail

// A new group filled from `objects` by exact run-time type (a later object of one type replaces an
// earlier one; a derived class does not fill a field of its base), or null when a field without
// CanBeNullAttribute finds nothing.
template <class Group, class Object>
std::shared_ptr<Group> BuildDefGroup(const std::vector<std::shared_ptr<Object>>& objects) {
    static_assert(std::is_base_of_v<IDefGroup, Group>, "a definition group implements IDefGroup");
    std::unordered_map<std::type_index, std::shared_ptr<Object>> byType;
    for (const auto& o : objects)
        if (o) byType[std::type_index(typeid(*o))] = o;
    auto group = std::make_shared<Group>();
    bool complete = std::apply(
        [&](const auto&... field) { return (detail::FillDefGroupField(*group, field, byType) && ...); },
        Group::GroupFields());
    return complete ? group : nullptr;
}

}  // namespace fox::protocol
