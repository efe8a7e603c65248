#pragma once

// The module lives with its rules.
#include "shared-logic/modules/items/ItemsModule.h"
