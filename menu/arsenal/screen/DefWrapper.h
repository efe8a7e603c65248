#pragma once

#include <memory>
#include <string>
#include <utility>

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::menu {

// A definition carried as a record of a composite (the currency definition of a price, or its
// real-money stand-in).
template <class TDef>
class DefWrapper final : public rt::Object, public shared::protocol::IData {
    FOX_INLINE_CLASS(DefWrapper, TypeName(), rt::Object, shared::protocol::IData)
public:
    DefWrapper() = default;
    explicit DefWrapper(std::shared_ptr<TDef> def) : Def(std::move(def)) {}

    std::shared_ptr<TDef> Def;

private:
    static const char* TypeName() {
        static const std::string name =
            "MainMenu.Arsenal.DefWrapper`1[" + rt::TypeOf<TDef>().FullName() + "]";
        return name.c_str();
    }
};

}  // namespace fox::menu
