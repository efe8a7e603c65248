#pragma once

// The end-of-match screens are battle UI states like the others.
#include "battle/match-flow/ui/GameUiStates.h"
