#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/scene/MonoBehaviour.h"
#include "runtime/Guid.h"

namespace fox::core {

// What a pooled view is bound to; the empty alternative means free. Alternatives of different kinds
// never compare equal, so an int id does not match the same number as a 64-bit id.
using PoolId = std::variant<std::monostate, int, std::int64_t, std::string, rt::Guid>;

// On a pooled view: the id its pool bound it to.
class PoolObjectMarker final : public engine::MonoBehaviour {
    FOX_CLASS(PoolObjectMarker, "PoolObjectMarker", engine::MonoBehaviour)
public:
    PoolId Id;
};

// A view that keeps its marker itself.
class IPoolable {
    FOX_INTERFACE(IPoolable, "IPoolable")
public:
    virtual PoolObjectMarker* GetPoolObjectMarker() = 0;
};

}  // namespace fox::core
