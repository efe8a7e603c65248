/*
 * Declares a Def record for grenades that joins two type values, plain floats and an object loaded
 * by path.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/definitions/DamageType.h"
#include "shared-logic/definitions/Def.h"
#include "shared-logic/definitions/GrenadeType.h"

namespace fox::shared {

class ItemGrenadeDef : public shared::protocol::Def {
    FOX_CLASS(ItemGrenadeDef, "CorvidLib.SharedLogic.ItemGrenadeDef", shared::protocol::Def)
public:
    // The member has the same name as its type, so the shared:: qualifier is needed to name the
    // type; the braces value-initialize it.
    shared::GrenadeType GrenadeType{};
    float Speed = 0.0f;
    float Delay = 0.0f;
    float AimingTime = 0.0f;
    rt::Nullable<std::string> TechDataPath;
    shared::DamageType DamageType{};
    // The object loaded from TechDataPath by the records' post-processing.
    std::shared_ptr<rt::Object> _TechData;
    // _TechData has no key, as it is loaded from TechDataPath.
    FOX_RECORD(ItemGrenadeDef, FOX_KEY(0, Id), FOX_KEY(1, GrenadeType), FOX_KEY(2, Speed), FOX_KEY(3, Delay),
               FOX_KEY(4, AimingTime), FOX_KEY(5, TechDataPath), FOX_KEY(6, DamageType))
};

}  // namespace fox::shared
