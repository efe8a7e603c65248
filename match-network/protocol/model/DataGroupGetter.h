#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "runtime/Type.h"
#include "shared-logic/data/CompositeExtension.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/IDataGroup.h"
#include "shared-logic/data/UnitData.h"

namespace fox::matchnet::protocol {

// Makes the data groups that battle features read a unit through. A group type is known once
// registered with its field table: this folder's groups are known from the start (KnownDataGroups.cpp,
// in the order a type is tested against them), and a layer above registers its own at start-up, before
// any lookup, since the getter takes no locks. A group of a known type, or of a class derived from one, comes
// back with every field filled from the unit's own component map; a group of any other type comes back as
// constructed.
class DataGroupGetter {
public:
    using FillFunction = void (*)(shared::protocol::IDataGroup& group,
                                  const shared::protocol::UnitData& unitData);
    struct KnownGroup {
        const rt::Type* type;
        FillFunction fill;
    };

    // A new group, filled when its type is known: by its own type's table, else by that of the first
    // known base class in registration order. Never null.
    template <class TGroup>
    static std::shared_ptr<TGroup> GetDataGroupClient(const shared::protocol::UnitData& unitData) {
        static_assert(std::is_base_of_v<shared::protocol::IDataGroup, TGroup>, "a data group");
        auto group = std::make_shared<TGroup>();
        if (FillFunction fill = FindFill(rt::TypeOf<TGroup>())) fill(*group, unitData);
        return group;
    }

    // The same for a group type known at run time; null when the type cannot be made or is no group.
    static std::shared_ptr<rt::Object> GetDataGroupClient(const rt::Type& type,
                                                          const shared::protocol::UnitData& unitData);

    // Sets every field of the table to the unit's component of exactly the field's declared type (null
    // when it has none), CanBeNull or not; a field whose type is no component stays null. Two fields of
    // one type get the same component.
    template <class TGroup>
    static void Fill(TGroup& group, const shared::protocol::UnitData& unitData) {
        std::apply([&](const auto&... field) { (FillField(group, field, unitData), ...); },
                   TGroup::FoxGroupFields());
    }

    // A group type the getter knows; one whose fields are all components is also known to the
    // composites' run-time group builder.
    template <class TGroup>
    static KnownGroup Known() {
        if constexpr (shared::protocol::CompositeExtension::BuildsFromComponents<TGroup>())
            shared::protocol::CompositeExtension::RegisterGroupType<TGroup>();
        return {&rt::TypeOf<TGroup>(), &FillAs<TGroup>};
    }
    // Appends a group type to the known ones; one already known keeps its place.
    template <class TGroup>
    static void Register() {
        Register(Known<TGroup>());
    }
    static void Register(KnownGroup group);

    // The known types in registration order.
    static std::vector<const rt::Type*> KnownTypes();

private:
    template <class TGroup>
    static void FillAs(shared::protocol::IDataGroup& group, const shared::protocol::UnitData& unitData) {
        // The registry hands only groups of this type or of a class derived from it.
        Fill(static_cast<TGroup&>(group), unitData);
    }

    template <class TGroup, class Field>
    static void FillField(TGroup& group, const Field& field, const shared::protocol::UnitData& unitData) {
        using C = typename Field::component_type;
        if constexpr (std::is_base_of_v<shared::protocol::IData, C>) {
            group.*field.member = unitData.GetData<C>();
        } else {
            group.*field.member = nullptr;
        }
    }

    struct Registry;
    static Registry& Known();
    static FillFunction FindFill(const rt::Type& type);
    // The groups of this folder, in the order they are known.
    static std::vector<KnownGroup> KnownDataGroups();
};

}  // namespace fox::matchnet::protocol
