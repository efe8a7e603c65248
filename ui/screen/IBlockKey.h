#pragma once

#include "runtime/Object.h"

namespace fox::ui {

// A key that holds something (a screen block, an animated action) while it is active. The holder
// keeps at most one key of each type, so a key's identity is its type.
class IBlockKey {
    FOX_INTERFACE(IBlockKey, "Assets.Scripts.Menu.IBlockKey")
public:
    virtual bool GetIsActive() const = 0;
    virtual void SetIsActive(bool isActive) = 0;
};

}  // namespace fox::ui
