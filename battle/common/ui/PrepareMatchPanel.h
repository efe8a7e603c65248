#pragma once

#include <cstdint>
#include <string>

#include "core/localization/RuntimeLocalizedText.h"
#include "core/ui/Panel.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace fox::battle {

// The waiting screen before the start: the mode's title and the countdown.
class PrepareMatchPanel : public core::Panel {
    FOX_CLASS(PrepareMatchPanel, "Gameplay.Features.PrepareMatch.PrepareMatchPanel", core::Panel)
public:
    // An empty key leaves the header as it is.
    void SetMatchStatusText(const std::string& key);
    void SetCountDownValue(std::int32_t value);
    void SetCountDownState(bool) {}

    engine::Ref<core::RuntimeLocalizedText> _HeaderText;
    engine::Ref<engine::Image> _Background;
    engine::Ref<engine::Text> _TimerText;
};

}  // namespace fox::battle
