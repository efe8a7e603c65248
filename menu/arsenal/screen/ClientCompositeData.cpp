/*
 * Answers run-time group lookups for one group type and gives null for others.
 */
#include "menu/arsenal/screen/ClientCompositeData.h"

#include "match-network/items/ClientContextDataGroup.h"

namespace fox::menu {

core::ObjectPtr ClientCompositeData::GetDataGroup(const rt::Type& group) {
    if (group != rt::TypeOf<matchnet::ClientContextDataGroup>()) return nullptr;
    // Qualified to reach the base's typed template.
    return CompositeData::GetDataGroup<matchnet::ClientContextDataGroup>();
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::ClientCompositeData)
