/*
 * Holds one tutorial's definition as a plain record whose fields start out null or zero.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/definitions/TutorialConditionType.h"
#include "shared-logic/definitions/TutorialType.h"

namespace fox::shared {

class TutorialDef : public rt::Object {
    FOX_CLASS(TutorialDef, "CorvidLib.SharedLogic.TutorialDef", rt::Object)
public:
    rt::Nullable<std::string> Id;
    shared::TutorialType Type{};
    int32_t Priority = 0;
    shared::TutorialConditionType CustomCondition{};
    rt::Nullable<std::string> ConditionParameter;
    int32_t MinLevel = 0;
    int32_t MaxLevel = 0;
    // Gives each field its own key, from 0 for Id to 6 for MaxLevel. A new field needs an unused
    // number, and renumbering would change what existing keys mean.
    FOX_RECORD(TutorialDef, FOX_KEY(0, Id), FOX_KEY(1, Type), FOX_KEY(2, Priority),
               FOX_KEY(3, CustomCondition), FOX_KEY(4, ConditionParameter), FOX_KEY(5, MinLevel),
               FOX_KEY(6, MaxLevel))
};

}  // namespace fox::shared
