/*
 * A command without arguments; the record does not name a tutorial, and its class name determines
 * the command code.
 */
#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::S {

// Starts the next tutorial.
class TutorialModule_StartNextTutorial : public rt::Object {
    FOX_CLASS(TutorialModule_StartNextTutorial, "S.TutorialModule_StartNextTutorial", rt::Object)
public:
    FOX_RECORD(TutorialModule_StartNextTutorial)
};

}  // namespace fox::S
