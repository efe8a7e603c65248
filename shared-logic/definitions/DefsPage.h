#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/Object.h"
#include "runtime/Type.h"

namespace fox::shared {

template <class T>
class DefsList;

// What a definitions container needs of one page's list of R. Only declared here: each record's
// operations are compiled once, in the page unit of its group under definitions/pages/
// (template struct DefsPage<R>;), so that a container naming 70-odd records does not compile every
// record's reader, writer, type and factory again.
template <class R>
struct DefsPage {
    // An empty list, for a container's initial field.
    static std::shared_ptr<DefsList<R>> NewList();
    // DefsList<R> and R.
    static const rt::Type& ListType();
    static const rt::Type& RecordType();
    // A new DefsList<R> read from the page's JSON text (PageJsonException when it cannot be read).
    static std::shared_ptr<rt::Object> Parse(std::string_view json);
    // The page text of a DefsList<R>, as its hash covers it.
    static std::string Write(const rt::Object& list);
    // A new DefsList<R> of copies of the records of a DefsList<R>.
    static std::shared_ptr<rt::Object> Copy(const rt::Object& list);
};

}  // namespace fox::shared
