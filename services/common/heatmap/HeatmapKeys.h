#pragma once

#include <string>

#include "runtime/Guid.h"

namespace fox::services::heatmap {

// What a collection's records are filed under.
class IKey {
public:
    virtual ~IKey() = default;
    virtual const std::string& KeyId() const = 0;
};

// A key of its own for every collection: a new GUID in its 36-character form.
class GuidKey final : public IKey {
public:
    GuidKey() : _KeyId(rt::Guid::NewGuid().ToString()) {}
    const std::string& KeyId() const override { return _KeyId; }

private:
    std::string _KeyId;
};

}  // namespace fox::services::heatmap
