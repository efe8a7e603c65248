/*
 * Finds a unit's root object and active weapon name by following the records its data group points
 * to. Both are worked out anew on each call, and a missing link gives null or an empty string
 * instead of an error.
 */
#include "services/audio/battle/UnitAudioDataGroup.h"

#include "battle/common/match-flow/UnitSceneData.h"
#include "battle/common/movement/MovementUtils.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemNameDef.h"

namespace fox::services::audio {

engine::GameObject* UnitAudioDataGroup::Root() const {
    // The movement code's root is preferred; the scene data's root is used when that one is null.
    if (engine::GameObject* root = battle::movement::UnitRoot(ViewData.get())) return root;
    auto scene = ViewData ? ViewData->CastView<battle::UnitSceneData>() : nullptr;
    return scene ? scene->Root.get() : nullptr;
}

std::string UnitAudioDataGroup::ActiveWeaponName() const {
    if (!WeaponConstructData) return {};
    // The name is reached through the active item, its weapon data, the wrapped definitions and
    // the name definition; each step is checked because each may be absent.
    const auto& active = WeaponConstructData->ActiveItem();
    auto wrapped = active && active->Weapon
                       ? active->Weapon->GetData<shared::protocol::WrappedDefinitionsData>()
                       : nullptr;
    auto name = wrapped ? wrapped->Get<shared::ItemNameDef>() : nullptr;
    return name && name->Name ? *name->Name : std::string();
}

void RegisterUnitAudioDataGroup() {
    matchnet::protocol::DataGroupGetter::Register<UnitAudioDataGroup>();
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::UnitAudioDataGroup)
