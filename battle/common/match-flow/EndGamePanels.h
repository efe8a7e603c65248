#pragma once

#include <cstdint>
#include <string>

#include "battle/common/match-flow/BattleClickSources.h"
#include "core/ui/Panel.h"
#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/buttons/CommonButtonView.h"

namespace fox::battle {

enum class ResultViewType : std::uint8_t { None = 0, Victory = 1, Defeat = 2, Draw = 3 };

// A part of the win/lose panel shown for one outcome.
class ResultView final : public core::ViewsContainer {
    FOX_CLASS(ResultView, "Gameplay.UI.EndGame.ResultView", core::ViewsContainer)
public:
    ResultViewType _ResultViewType = ResultViewType::None;
};

// A title filled from a localization key (the key itself without a localization).
class WinLoseRuntimeLocalizationTextView final : public core::View {
    FOX_CLASS(WinLoseRuntimeLocalizationTextView, "Gameplay.UI.EndGame.WinLoseRuntimeLocalizationTextView",
              core::View)
public:
    void SetKey(std::string key, std::string text) {
        Key = std::move(key);
        if (RuntimeLocalizedText) RuntimeLocalizedText->set_text(std::move(text));
    }

    std::string Key;
    engine::Ref<engine::Text> RuntimeLocalizedText;
};

class WinLosePanel final : public core::Panel {
    FOX_CLASS(WinLosePanel, "Gameplay.UI.Panels.WinLosePanel", core::Panel)
};
class MvpPanel final : public core::Panel {
    FOX_CLASS(MvpPanel, "Gameplay.UI.Panels.MvpPanel", core::Panel)
};
class RewardingPanel final : public core::Panel {
    FOX_CLASS(RewardingPanel, "Gameplay.UI.Panels.RewardingPanel", core::Panel)
};
// The panels of leaving: the confirmation and the notice that everybody else has gone.
class LeaveMenuPanel final : public core::Panel {
    FOX_CLASS(LeaveMenuPanel, "Gameplay.UI.Panels.LeaveMenuPanel", core::Panel)
};
class EmptyRoomPanel final : public core::Panel {
    FOX_CLASS(EmptyRoomPanel, "Gameplay.UI.Panels.EmptyRoomPanel", core::Panel)
};

// The end panels' Next button is a NextSourceButton (its press is a NextClickSignal).

// The shared button is the interface's standard one; the end screens name its looks so.
using ButtonState = ui::ButtonColorType;
using ButtonIconColor = ui::ButtonColorType;
using ButtonType = ui::ButtonType;
using CommonButtonView = ui::CommonButtonView;

}  // namespace fox::battle
