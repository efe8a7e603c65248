#pragma once

#include "runtime/Object.h"

namespace fox::matchnet {

// The player's first-battles factor for the search and the offline matches; the menu's first-experience
// service provides it, and without it every player counts as experienced (1).
class IFirstExperienceFactorProvider {
    FOX_INTERFACE(IFirstExperienceFactorProvider, "IFirstExperienceFactorProvider")
public:
    virtual float GetFirstExperienceFactor() = 0;
};

}  // namespace fox::matchnet
