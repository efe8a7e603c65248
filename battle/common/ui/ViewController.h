#pragma once

namespace fox::battle {

// The base of the battle's per-view controllers (health views, markers, death views, consumables
// panels, cameras): a frame step and a disposal, both empty here, called by their owners.
class ViewController {
public:
    virtual ~ViewController() = default;
    virtual void Update() {}
    virtual void Dispose() {}
};

}  // namespace fox::battle
