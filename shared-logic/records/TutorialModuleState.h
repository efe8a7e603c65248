#pragma once

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/List.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

// The tutorial in progress (null or empty when none) and the ids of completed ones.
class TutorialModuleState : public rt::Object {
    FOX_CLASS(TutorialModuleState, "CorvidLib.SharedLogic.Modules.TutorialModuleState", rt::Object)
public:
    rt::Nullable<std::string> CurrentTutorialId;
    rt::Nullable<rt::List<rt::Nullable<std::string>>> CompleteTutorials;
    FOX_RECORD(TutorialModuleState, FOX_KEY(0, CurrentTutorialId), FOX_KEY(1, CompleteTutorials))
};

}  // namespace fox::shared
