#pragma once

#include <memory>
#include <span>
#include <tuple>
#include <type_traits>
#include <vector>

#include "runtime/Type.h"
#include "shared-logic/data/DataGroupFields.h"

namespace fox::shared::protocol {

// An owner's object as the type it was found or stored under. The object is always of that type (its
// cache key or its exact type says so), so a static cast serves where the hierarchy allows one.
template <class To, class From>
std::shared_ptr<To> CastTo(const std::shared_ptr<From>& from) {
    if constexpr (std::is_same_v<To, From>) {
        return from;
    } else if constexpr (requires(From * f) { static_cast<To*>(f); }) {
        return std::static_pointer_cast<To>(from);
    } else {
        return std::dynamic_pointer_cast<To>(from);
    }
}

// Builds data groups from an owner's objects by the group's field table.
class CompositeExtension {
public:
    // A new group with every field set to the object of exactly the field's type (the later of two of
    // one type); null when a field that may not be null finds none.
    template <class TGroup, class TObject, class A>
    static std::shared_ptr<TGroup> GetCompositeDataGroup(
        const std::vector<std::shared_ptr<TObject>, A>& datas) {
        return Build<TGroup, TObject>(datas);
    }

private:
    template <class TGroup, class TObject>
    static std::shared_ptr<TGroup> Build(std::span<const std::shared_ptr<TObject>> datas) {
        auto group = std::make_shared<TGroup>();
        bool filled = std::apply([&](const auto&... field) { return (Fill(*group, field, datas) && ...); },
                                 TGroup::FoxGroupFields());
        return filled ? group : nullptr;
    }

    template <class TGroup, class Field, class TObject>
    static bool Fill(TGroup& group, const Field& field, std::span<const std::shared_ptr<TObject>> datas) {
        using C = typename Field::component_type;
        const rt::Type& type = rt::TypeOf<C>();
        for (auto it = datas.rbegin(); it != datas.rend(); ++it) {
            if (*it && (*it)->GetType() == type) {
                group.*field.member = CastTo<C>(*it);
                return true;
            }
        }
        group.*field.member = nullptr;
        return Field::can_be_null;
    }
};

}  // namespace fox::shared::protocol
