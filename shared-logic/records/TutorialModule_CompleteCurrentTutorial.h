/*
 * A command without arguments: its class alone says what to do, and its command code is computed
 * from the registered class name.
 */
#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::S {

// Completes the tutorial in progress.
class TutorialModule_CompleteCurrentTutorial : public rt::Object {
    FOX_CLASS(TutorialModule_CompleteCurrentTutorial, "S.TutorialModule_CompleteCurrentTutorial", rt::Object)
public:
    FOX_RECORD(TutorialModule_CompleteCurrentTutorial)
};

}  // namespace fox::S
