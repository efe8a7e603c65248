#pragma once

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::protocol {

// How the unit's interface shows: whether its health bar is visible. Client-side only.
class UIScaleData : public rt::Object, public IData {
    FOX_CLASS(UIScaleData, "UIScaleData", rt::Object, IData)
public:
    bool HPBarVisible = false;
};

}  // namespace fox::protocol
