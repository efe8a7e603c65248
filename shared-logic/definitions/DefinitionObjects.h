/*
 * Gives typed access to objects that item definitions hold through a base pointer. Each accessor
 * casts one field, and the caller names the expected type as T.
 */
#pragma once

#include <memory>

#include "shared-logic/definitions/records/ItemConsumeDef.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemGamePlayDef.h"
#include "shared-logic/definitions/records/ItemGrenadeDef.h"
#include "shared-logic/definitions/records/ItemRecoilDef.h"
#include "shared-logic/definitions/records/ItemSightDef.h"

namespace fox::shared {

// The typed views of the objects that item definitions hold once loaded from their paths: the
// object when it is a T, otherwise nothing (never a failure).
struct DefinitionObjects {
    // An empty result means either that the field is empty or that its object is of another type;
    // the caller can't tell which.
    template <class T>
    static std::shared_ptr<T> ActivationStrategyActivator(const ItemConsumeDef& def) {
        // The result shares ownership, so the object stays alive even if the definition is
        // dropped.
        return std::dynamic_pointer_cast<T>(def._Activator);
    }
    template <class T>
    static std::shared_ptr<T> DamageDistribution(const ItemDamageDef& def) {
        return std::dynamic_pointer_cast<T>(def._Distribution);
    }
    template <class T>
    static std::shared_ptr<T> RecoilMoveHandleSpeed(const ItemRecoilDef& def) {
        // A recoil definition holds two such objects; this one is for movement, the next accessor
        // reads the rotation one.
        return std::dynamic_pointer_cast<T>(def._RecoilMoveHandleDistribution);
    }
    template <class T>
    static std::shared_ptr<T> RecoilRotationHandleSpeed(const ItemRecoilDef& def) {
        return std::dynamic_pointer_cast<T>(def._RecoilRotationHandleDistribution);
    }
    template <class T>
    static std::shared_ptr<T> AimingUITemplate(const ItemSightDef& def) {
        return std::dynamic_pointer_cast<T>(def._AimingUIPrefab);
    }
    template <class T>
    static std::shared_ptr<T> GamePlayDataActivator(const ItemGamePlayDef& def) {
        return std::dynamic_pointer_cast<T>(def._GamePlayData);
    }
    template <class T>
    static std::shared_ptr<T> TechData(const ItemGrenadeDef& def) {
        return std::dynamic_pointer_cast<T>(def._TechData);
    }
};

}  // namespace fox::shared
