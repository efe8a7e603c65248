#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "runtime/Object.h"

namespace fox::core {

// How a provider hands out its data: class objects (records, services, and engine objects as the
// container shares them) by shared pointer. Value records specialise this to be returned by value.
template <class T>
struct DataProviderTraits {
    using DataType = std::shared_ptr<T>;
};

// Something that provides one object of type T (a scene component may provide itself).
template <class T>
class IDataProvider {
    FOX_INLINE_INTERFACE(IDataProvider, TypeName())

public:
    using DataType = typename DataProviderTraits<T>::DataType;
    virtual DataType Data() const = 0;

private:
    // T is often the very class that implements this interface, whose type is still being
    // registered when this one is: it is named by its C++ name.
    static const char* TypeName() {
        static const std::string name =
            "GameServerProtocol.IDataProvider`1[" + rt::detail::DemangledName(typeid(T).name()) + "]";
        return name.c_str();
    }
};

}  // namespace fox::core
