#pragma once

#include "core/ui/View.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "ui/markers/SceneMarkerViews.h"

namespace fox::scenescripts {

// A weapon's magazine against its magazine bone: held the other way round from the hands, its weight is
// 1 less the animator's "IKWeight".
class WeaponMagazineSync final : public core::View {
    FOX_CLASS(WeaponMagazineSync, "WeaponMagazineSync", core::View)
public:
    engine::Ref<engine::Animator> _Animator;
    engine::Ref<ui::MagazineBoneView> _MagazineBoneView;
    engine::Ref<ui::MagazinePartView> _MagazinePartView;

    // Authoring: each empty reference takes the first of its kind below.
    void OnValidate() override;
    void Push(ui::MagazinePartView* magazinePartView) { _MagazinePartView = magazinePartView; }
    float Weight() const;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_Animator);
        remap(_MagazineBoneView);
        remap(_MagazinePartView);
    }
};

}  // namespace fox::scenescripts
