#pragma once

#include "battle/common/animation/WeaponRig.h"
#include "battle/common/weapons/WeaponItemViews.h"
#include "core/logging/ConsoleLog.h"
#include "core/ui/ViewsContainer.h"
#include "engine/scene/GameObject.h"
#include "runtime/Object.h"
#include "ui/markers/SceneMarkerViews.h"

// Attaching held item models to a person view (its weapon rig and bone syncs) and taking them off.
namespace fox::battle::weapons {

struct WeaponViewExtensions {
    // The first view of type T of a container: in its list, else among its children (inactive ones
    // included), since a person view's list may not name every sync below it.
    template <class T>
    static T* ViewOf(core::ViewsContainer* container) {
        if (!container) return nullptr;
        if (T* view = container->GetView<T>()) return view;
        engine::GameObject* object = container->gameObject();
        return object ? object->GetComponentInChildren<T>(true) : nullptr;
    }

    // The gun onto the person's rig, then into the weapon bone sync and its magazine into the
    // magazine sync.
    template <class TPerson>
    static void PushGunToView(core::ViewsContainer* container, GunView* gun) {
        auto* rigSync = ViewOf<WeaponRigSync>(container);
        if (!rigSync) return;
        engine::GameObject* personObject = PersonObject<TPerson>(container);
        ui::RigSetupView* rig = RigOf(container, personObject);
        if (!rig || !gun) return;
        rigSync->Push(gun, rig);
        auto* weaponSync = ViewOf<WeaponToBoneSync>(container);
        if (!weaponSync) return;
        auto* gunRoot = personObject ? personObject->GetComponentInChildren<GunRootView>(true) : nullptr;
        weaponSync->Push(gun, gunRoot ? gunRoot->transform() : nullptr);
        if (auto* magazineSync = ViewOf<MagazineToBoneSync>(container)) {
            auto* magazine = gun->gameObject()->GetComponentInChildren<MagazinePartView>(true);
            auto* point = gun->gameObject()->GetComponentInChildren<ui::MagazinePointView>(true);
            if (magazine)
                magazineSync->Push(magazine, point ? point->transform() : magazine->transform()->parent());
        }
    }

    template <class TPerson>
    static void DisposeGunFromView(core::ViewsContainer* container) {
        auto* rigSync = ViewOf<WeaponRigSync>(container);
        if (!rigSync) return;
        if (!RigOf(container, PersonObject<TPerson>(container))) return;
        rigSync->Dispose();
        auto* weaponSync = ViewOf<WeaponToBoneSync>(container);
        if (!weaponSync) return;
        weaponSync->Dispose();
        if (auto* magazineSync = ViewOf<MagazineToBoneSync>(container)) magazineSync->Dispose();
    }

    // The item into the person's bone sync of its kind, returning to its current parent.
    template <class TSync, class TItem>
    static void PushItemToBoneInPersonView(core::ViewsContainer* container, TItem* item) {
        auto* sync = ViewOf<TSync>(container);
        if (!sync) {
            core::ConsoleLog::LogWarning("Cant get ItemToBoneWeightSync");
            return;
        }
        if (!item) {
            core::ConsoleLog::LogWarning("Cant get TItemView ");
            return;
        }
        sync->Push(item, item->transform()->parent());
    }

    template <class TSync>
    static void DisposeItemFromBonePersonView(core::ViewsContainer* container) {
        auto* sync = ViewOf<TSync>(container);
        if (!sync) {
            core::ConsoleLog::LogWarning("Cant get ItemToBoneWeightSync");
            return;
        }
        sync->Dispose();
    }

    static void DisposeKnifeFromView(core::ViewsContainer* container) {
        auto* sync = ViewOf<MeleeToBoneSync>(container);
        if (!sync) {
            core::ConsoleLog::LogWarning("Cant get MeleeToBoneSync");
            return;
        }
        sync->Dispose();
    }

private:
    template <class TPerson>
    static engine::GameObject* PersonObject(core::ViewsContainer* container) {
        if (auto* person = ViewOf<TPerson>(container)) return person->gameObject();
        return container ? container->gameObject() : nullptr;
    }
    static ui::RigSetupView* RigOf(core::ViewsContainer* container, engine::GameObject* person) {
        if (person)
            if (auto* rig = person->GetComponentInChildren<ui::RigSetupView>(true)) return rig;
        return ViewOf<ui::RigSetupView>(container);
    }
};

}  // namespace fox::battle::weapons
