#pragma once

// The end-of-match screens are battle UI states like the others.
#include "battle/common/ui/GameUiStates.h"
