#pragma once

#include <memory>
#include <span>
#include <tuple>
#include <type_traits>
#include <vector>

#include "runtime/Type.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/IDataGroup.h"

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

    // The same for a group type given at run time: a type registered below, built by its own table;
    // null for a type not registered (none has a table to fill) or when a required field finds nothing.
    static std::shared_ptr<IDataGroup> GetCompositeDataGroup(const rt::Type& type,
                                                             std::span<const std::shared_ptr<IData>> datas);
    template <class A>
    static std::shared_ptr<IDataGroup> GetCompositeDataGroup(
        const rt::Type& type, const std::vector<std::shared_ptr<IData>, A>& datas) {
        return GetCompositeDataGroup(type,
                                     std::span<const std::shared_ptr<IData>>(datas.data(), datas.size()));
    }

    // Whether every field of the group's table is a component, as the run-time form needs.
    template <class TGroup>
    static constexpr bool BuildsFromComponents() {
        return std::apply(
            [](const auto&... field) {
                return (
                    std::is_base_of_v<IData, typename std::remove_cvref_t<decltype(field)>::component_type> &&
                    ...);
            },
            TGroup::FoxGroupFields());
    }

    // Makes a group type known to the run-time form; registered before any lookup (no locks).
    template <class TGroup>
    static void RegisterGroupType() {
        static_assert(std::is_base_of_v<IDataGroup, TGroup>, "a data group over composites");
        static_assert(BuildsFromComponents<TGroup>(), "every field a component");
        RegisterGroupType(rt::TypeOf<TGroup>(), [](std::span<const std::shared_ptr<IData>> datas) {
            std::shared_ptr<TGroup> group = Build<TGroup, IData>(datas);
            return std::shared_ptr<IDataGroup>(group, group.get());
        });
    }
    using RuntimeBuild = std::shared_ptr<IDataGroup> (*)(std::span<const std::shared_ptr<IData>>);
    static void RegisterGroupType(const rt::Type& type, RuntimeBuild build);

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
