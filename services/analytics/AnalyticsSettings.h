#pragma once

#include <string>

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"

namespace fox::services::analytics {

// The event analytics service's keys per platform ("Config/FlurrySettings"); only the Android key is
// read.
class FlurrySettings final : public core::Settings {
    FOX_CLASS(FlurrySettings, "Settings.Analytics.FlurrySettings", core::Settings)
public:
    std::string AndroidKey;
    std::string IOsKey;
    FOX_TUNING_ASSET(FlurrySettings, FOX_TUNING_FIELD(AndroidKey), FOX_TUNING_FIELD(IOsKey))
};

// The attribution service's app id and keys ("Config/AppsFlyerSettings"); ProdKey and AppID are not
// read.
class AppsFlyerSettings final : public core::Settings {
    FOX_CLASS(AppsFlyerSettings, "Settings.Analytics.AppsFlyerSettings", core::Settings)
public:
    std::string AndroidPackageName;
    std::string DevKey;
    std::string ProdKey;
    std::string AppID;
    FOX_TUNING_ASSET(AppsFlyerSettings, FOX_TUNING_FIELD(AndroidPackageName), FOX_TUNING_FIELD(DevKey),
                     FOX_TUNING_FIELD(ProdKey), FOX_TUNING_FIELD(AppID))
};

}  // namespace fox::services::analytics
