/*
 * Holds the bodies of the DefsPage templates, which a unit includes to instantiate them for its
 * record type. Parse turns page text into records and then a list, and Write turns a list back
 * into text. Lists cross this interface as rt::Object and are cast back to DefsList<R> inside.
 */
#pragma once

// The definitions of DefsPage, for the units that instantiate it.

#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/DefsPage.h"
#include "shared-logic/definitions/json/PageJson.h"

namespace fox::shared {

template <class R>
std::shared_ptr<DefsList<R>> DefsPage<R>::NewList() {
    return std::make_shared<DefsList<R>>();
}

template <class R>
const rt::Type& DefsPage<R>::ListType() {
    // Built on the first call and kept, so each R has one list type that can be compared by
    // address.
    static const rt::Type& type = rt::detail::MakeType<DefsList<R>, rt::Object>(
        ("System.Collections.Generic.List`1[[" + rt::TypeOf<R>().FullName() + "]]").c_str(),
        rt::TypeKind::Class);
    return type;
}

template <class R>
const rt::Type& DefsPage<R>::RecordType() {
    return rt::TypeOf<R>();
}

template <class R>
std::shared_ptr<rt::Object> DefsPage<R>::Parse(std::string_view json) {
    std::shared_ptr<DefsList<R>> list = NewList();
    std::vector<std::shared_ptr<R>> records = pagejson::ReadPage<R>(json);
    list->assign(std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
    return list;
}

template <class R>
std::string DefsPage<R>::Write(const rt::Object& list) {
    // The cast to a reference throws std::bad_cast when the list holds another record type.
    return pagejson::WritePage(dynamic_cast<const DefsList<R>&>(list));
}

template <class R>
std::shared_ptr<rt::Object> DefsPage<R>::Copy(const rt::Object& list) {
    const auto& from = dynamic_cast<const DefsList<R>&>(list);
    std::shared_ptr<DefsList<R>> copy = NewList();
    copy->reserve(from.size());
    // Each record becomes a new object through its copy constructor; a null entry keeps its
    // position.
    for (const std::shared_ptr<R>& record : from)
        copy->push_back(record ? std::make_shared<R>(*record) : nullptr);
    return copy;
}

}  // namespace fox::shared
