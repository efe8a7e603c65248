/*
 * Turns a pointer to a container's member into a DefinitionsField entry, so code that knows only
 * DefinitionsPages can work on typed lists and maps. ListField takes its parse, write and copy
 * functions from DefsPage and adds Get and Set for the member. MapField offers Get and
 * CheckMappable and leaves the list functions null. FillById is the separate step with which a
 * container refills its maps.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "shared-logic/definitions/DefinitionsField.h"
#include "shared-logic/definitions/DefinitionsPages.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/DefsPage.h"

namespace fox::shared {

// The field table entries of a container's lists and maps, from their member pointers.
template <class Owner, class R, std::shared_ptr<DefsList<R>> Owner::*Member>
struct ListFieldOps {
    static std::shared_ptr<rt::Object> Get(const DefinitionsPages& owner) {
        // The downcast is unchecked: owner must really be an Owner, here as in Set and in the
        // map's Get.
        return static_cast<const Owner&>(owner).*Member;
    }
    static void Set(DefinitionsPages& owner, std::shared_ptr<rt::Object> list) {
        auto typed = std::dynamic_pointer_cast<DefsList<R>>(list);
        // A null list ends here too, since casting it gives null; the field then keeps its old
        // list.
        if (!typed)
            throw std::invalid_argument("a list of another type for " + DefsPage<R>::ListType().FullName());
        static_cast<Owner&>(owner).*Member = std::move(typed);
    }
};

template <class Owner, class R, std::shared_ptr<DefsList<R>> Owner::*Member>
constexpr DefinitionsField ListField(const char* fieldName, const char* pageName) {
    using Ops = ListFieldOps<Owner, R, Member>;
    using Page = DefsPage<R>;
    // The values follow the struct's field order; the last null is CheckMappable, which only maps
    // have.
    return DefinitionsField{fieldName,         pageName,    false,        &Page::ListType,
                            &Page::RecordType, &Ops::Get,   &Page::Parse, &Ops::Set,
                            &Page::Write,      &Page::Copy, nullptr};
}

// Clears the map and adds every record of the list under its Id, in list order; a null or repeated
// Id fails with std::invalid_argument (after the records before it were added).
template <class R>
void FillById(DefsMap<R>& map, const DefsList<R>& list) {
    map.Clear();
    for (const std::shared_ptr<R>& record : list) {
        // The record is tested first because its Id is read through it.
        if (!record || record->Id.IsNull())
            throw std::invalid_argument("Value cannot be null. (Parameter 'key')");
        map.Add(*record->Id, record);
    }
}

template <class Owner, class R, std::shared_ptr<DefsMap<R>> Owner::*Member>
struct MapFieldOps {
    static const rt::Type& FieldType() { return rt::TypeOf<DefsMap<R>>(); }
    static const rt::Type& ElementType() { return rt::TypeOf<R>(); }
    static std::shared_ptr<rt::Object> Get(const DefinitionsPages& owner) {
        return static_cast<const Owner&>(owner).*Member;
    }
    static std::string CheckMappable(const rt::Object& list) {
        // A scratch map takes the records, so a failed check leaves the container's map untouched.
        DefsMap<R> probe;
        size_t index = 0;
        // The cast is to a reference, so a list of another record type throws std::bad_cast.
        for (const std::shared_ptr<R>& record : dynamic_cast<const DefsList<R>&>(list)) {
            if (!record || record->Id.IsNull()) return "record " + std::to_string(index) + " has no Id";
            // Counting from 0, the Ids "a", "b", "a" give: record 2 repeats the Id "a".
            if (!probe.TryAdd(*record->Id, record))
                return "record " + std::to_string(index) + " repeats the Id \"" + *record->Id + "\"";
            ++index;
        }
        return {};
    }
};

template <class Owner, class R, std::shared_ptr<DefsMap<R>> Owner::*Member>
constexpr DefinitionsField MapField(const char* fieldName, const char* pageName) {
    using Ops = MapFieldOps<Owner, R, Member>;
    return DefinitionsField{fieldName, pageName, true,    &Ops::FieldType, &Ops::ElementType,  &Ops::Get,
                            nullptr,   nullptr,  nullptr, nullptr,         &Ops::CheckMappable};
}

}  // namespace fox::shared
