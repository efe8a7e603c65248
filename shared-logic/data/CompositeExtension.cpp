/*
 * Keeps the table from a group's run-time type to the function that builds it. The templated
 * RegisterGroupType in the header supplies such a function and stores it through the overload
 * here; a later lookup by type finds it and runs it on the given components. The table is shared
 * by the whole process and has no lock, so registration must be finished before lookups start.
 */
#include "shared-logic/data/CompositeExtension.h"

#include "shared-logic/data/TypeMap.h"

namespace fox::shared::protocol {

namespace {

TypeMap<CompositeExtension::RuntimeBuild>& RuntimeBuilds() {
    // A local static is constructed on first use, so registering from another source's static
    // initialiser works whatever order the sources are initialised in.
    static TypeMap<CompositeExtension::RuntimeBuild> builds;
    return builds;
}

}  // namespace

// The address of the type is the key, so pass the object that rt::TypeOf returns for the group, as
// the templated form does; a copy would never be found.
void CompositeExtension::RegisterGroupType(const rt::Type& type, RuntimeBuild build) {
    RuntimeBuilds().Set(&type, build);
}

std::shared_ptr<IDataGroup> CompositeExtension::GetCompositeDataGroup(
    const rt::Type& type, std::span<const std::shared_ptr<IData>> datas) {
    const RuntimeBuild* build = RuntimeBuilds().Find(&type);
    // Null has two causes that a caller cannot tell apart: no builder for the type, or a builder
    // that found a required field without its component.
    return build ? (*build)(datas) : nullptr;
}

}  // namespace fox::shared::protocol
