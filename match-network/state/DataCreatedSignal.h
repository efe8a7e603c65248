#pragma once

#include <memory>
#include <string>
#include <utility>

#include "runtime/Object.h"

namespace fox::matchnet {

// A record made on this client: for a unit, its UnitData once unit construction has built it.
template <class T>
class DataCreatedSignal final : public rt::Object {
    FOX_INLINE_CLASS(DataCreatedSignal, TypeName(), rt::Object)
public:
    explicit DataCreatedSignal(std::shared_ptr<T> data) : Data(std::move(data)) {}

    std::shared_ptr<T> Data;

private:
    static const char* TypeName() {
        static const std::string name =
            "Signals.Gameplay.DataCreatedSignal`1[" + rt::TypeOf<T>().FullName() + "]";
        return name.c_str();
    }
};

}  // namespace fox::matchnet
