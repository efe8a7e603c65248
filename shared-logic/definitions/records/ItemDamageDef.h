/*
 * Declares a Def record for damage settings. It mixes shared ComplexValue objects, plain floats
 * and nullable strings, and holds one object that is loaded after the record is read.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/base/ComplexValue.h"
#include "shared-logic/definitions/Def.h"

namespace fox::shared {

class ItemDamageDef : public shared::protocol::Def {
    FOX_CLASS(ItemDamageDef, "CorvidLib.SharedLogic.ItemDamageDef", shared::protocol::Def)
public:
    // The four ComplexValue pointers start null, and copies of the record share the same values.
    std::shared_ptr<ComplexValue> Damage;
    std::shared_ptr<ComplexValue> HeadDamageMod;
    std::shared_ptr<ComplexValue> Distance;
    std::shared_ptr<ComplexValue> ArmorDamageMod;
    rt::Nullable<std::string> OnKillAchievement;
    rt::Nullable<std::string> OnCriticalKillAchievement;
    // Unlike DistributionPath, this string has no member beside it for a loaded object.
    rt::Nullable<std::string> PeridoicDamageActivator;
    float DamagePerTick = 0.0f;
    float TickPerSeconds = 0.0f;
    float Lifetime = 0.0f;
    rt::Nullable<std::string> DistributionPath;
    // The object loaded from DistributionPath by the records' post-processing.
    std::shared_ptr<rt::Object> _Distribution;
    // Keys 0 to 11 cover the data fields; _Distribution is left out because it is derived from
    // DistributionPath.
    FOX_RECORD(ItemDamageDef, FOX_KEY(0, Id), FOX_KEY(1, Damage), FOX_KEY(2, HeadDamageMod),
               FOX_KEY(3, Distance), FOX_KEY(4, ArmorDamageMod), FOX_KEY(5, OnKillAchievement),
               FOX_KEY(6, OnCriticalKillAchievement), FOX_KEY(7, PeridoicDamageActivator),
               FOX_KEY(8, DamagePerTick), FOX_KEY(9, TickPerSeconds), FOX_KEY(10, Lifetime),
               FOX_KEY(11, DistributionPath))
};

}  // namespace fox::shared
