// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "shared-logic/modules/league/LeagueScoreChange.h"
#include "shared-logic/modules/league/SubLeague.h"

FOX_TYPE(fox::shared::LeagueScoreChange)
FOX_TYPE(fox::shared::SubLeague)
