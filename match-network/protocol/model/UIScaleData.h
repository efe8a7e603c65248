#pragma once

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::matchnet::protocol {

// How the unit's interface shows: whether its health bar is visible. Client-side only.
class UIScaleData : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(UIScaleData, "UIScaleData", rt::Object, shared::protocol::IData)
public:
    bool HPBarVisible = false;
};

}  // namespace fox::matchnet::protocol
