#pragma once

// The module lives with its rules.
#include "shared-logic/modules/account/AccountInfoModule.h"
