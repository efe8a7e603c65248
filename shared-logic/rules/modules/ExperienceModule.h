#pragma once

// The module lives with its rules.
#include "shared-logic/modules/experience/ExperienceModule.h"
