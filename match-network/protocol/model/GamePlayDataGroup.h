/*
 * Defines a group over an item's id, definitions and configuration plus one gameplay component of
 * type T. Each T gives a separate class with a run-time type of its own, so a group for one T is
 * not a group for another.
 */
#pragma once

#include <memory>
#include <string>

#include "match-network/protocol/model/ValueDataGroup.h"
#include "shared-logic/data/ItemConfigData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::matchnet::protocol {

// An item in the match with its gameplay component T (GunGamePlayData, ConsumableGamePlayData ...),
// equal to another by its id.
template <class T>
class GamePlayDataGroup : public ValueDataGroup<GamePlayDataGroup<T>, 397> {
public:
    // Written out by hand because the type's name has to contain that of T: a T with the full name
    // X gives a name ending in [[X]]. The static runs MakeType once for each T, and the temporary
    // string lives until that call returns.
    static const rt::Type& StaticType() {
        static const rt::Type& type = rt::detail::MakeType<GamePlayDataGroup, DataGroup>(
            ("CommonProtocol.Data.GamePlayDataGroup`1[[" + rt::TypeOf<T>().FullName() + "]]").c_str(),
            rt::TypeKind::Class);
        return type;
    }
    const rt::Type& GetType() const override { return StaticType(); }

    // Looked up as T itself; DataGroupGetter leaves it null when T is not an IData component.
    std::shared_ptr<T> GamePlayData;
    std::shared_ptr<shared::protocol::WrappedDefinitionsData> DefinitionsData;
    std::shared_ptr<shared::protocol::ItemConfigData> ItemConfigData;
    FOX_DATA_GROUP(GamePlayDataGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(GamePlayData),
                   FOX_GROUP_FIELD(DefinitionsData), FOX_GROUP_FIELD(ItemConfigData))
};

}  // namespace fox::matchnet::protocol
