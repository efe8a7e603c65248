#pragma once

namespace fox::matchnet {

// A network processor with per-frame work on the remote side.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void Update() = 0;
};

}  // namespace fox::matchnet
