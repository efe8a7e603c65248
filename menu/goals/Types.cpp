// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "menu/goals/BattlePassLevelNumberView.h"
#include "menu/goals/ChallengeSignals.h"
#include "menu/goals/DataPreviewView.h"
#include "menu/goals/ExperienceSignals.h"
#include "menu/goals/LeaguesViews.h"
#include "runtime/Object.h"

// These lines stand at global scope and name each type with its full namespace, after the headers
// that declare them. A class with its own .cpp has its line there instead, as
// LeaguesMenuContextService does, so it is not repeated here.
FOX_TYPE(fox::menu::AddExperienceSignal)
FOX_TYPE(fox::menu::BattlePassLevelNumberView)
FOX_TYPE(fox::menu::ChallengeCanceledSignal)
FOX_TYPE(fox::menu::ChallengeStartedSignal)
FOX_TYPE(fox::menu::ChallengeUpdatedSignal)
FOX_TYPE(fox::menu::DataKeyTextView)
FOX_TYPE(fox::menu::DataPreviewView)
FOX_TYPE(fox::menu::DataValueTextView)
FOX_TYPE(fox::menu::LeaguesItemView)
FOX_TYPE(fox::menu::LeaguesView)
FOX_TYPE(fox::menu::LevelUpSignal)
FOX_TYPE(fox::menu::UpdateExpSignal)
