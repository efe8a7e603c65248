#pragma once

// The module lives with its rules.
#include "shared-logic/modules/statistics/StatisticsModule.h"
