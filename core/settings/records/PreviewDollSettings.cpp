/*
 * Finds an item group's link by linear search; the pointer returned leads into GroupLinkDatas, not
 * to a copy.
 */
#include "core/settings/records/PreviewDollSettings.h"

namespace fox::core {

const AssetReference* PreviewDollSettings::GetLinkBy(std::string_view group) const {
    for (const GroupLinkData& data : GroupLinkDatas)
        if (data.Group == group) return &data.Link;
    return nullptr;
}

}  // namespace fox::core

FOX_TYPE(fox::core::PreviewDollSettings)
