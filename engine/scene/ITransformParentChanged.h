#pragma once

namespace fox::engine {

// Components told when a direct or indirect parent of their transform changes, while active and
// enabled, once the object sits under its new parent.
class ITransformParentChanged {
public:
    virtual ~ITransformParentChanged() = default;
    virtual void OnTransformParentChanged() = 0;
};

}  // namespace fox::engine
