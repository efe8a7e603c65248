#pragma once

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::matchnet::protocol {

// How a unit's markers and health bar scale, fade and show: the interface settings' tuning and the
// flags other features set. Client-side only.
class UIScaleData : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(UIScaleData, "UIScaleData", rt::Object, shared::protocol::IData)
public:
    UIScaleData() = default;
    // The nine tuning values of the battle's interface settings (`UISettings`, which stands above
    // this layer).
    template <class TSettings>
    explicit UIScaleData(const TSettings& s)
        : MaxVisibilityCheckTime(s.MaxVisibilityCheckTime),
          MinVisibilityTime(s.MinVisibilityTime),
          LerpTime(s.LerpTime),
          FullSizeDist(s.FullSizeDist),
          MinSizeDist(s.MinSizeDist),
          MinUISize(s.MinUISize),
          MaxOpacity(s.MaxOpacity),
          MinOpacity(s.MinOpacity),
          WidgetVisibilityAngle(s.WidgetVisibilityAngle) {}

    float MaxVisibilityCheckTime = 0;
    float MinVisibilityTime = 0;
    float LerpTime = 0;
    float FullSizeDist = 0;
    float MinSizeDist = 0;
    float MinUISize = 0;
    bool HPBarVisible = false;
    float MaxOpacity = 0;
    float MinOpacity = 0;
    float WidgetVisibilityAngle = 0;
    bool HideCPMarker = false;
    bool ShowUnitMarker = true;
    bool IsKiller = false;
};

}  // namespace fox::matchnet::protocol
