#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/Object.h"

namespace fox::shared {

class DefinitionsPages;

// One field of a definitions container that a page fills (a list) or that is rebuilt from a page
// (a map by Id), with the page reference the original put on it.
struct DefinitionsField {
    const char* FieldName;
    // The page the field is bound to.
    const char* PageName;
    bool IsMap;
    // The field's declared type (DefsList<R> or DefsMap<R>) and its element type R.
    const rt::Type& (*FieldType)();
    const rt::Type& (*ElementType)();
    std::shared_ptr<rt::Object> (*Get)(const DefinitionsPages& owner);

    // Lists: a new list read from the page's JSON text (PageJsonException when it cannot be read), the
    // store, and the page form of a list for its hash.
    std::shared_ptr<rt::Object> (*ParsePage)(std::string_view json);
    void (*Set)(DefinitionsPages& owner, std::shared_ptr<rt::Object> list);
    std::string (*WritePage)(const rt::Object& list);
    // Lists: a new list of copies of the list's records.
    std::shared_ptr<rt::Object> (*CopyPage)(const rt::Object& list);

    // Maps: why the list could not be mapped by Id (a null or repeated Id), or empty when it can.
    std::string (*CheckMappable)(const rt::Object& list);
};

}  // namespace fox::shared
