#pragma once

#include "engine/coroutine/Coroutine.h"
#include "engine/ui/CanvasGroup.h"

namespace fox::menu::tutorial {

class UIAnimationTools {
public:
    static constexpr float DefaultFadeDuration = 0.25f;

    // Fades the group in (from 0, its object switched on first) or out (its object switched off after)
    // over `duration` seconds of unscaled time. Fading out a group whose object is off does nothing.
    static engine::Coroutine ActivateCanvasGroup(engine::CanvasGroup* group, bool activate,
                                                 float duration = DefaultFadeDuration);
};

}  // namespace fox::menu::tutorial
