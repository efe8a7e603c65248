// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "menu/tutorial/TutorialSignals.h"
#include "menu/tutorial/TutorialStepBase.h"
#include "runtime/Object.h"

FOX_TYPE(fox::menu::tutorial::TutorialCompleteSignal)
FOX_TYPE(fox::menu::tutorial::TutorialStartedSignal)
FOX_TYPE(fox::menu::tutorial::TutorialStepBase)
FOX_TYPE(fox::menu::tutorial::TutorialStepCompleteSignal)
FOX_TYPE(fox::menu::tutorial::TutorialTagFailedSignal)
