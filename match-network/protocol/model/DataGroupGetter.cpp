/*
 * Keeps the registry of known group types and finds, for a given type, the function that fills its
 * fields. Registration writes the one registry and lookups read it, with no lock between them, so
 * registration has to be over before lookups run on other threads.
 */
#include "match-network/protocol/model/DataGroupGetter.h"

#include "shared-logic/data/TypeMap.h"

namespace fox::matchnet::protocol {

// Holds each group twice: the map answers for an exact type, and the list keeps the order in which
// base classes are tried.
struct DataGroupGetter::Registry {
    std::vector<KnownGroup> ordered;
    shared::protocol::TypeMap<FillFunction> exact;

    void Add(KnownGroup group) {
        // The first registration wins: a second one for the same type changes neither its fill nor
        // its place.
        if (exact.Find(group.type)) return;
        exact.Set(group.type, group.fill);
        ordered.push_back(group);
    }
};

// Built on first use, so that the folder's own groups come first whatever registers later.
DataGroupGetter::Registry& DataGroupGetter::Known() {
    static Registry registry = [] {
        Registry r;
        // Adds to the local r and not through Register, which would enter this static's
        // initialisation again while it is still running.
        for (const auto& group : KnownDataGroups()) r.Add(group);
        return r;
    }();
    return registry;
}

void DataGroupGetter::Register(KnownGroup group) {
    Known().Add(group);
}

std::vector<const rt::Type*> DataGroupGetter::KnownTypes() {
    std::vector<const rt::Type*> types;
    for (const auto& group : Known().ordered) types.push_back(group.type);
    return types;
}

std::shared_ptr<rt::Object> DataGroupGetter::GetDataGroupClient(const rt::Type& type,
                                                                const shared::protocol::UnitData& unitData) {
    std::shared_ptr<rt::Object> made = type.CreateInstance();
    auto* group = dynamic_cast<shared::protocol::IDataGroup*>(made.get());
    // Also covers a type that could not be made, since dynamic_cast of a null pointer gives null.
    if (!group) return nullptr;
    if (FillFunction fill = FindFill(type)) fill(*group, unitData);
    return made;
}

DataGroupGetter::FillFunction DataGroupGetter::FindFill(const rt::Type& type) {
    const Registry& registry = Known();
    // The exact match goes first so that a derived type registered after its base still gets its
    // own table. An unregistered class below both falls to the loop and gets the base's table,
    // because the base comes first in the list.
    if (const auto* fill = registry.exact.Find(&type)) return *fill;
    for (const auto& group : registry.ordered)
        if (group.type->IsAssignableFrom(type)) return group.fill;
    return nullptr;
}

}  // namespace fox::matchnet::protocol
