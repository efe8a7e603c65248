/*
 * Defines a contract record of texts, numbers and one flag, with its ten members on keys 0 to 9.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

class ContractDef : public rt::Object {
    FOX_CLASS(ContractDef, "CorvidLib.SharedLogic.ContractDef", rt::Object)
public:
    // Declared here and not inherited, since this class derives from rt::Object and not from Def.
    rt::Nullable<std::string> Id;
    // A plain text, not a pointer to a challenge record.
    rt::Nullable<std::string> ChallengeId;
    rt::Nullable<std::string> NameLocalizationKey;
    rt::Nullable<std::string> DescriptionLocalizationKey;
    int32_t Rarity = 0;
    int32_t Price = 0;
    int32_t Reward = 0;
    int32_t Time = 0;
    int32_t MinLevel = 0;
    // Starts false, so a contract built in code must set it explicitly.
    bool CanBeTaken = false;
    FOX_RECORD(ContractDef, FOX_KEY(0, Id), FOX_KEY(1, ChallengeId), FOX_KEY(2, NameLocalizationKey),
               FOX_KEY(3, DescriptionLocalizationKey), FOX_KEY(4, Rarity), FOX_KEY(5, Price),
               FOX_KEY(6, Reward), FOX_KEY(7, Time), FOX_KEY(8, MinLevel), FOX_KEY(9, CanBeTaken))
};

}  // namespace fox::shared
