/*
 * Makes the item config classes available to the runtime type system and ties most of them to the
 * shared definition record they correspond to. ItemConfigsService calls the registration before it
 * looks up classes by the names found in assets. The DefType overrides return addresses of type
 * objects, so a config can be matched to a definition type without creating either.
 */
#include "match-network/items/ItemConfigs.h"

#include "shared-logic/definitions/records/ItemAimingDef.h"
#include "shared-logic/definitions/records/ItemCameraRecoilDef.h"
#include "shared-logic/definitions/records/ItemGamePlayDef.h"
#include "shared-logic/definitions/records/ItemHeatDef.h"
#include "shared-logic/definitions/records/ItemPrefabDef.h"
#include "shared-logic/definitions/records/ItemRecoilDef.h"
#include "shared-logic/definitions/records/ItemRestPositionDef.h"
#include "shared-logic/definitions/records/ItemSpreadDef.h"
#include "shared-logic/definitions/records/ItemVisualNameDef.h"

namespace fox::matchnet {

// Naming each type through rt::TypeOf is the whole work; the loop body only uses up the variable.
// A new config class belongs in this list as well, since assets refer to classes by name and no
// other code here touches all of them.
void RegisterItemConfigTypes() {
    for (const rt::Type* type : {&rt::TypeOf<ItemAimingConfig>(), &rt::TypeOf<ItemArsenalPreviewConfig>(),
                                 &rt::TypeOf<ItemAudioLibraryNameConfig>(), &rt::TypeOf<ItemBundleConfig>(),
                                 &rt::TypeOf<ItemCameraRecoilConfig>(),
                                 &rt::TypeOf<ItemDefaultUpgradesConfig>(), &rt::TypeOf<ItemGamePlayConfig>(),
                                 &rt::TypeOf<ItemHeatConfig>(), &rt::TypeOf<ItemPreReloadDelayConfig>(),
                                 &rt::TypeOf<ItemPrefabConfig>(), &rt::TypeOf<ItemRecoilConfig>(),
                                 &rt::TypeOf<ItemRestPositionConfig>(), &rt::TypeOf<ItemSpreadConfig>(),
                                 &rt::TypeOf<ItemTestConfig>(), &rt::TypeOf<ItemVisualNameConfig>()})
        (void)type;
}

// ItemArsenalPreviewConfig, ItemBundleConfig and ItemPreReloadDelayConfig have no such override
// and keep the answer of ItemConfigBase.
const rt::Type* ItemAimingConfig::DefType() const {
    return &rt::TypeOf<shared::ItemAimingDef>();
}

// The same definition type as ItemVisualNameConfig returns, so the definition type alone does not
// tell these two configs apart; code that needs one of them has to go by the config class.
const rt::Type* ItemAudioLibraryNameConfig::DefType() const {
    return &rt::TypeOf<shared::ItemVisualNameDef>();
}

const rt::Type* ItemCameraRecoilConfig::DefType() const {
    return &rt::TypeOf<shared::ItemCameraRecoilDef>();
}
const rt::Type* ItemGamePlayConfig::DefType() const {
    return &rt::TypeOf<shared::ItemGamePlayDef>();
}

const rt::Type* ItemHeatConfig::DefType() const {
    return &rt::TypeOf<shared::ItemHeatDef>();
}

const rt::Type* ItemPrefabConfig::DefType() const {
    return &rt::TypeOf<shared::ItemPrefabDef>();
}

const rt::Type* ItemRecoilConfig::DefType() const {
    return &rt::TypeOf<shared::ItemRecoilDef>();
}

const rt::Type* ItemRestPositionConfig::DefType() const {
    return &rt::TypeOf<shared::ItemRestPositionDef>();
}

const rt::Type* ItemSpreadConfig::DefType() const {
    return &rt::TypeOf<shared::ItemSpreadDef>();
}

const rt::Type* ItemVisualNameConfig::DefType() const {
    return &rt::TypeOf<shared::ItemVisualNameDef>();
}

}  // namespace fox::matchnet

// One line for each config class declared in ItemConfigs.h, at global scope and fully qualified.
// ItemDefaultUpgradesConfig and ItemTestConfig, though registered above, come from the protocol
// layer's headers and are not listed here.
FOX_TYPE(fox::matchnet::ItemAimingConfig)
FOX_TYPE(fox::matchnet::ItemArsenalPreviewConfig)
FOX_TYPE(fox::matchnet::ItemAudioLibraryNameConfig)
FOX_TYPE(fox::matchnet::ItemBundleConfig)
FOX_TYPE(fox::matchnet::ItemCameraRecoilConfig)
FOX_TYPE(fox::matchnet::ItemGamePlayConfig)
FOX_TYPE(fox::matchnet::ItemHeatConfig)
FOX_TYPE(fox::matchnet::ItemPreReloadDelayConfig)
FOX_TYPE(fox::matchnet::ItemPrefabConfig)
FOX_TYPE(fox::matchnet::ItemRecoilConfig)
FOX_TYPE(fox::matchnet::ItemRestPositionConfig)
FOX_TYPE(fox::matchnet::ItemSpreadConfig)
FOX_TYPE(fox::matchnet::ItemVisualNameConfig)
