#pragma once

#include "runtime/Object.h"
#include "ui/animator-states/ActionBehaviour.h"
#include "ui/animator-states/DataBehaviour.h"

namespace fox::battle::weapons {

using ui::ActionBehaviour;

// On the animator's shell-loading state: each entry is one shell in the magazine.
class PartReloadedBehaviour final : public ActionBehaviour {
    FOX_CLASS(PartReloadedBehaviour, "GamePlay.Animation.PartReloadedBehaviour", ActionBehaviour)
};

// On the animator's pistol state: whether the pistol is in hand (on while the state plays).
class PistolBehaviour final : public ui::DataBehaviour {
    FOX_CLASS(PistolBehaviour, "GamePlay.Animation.PistolBehaviour", ui::DataBehaviour)
};

// On the animator's equip-up state: the weapon being drawn.
class EquipUpWeaponActionBehaviour final : public ActionBehaviour {
    FOX_CLASS(EquipUpWeaponActionBehaviour, "GamePlay.Animation.EquipUpWeaponActionBehaviour",
              ActionBehaviour)
};

// On the animator's equip-down state: the weapon being put away.
class EquipDownWeaponActionBehaviour final : public ActionBehaviour {
    FOX_CLASS(EquipDownWeaponActionBehaviour, "GamePlay.Animation.EquipDownWeaponActionBehaviour",
              ActionBehaviour)
};

}  // namespace fox::battle::weapons
