/*
 * Runs the lobby's folding list of game modes. Load subscribes to the signals and Initialize
 * indexes the lines by ModId, so a mode's number is also its slot in _GameModes and _LineActions.
 * A line's button fires ChangeGMSelectionSignal, which comes back to OnChangeSelection; the
 * selected line's button also holds an expand or retract action. Expanding and retracting move the
 * lines with tweens, and _Extended is true only between a finished unfold and the start of the
 * next fold. ApplySelection writes the chosen modes to the client data, and OnToBattle sends the
 * same list.
 */
#include "menu/modes/GameModeSelectContextService.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/input/InputSignals.h"
#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenRunner.h"
#include "menu/modes/GameModeSignals.h"
#include "shared-logic/data/GameModeData.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/signals/ClickSignals.h"

namespace fox::menu {

namespace {

// A line without a RectTransform counts as having no height.
float GameModeLineHeight(const GameModLineView& line) {
    const auto* rect = line.GetComponent<engine::RectTransform>();
    return rect ? rect->rect().height : 0.0f;
}

void PaintGameModeLine(engine::Graphic* graphic, const std::shared_ptr<ui::PalleteColor>& colour) {
    if (graphic) graphic->set_color(ui::PalleteColor::ToColor(colour));
}

}  // namespace

GameModeSelectContextService::~GameModeSelectContextService() {
    KillTweens();
}

void GameModeSelectContextService::Load() {
    if (_SignalBus) {
        _SignalBus->Subscribe<ChangeGMSelectionSignal>(
            [this](const ChangeGMSelectionSignal& s) { OnChangeSelection(s.NewGMIndex); }, this);
        _SignalBus->Subscribe<ui::ToBattleSignal>([this](const ui::ToBattleSignal&) { OnToBattle(); }, this);
        _SignalBus->Subscribe<ui::ToSettingsSignal>(
            [this](const ui::ToSettingsSignal&) { FoldOnNavigation(); }, this);
        _SignalBus->Subscribe<ui::ToArsenalSignal>([this](const ui::ToArsenalSignal&) { FoldOnNavigation(); },
                                                   this);
        _SignalBus->Subscribe<ui::ToShopClickSignal>(
            [this](const ui::ToShopClickSignal&) { FoldOnNavigation(); }, this);
        _SignalBus->Subscribe<ui::AvatarClickSignal>(
            [this](const ui::AvatarClickSignal&) { FoldOnNavigation(); }, this);
        _SignalBus->Subscribe<ui::AdRewardClickedSignal>(
            [this](const ui::AdRewardClickedSignal&) { FoldOnNavigation(); }, this);
        _SignalBus->Subscribe<battle::input::LobbyPointerDownSignal>(
            [this](const battle::input::LobbyPointerDownSignal&) { FoldOnNavigation(); }, this);
        _SignalBus->Subscribe<ui::ToContractsSignal>(
            [this](const ui::ToContractsSignal&) { FoldOnNavigation(); }, this);
    }
    Initialize();
}

void GameModeSelectContextService::Unload() {
    KillTweens();
    // The canvas outlives the menu: its buttons must not call into this service any more.
    for (const auto& line : _GameModes)
        if (line && line->ModeSelectButton) line->ModeSelectButton->onClick.Clear();
    _GameModes.clear();
    _LineActions.clear();
}

// The tween callbacks capture this, so both must end before the service does. They are also ended
// before a new movement, or two tweens would set the same positions. The delay and the fold are
// separate tweens, hence both handles.
void GameModeSelectContextService::KillTweens() {
    for (auto* tween : {&_GameModeExpander, &_Folding}) {
        if (*tween) (*tween)->Kill();
        tween->reset();
    }
}

void GameModeSelectContextService::Initialize() {
    auto* lobby = _UiService ? _UiService->GetPanel<ui::LobbyPanel>() : nullptr;
    if (!lobby) {
        core::ConsoleLog::LogWarning("GameModeSelectContextService: no lobby panel");
        return;
    }
    if (auto* battle = lobby->GetView<BattleButtonContainerView>())
        _ToBattleButtonContainer =
            engine::Ref<engine::RectTransform>(battle->GetComponent<engine::RectTransform>());
    _SelectedModPosition = engine::Vector3{};
    const std::vector<GameModLineView*> lines = lobby->GetViews<GameModLineView>();
    _GameModes.assign(lines.size(), {});
    // Sized before the loop, because SetLineAction ignores a line whose ModId has no slot here.
    _LineActions.assign(lines.size(), {});
    if (!_LastSelected) _LastSelected = _StartingGameMode;
    for (GameModLineView* line : lines) {
        // ModId serves as an index: four lines can hold modes 0 to 3, and a line with mode 4 is
        // left out.
        if (static_cast<std::size_t>(line->ModId) >= lines.size()) {
            core::ConsoleLog::LogWarning("GameModeSelectContextService: the line of mode " +
                                         std::to_string(line->ModId) + " is beyond the selector's " +
                                         std::to_string(lines.size()) + " lines");
            continue;
        }
        _GameModes[line->ModId] = engine::Ref<GameModLineView>(line);
        // The selection handler is added before ShowSelected adds the expand action; clearing the
        // button after that would lose the action.
        if (line->ModeSelectButton) {
            line->ModeSelectButton->onClick.Clear();
            line->ModeSelectButton->onClick += [this, mode = line->ModId] {
                if (_SignalBus) _SignalBus->FireSignal(ChangeGMSelectionSignal{mode});
            };
        }
        if (line->ModId == *_LastSelected) {
            ShowSelected(*line);
            line->transform()->set_localPosition(_SelectedModPosition);
            _SelectedLine = line->ModId;
        } else {
            ShowNotSelected(*line);
            // One line height below the selected line's place. The value of the last unselected
            // line stays and serves all lines in the tweens.
            _HiddenPos = engine::Vector3{0.0f, -GameModeLineHeight(*line), 0.0f};
            line->transform()->set_localPosition(_HiddenPos);
        }
    }
    // Hands the selection to the client data at load, so it is there without any tap.
    ApplySelection(_SelectedLine);
    const std::size_t n = _GameModes.size();
    // The speed covers the longest way, from the hidden place to the top, in _Duration. Three
    // lines of height 100 and 0.3 seconds give (100 * 2 + 100) / 0.3 = 1000 units per second.
    _LineHeight = Line(0) ? GameModeLineHeight(*Line(0)) : 0.0f;
    // Below two lines, or without a duration, nothing moves: the lines are placed at once.
    _ModMovementSpeed = n >= 2 && _Duration > 0.0f
                            ? (_LineHeight * static_cast<float>(n - 1) - _HiddenPos.y) / _Duration
                            : 0.0f;
}

GameModLineView* GameModeSelectContextService::Line(std::size_t index) const {
    return index < _GameModes.size() ? _GameModes[index].get() : nullptr;
}

float GameModeSelectContextService::UnfoldedY(std::size_t index) const {
    return _LineHeight * static_cast<float>(_GameModes.size() - 1 - index);
}

float GameModeSelectContextService::Y(const GameModLineView& line) const {
    return line.transform()->localPosition().y;
}

void GameModeSelectContextService::SetY(GameModLineView& line, float y) const {
    engine::Vector3 position = line.transform()->localPosition();
    position.y = y;
    line.transform()->set_localPosition(position);
}

void GameModeSelectContextService::ApplySelection(std::uint8_t mode) {
    platform::ByteList selection;
    if (mode != 0) {
        selection.push_back(mode);
    } else {
        for (const auto& line : _GameModes)
            if (line && line->ModId != 0) selection.push_back(line->ModId);
    }
    // Kept by copy before the move below, and even without client data, because OnToBattle sends
    // this list.
    _CurrentModeSelection = selection;
    if (!_ClientContextDataGroup) return;
    if (!_ClientContextDataGroup->GameModeData)
        _ClientContextDataGroup->GameModeData = std::make_shared<shared::protocol::GameModeData>();
    _ClientContextDataGroup->GameModeData->SelectedGameModes = std::move(selection);
}

void GameModeSelectContextService::ShowSelected(GameModLineView& line) {
    if (line.Selector) line.Selector->gameObject()->SetActive(true);
    PaintGameModeLine(line.ModName.get(), line.SelectedTextColor);
    PaintGameModeLine(line.ModIcon.get(), line.SelectedIconColor);
    PaintGameModeLine(line.ModIconBackGround.get(), line.SelectedIconBackground);
    SetLineAction(line, LineAction::Expand);
    // Drawn above the others.
    line.transform()->SetAsLastSibling();
}

void GameModeSelectContextService::ShowNotSelected(GameModLineView& line) {
    if (line.Selector) line.Selector->gameObject()->SetActive(false);
    PaintGameModeLine(line.ModName.get(), line.DefaultTextColor);
    PaintGameModeLine(line.ModIcon.get(), line.DefaultIconColor);
    PaintGameModeLine(line.ModIconBackGround.get(), line.DefaultIconBackground);
    SetLineAction(line, LineAction::None);
}

// Replaces only the action held for this line. The selection handler on the same button stays,
// which is why the button is not simply cleared.
void GameModeSelectContextService::SetLineAction(GameModLineView& line, LineAction action) {
    if (line.ModId >= _LineActions.size() || !line.ModeSelectButton) return;
    rt::Subscription& held = _LineActions[line.ModId];
    line.ModeSelectButton->onClick -= held;
    held = {};
    if (action == LineAction::Expand) held = line.ModeSelectButton->onClick += [this] { ExpandModes(); };
    if (action == LineAction::Retract) held = line.ModeSelectButton->onClick += [this] { RetractModes(); };
}

void GameModeSelectContextService::StepUnfold(float a) {
    for (std::size_t i = _GameModes.size(); i-- > 0;) {
        GameModLineView* line = Line(i);
        if (!line) continue;
        const float target = UnfoldedY(i);
        const float remaining = target - Y(*line);
        if (_Duration - a <= remaining / _ModMovementSpeed)
            SetY(*line, target - (_Duration - a) * _ModMovementSpeed);
    }
}

// All lines leave together and each stops once its own time t is over. At speed 1000, a line going
// from 100 to -100 has t = 0.2: at a = 0.05 it is at -100 + 0.15 * 1000 = 50, and from a = 0.2 on
// it stays at -100. The way is counted from the unfolded place, not from where the line is now.
void GameModeSelectContextService::StepFold(float a) {
    for (std::size_t i = _GameModes.size(); i-- > 0;) {
        GameModLineView* line = Line(i);
        if (!line) continue;
        const float c = i == _SelectedLine ? _SelectedModPosition.y : _HiddenPos.y;
        const float t = std::abs(c - UnfoldedY(i)) / _ModMovementSpeed;
        SetY(*line, c + (t - std::min(a, t)) * _ModMovementSpeed);
    }
}

void GameModeSelectContextService::PlaceFolded() {
    for (std::size_t i = 0; i < _GameModes.size(); ++i)
        if (GameModLineView* line = Line(i))
            SetY(*line, i == _SelectedLine ? _SelectedModPosition.y : _HiddenPos.y);
}

void GameModeSelectContextService::ExpandModes() {
    KillTweens();
    // Runs only when the lines have arrived, so until then a tap on another line selects nothing
    // and navigation does not fold.
    auto unfolded = [this] {
        _Extended = true;
        if (GameModLineView* selected = Line(_SelectedLine)) SetLineAction(*selected, LineAction::Retract);
    };
    // Also keeps StepUnfold from dividing by a speed of zero.
    if (_ModMovementSpeed <= 0.0f) {
        for (std::size_t i = 0; i < _GameModes.size(); ++i)
            if (GameModLineView* line = Line(i)) SetY(*line, UnfoldedY(i));
        unfolded();
        return;
    }
    _GameModeExpander = engine::Tweens::Float(0.0f, _Duration, _Duration, [this](float a) { StepUnfold(a); });
    if (_GameModeExpander) _GameModeExpander->OnComplete(unfolded);
}

void GameModeSelectContextService::RetractModes() {
    KillTweens();
    // Cleared at once rather than after the delay, so further selection or navigation signals do
    // not restart the fold.
    _Extended = false;
    auto folded = [this] {
        if (GameModLineView* selected = Line(_SelectedLine)) SetLineAction(*selected, LineAction::Expand);
    };
    if (_ModMovementSpeed <= 0.0f) {
        PlaceFolded();
        folded();
        return;
    }
    _GameModeExpander = engine::Tweens::DelayedCall(
        kRetractDelay,
        [this, folded] {
            _Folding = engine::Tweens::Float(0.0f, _Duration, _Duration, [this](float a) { StepFold(a); });
            if (_Folding) _Folding->OnComplete(folded);
        },
        true);
}

void GameModeSelectContextService::OnChangeSelection(std::uint8_t mode) {
    // Tapping the folded line also fires this signal; it is ignored here, and the line's own
    // action does the unfolding.
    if (!_Extended || mode == _SelectedLine) return;
    GameModLineView* next = Line(mode);
    if (!next) return;
    // The colours and button actions change over while _SelectedLine still names the old line;
    // RetractModes comes last, since its fold reads the new index to know which line stays
    // visible.
    if (GameModLineView* previous = Line(_SelectedLine)) ShowNotSelected(*previous);
    ShowSelected(*next);
    _SelectedLine = mode;
    _LastSelected = mode;
    ApplySelection(mode);
    RetractModes();
}

void GameModeSelectContextService::OnToBattle() {
    if (_SignalBus) _SignalBus->FireSignal(ToBattleWithModSignal{_CurrentModeSelection});
}

// The check matters because a fold starts from the unfolded places: run on a folded list, it would
// make the lines jump up first.
void GameModeSelectContextService::FoldOnNavigation() {
    if (_Extended) RetractModes();
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::GameModeSelectContextService)
