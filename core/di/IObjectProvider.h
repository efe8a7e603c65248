#pragma once

#include <memory>

namespace fox::core {

class Container;

// Produces the object of one registration; `container` is the one holding the registration.
template <class T>
class IObjectProvider {
public:
    using ObjectType = T;
    virtual ~IObjectProvider() = default;
    virtual std::shared_ptr<T> GetObject(Container& container) = 0;
};

}  // namespace fox::core
