/*
 * Finds the views a weapon's magazine needs and derives its weight from the animator.
 */
#include "scene-scripts/transforms/WeaponMagazineSync.h"

#include "engine/scene/GameObject.h"

namespace fox::scenescripts {

void WeaponMagazineSync::OnValidate() {
    // A reference already set is kept; the search takes in inactive children.
    if (!_Animator) _Animator = GetComponentInChildren<engine::Animator>(true);
    if (!_MagazineBoneView) _MagazineBoneView = GetComponentInChildren<ui::MagazineBoneView>(true);
    if (!_MagazinePartView) _MagazinePartView = GetComponentInChildren<ui::MagazinePartView>(true);
}

// An "IKWeight" of 0.25 gives 0.75; without an animator the weight is 1.
float WeaponMagazineSync::Weight() const {
    return 1.0f - (_Animator ? _Animator->GetFloat("IKWeight") : 0.0f);
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::WeaponMagazineSync)
