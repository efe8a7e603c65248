#pragma once

#include <string>
#include <utility>

#include "runtime/Object.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/ClickedButtonSignalSource.h"

namespace fox::ui {

// Opens the case the view that shows it named last.
class OpenCaseSignalSource final : public ClickedButtonSignalSource<OpenCaseButtonSignal> {
    FOX_CLASS(OpenCaseSignalSource, "UI.Buttons.OpenCaseSignalSource",
              ClickedButtonSignalSource<OpenCaseButtonSignal>)
public:
    std::string CaseId;

    OpenCaseButtonSignal Signal() const override { return OpenCaseButtonSignal{CaseId}; }
};

class PlayCaseAdSignalSource final : public ClickedButtonSignalSource<PlayCaseAdSignal> {
    FOX_CLASS(PlayCaseAdSignalSource, "UI.Buttons.PlayCaseAdSignalSource",
              ClickedButtonSignalSource<PlayCaseAdSignal>)
};

// Holds the reward a selection stands for; nothing in the client reads it yet.
class SelectRewardSignalSource final : public rt::Object {
    FOX_CLASS(SelectRewardSignalSource, "UI.Buttons.SelectRewardSignalSource", rt::Object)
public:
    void Init(std::string rewardId) { RewardId = std::move(rewardId); }
    std::string RewardId;
};

}  // namespace fox::ui
