#pragma once

namespace fox::core {

class Container;

// Something that registers itself in a container it visits.
class IFeature {
public:
    virtual ~IFeature() = default;
    virtual void Visit(Container& container) = 0;
};

}  // namespace fox::core
