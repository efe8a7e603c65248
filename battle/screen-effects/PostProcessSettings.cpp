/*
 * Hands seven post-process values to the shared Read helper, each under its field's own name.
 * Those strings are the data format, so a field renamed in code must still keep its old key.
 */
#include "battle/screen-effects/PostProcessSettings.h"

#include <nlohmann/json.hpp>

#include "match-network/items/ItemConfigJson.h"

namespace fox::battle {

void PostProcessSettings::ReadJson(const nlohmann::json& data) {
    using matchnet::json::Read;
    Read(data, "MaxDesaturation", MaxDesaturation);
    Read(data, "AberrationSpeed", AberrationSpeed);
    Read(data, "AberrationModA", AberrationModA);
    Read(data, "AberrationModB", AberrationModB);
    Read(data, "AberrationModC", AberrationModC);
    Read(data, "DesaturationModA", DesaturationModA);
    Read(data, "FadeDuration", FadeDuration);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::PostProcessSettings)
