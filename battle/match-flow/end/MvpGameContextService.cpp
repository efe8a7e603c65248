/*
 * Dresses two end-of-match screens when the end signal arrives: the MVP panel gets its mode title
 * and the top players, and the rewarding panel's Next button gets a new look and text. Both
 * services subscribe in Load and do the work in their handlers. The rating callbacks are tested
 * when the signal comes, so they can be set before or after Load.
 */
#include "battle/match-flow/end/MvpGameContextService.h"

#include <algorithm>
#include <cctype>

namespace fox::battle {

MvpGameContextService::MvpGameContextService()
    : _TextMap{{2, "EndGamePanel/Header/Text/PointCapture"}, {1, "EndGamePanel/Header/Text/TeamDeathmatch"}} {
}

void MvpGameContextService::Load() {
    _MvpPanel = engine::Ref<MvpPanel>(_GameUiService ? _GameUiService->GetPanel<MvpPanel>() : nullptr);
    // Without the panel nothing is subscribed, so Panel() stays null and the end of the match
    // changes nothing here.
    if (!_MvpPanel) {
        _Logger->LogError("Cant get MvpPanel");
        return;
    }
    _TextPanel = engine::Ref<WinLoseRuntimeLocalizationTextView>(
        _MvpPanel->GetView<WinLoseRuntimeLocalizationTextView>());
    _SignalBus->Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) { OnEndGame(); }, this);
}

void MvpGameContextService::OnEndGame() {
    // A mode that has no entry in the map, such as the 0 used without match data, leaves the title
    // as it was.
    const int mode = _MatchData ? _MatchData->GameModeIndex : 0;
    if (auto key = _TextMap.find(mode); key != _TextMap.end() && _TextPanel)
        _TextPanel->SetKey(key->second, _Localization ? _Localization->Get(key->second) : key->second);
    // With two rated players this asks for 2, with ten for 3.
    if (_RatingsController.Count && _RatingsController.ShowFirst)
        _RatingsController.ShowFirst(std::min<std::size_t>(3, _RatingsController.Count()));
}

void EndGameButtonsStateService::Load() {
    _SignalBus->Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) {
            auto* panel = _UiService ? _UiService->GetPanel<RewardingPanel>() : nullptr;
            auto* next = panel ? panel->GetComponentInChildren<NextSourceButton>(true) : nullptr;
            auto* parent = next ? next->transform()->parent() : nullptr;
            auto* button = parent ? parent->GetComponent<CommonButtonView>() : nullptr;
            if (!button) return;
            button->SetState(ButtonState::Gray, ButtonIconColor::Green);
            button->SetIcoByType(ButtonType::Claim);
            std::string text =
                _Localization ? _Localization->Get("Common/Claim") : std::string("Common/Claim");
            // toupper is undefined for negative values, hence the step through unsigned char for
            // bytes above 127.
            std::transform(text.begin(), text.end(), text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            button->SetText(text);
        },
        this);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::MvpGameContextService)
FOX_TYPE(fox::battle::EndGameButtonsStateService)
