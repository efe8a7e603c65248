#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "engine/math/Color.h"

namespace fox::core {

// An item group and the link asset the preview doll shows it with.
struct GroupLinkData {
    std::string Group;
    AssetReference Link;
    FOX_TUNING(GroupLinkData, FOX_TUNING_FIELD(Group), FOX_TUNING_FIELD(Link))
};

// The item preview doll's material and animator, and the links of the item groups.
class PreviewDollSettings final : public Settings {
    FOX_CLASS(PreviewDollSettings, "Settings.GamePlay.Animation.PreviewDollSettings", Settings)
public:
    engine::Color Color{1, 1, 1, 1};
    float Metalic = 1.0f;
    float Smoothness = 1.0f;
    float Occlusion = 1.0f;
    float Albedo = 1.0f;
    AssetReference DollAnimator;
    std::vector<GroupLinkData> GroupLinkDatas;
    FOX_TUNING_ASSET(PreviewDollSettings, FOX_TUNING_FIELD(Color), FOX_TUNING_FIELD(Metalic),
                     FOX_TUNING_FIELD(Smoothness), FOX_TUNING_FIELD(Occlusion), FOX_TUNING_FIELD(Albedo),
                     FOX_TUNING_FIELD(DollAnimator), FOX_TUNING_FIELD(GroupLinkDatas))

    // The link of the first entry of that group; none without one.
    const AssetReference* GetLinkBy(std::string_view group) const;
    // Of an item group definition: its Group.
    template <class Definition>
    requires requires(const Definition& d) { d.Group; }
    const AssetReference* GetLinkBy(const Definition& definition) const {
        return GetLinkBy(definition.Group);
    }
};

}  // namespace fox::core
