/*
 * Turns an item group code into the text key shown for it, through one table built on first use
 * and kept until the program ends. Callers get a reference into static storage, so the result
 * needs no copy to stay valid.
 */
#include "menu/arsenal/widgets/ItemGroupMap.h"

#include <unordered_map>

#include "core/localization/LocalizationKeys.h"

namespace fox::menu {

namespace {

using GroupKeys = core::LocalizationKeys;

// As a function-local static the table is built on the first call, and the language makes that
// first build thread-safe.
const std::unordered_map<std::string, std::string>& GroupTexts() {
    static const std::unordered_map<std::string, std::string> map{
        {"CB", "CB"},
        {"AR", GroupKeys::ItemGroupAR()},
        {"Heal", GroupKeys::ItemGroupHeal()},
        {"Stim", GroupKeys::ItemGroupStim()},
        {"Grenade", GroupKeys::ItemGroupGrenade()},
        {"DMR", GroupKeys::ItemGroupDMR()},
        {"Body", GroupKeys::ItemGroupBody()},
        {"Helmet", GroupKeys::ItemGroupHelmet()},
        {"Legs", GroupKeys::ItemGroupLegs()},
        {"Knife", GroupKeys::ItemGroupKnife()},
        {"MG", GroupKeys::ItemGroupMG()},
        {"Pistol", GroupKeys::ItemGroupPistol()},
        {"Barrel", GroupKeys::ItemGroupBarrel()},
        {"Bullet", GroupKeys::ItemGroupBullet()},
        {"Flashlight", GroupKeys::ItemGroupFlashlight()},
        {"RVG", GroupKeys::ItemGroupRVG()},
        {"LaserDesignator", GroupKeys::ItemGroupLaserDesignator()},
        {"Magazine", GroupKeys::ItemGroupMagazine()},
        {"Scope", GroupKeys::ItemGroupScope()},
        {"SideSet", GroupKeys::ItemGroupSideSet()},
        {"SG", GroupKeys::ItemGroupSG()},
        {"SMG", GroupKeys::ItemGroupSMG()},
        {"SR", GroupKeys::ItemGroupSR()},
    };
    return map;
}

}  // namespace

// The match is exact and case-sensitive: "AR" gives its localization key, while "ar" gives "NA".
const std::string& ItemGroupMap::GetText(const std::string& groupCode) {
    // Static because a reference to it is returned; an ordinary local would dangle.
    static const std::string unknown = "NA";
    const auto& map = GroupTexts();
    const auto found = map.find(groupCode);
    return found == map.end() ? unknown : found->second;
}

}  // namespace fox::menu
