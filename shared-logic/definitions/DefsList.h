#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Dictionary.h"
#include "runtime/Object.h"
#include "shared-logic/definitions/DefsPage.h"

namespace fox::shared {

// One page of definitions: the records in page order. An object of its own (not a bare vector) so
// that the rules' container can hold it and modules receive it by injection.
template <class T>
class DefsList : public rt::Object, public std::vector<std::shared_ptr<T>> {
public:
    using std::vector<std::shared_ptr<T>>::vector;

    // Registered with the record's page (DefsPage), so that a unit naming a list does not compile its
    // type and factory again.
    static const rt::Type& StaticType() { return DefsPage<T>::ListType(); }
    const rt::Type& GetType() const override { return StaticType(); }
};

// Definitions by Id, in the order they were added.
template <class T>
class DefsMap : public rt::Object, public rt::Dictionary<std::string, std::shared_ptr<T>> {
public:
    static const rt::Type& StaticType() {
        static const rt::Type& type = rt::detail::MakeType<DefsMap, rt::Object>(
            ("System.Collections.Generic.Dictionary`2[[System.String],[" + rt::TypeOf<T>().FullName() + "]]")
                .c_str(),
            rt::TypeKind::Class);
        return type;
    }
    const rt::Type& GetType() const override { return StaticType(); }
};

}  // namespace fox::shared
