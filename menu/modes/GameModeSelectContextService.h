#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/modes/GameModeViews.h"
#include "platform/codec/ByteList.h"
#include "runtime/Event.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::menu {

// The lobby's compact game-mode selector beside the battle button: only the selected line shows; a tap
// on it unfolds every line upwards, a tap on another selects that mode and folds the list back, and any
// other lobby tap folds it. The selection is what the client data hands matchmaking (every listed mode
// for the "any mode" line), and it is kept for the process's life across menu visits.
class GameModeSelectContextService final : public core::MenuContextService {
    FOX_CLASS(GameModeSelectContextService, "Features.GameModeSelect.GameModeSelectContextService",
              core::MenuContextService)
    FOX_DEPENDENCIES(GameModeSelectContextService, FOX_DEPENDENCY(_UiService),
                     FOX_DEPENDENCY(_ClientContextDataGroup))
public:
    // The seconds the list folds after a lobby tap.
    static constexpr float kRetractDelay = 0.25f;

    ~GameModeSelectContextService() override;

    void Load() override;
    void Unload() override;

    void ExpandModes();
    void RetractModes();

    bool Extended() const { return _Extended; }
    std::uint8_t SelectedLine() const { return _SelectedLine; }
    const platform::ByteList& CurrentModeSelection() const { return _CurrentModeSelection; }
    // The mode chosen last in this process, if any.
    static std::optional<std::uint8_t> LastSelected() { return _LastSelected; }
    // A new process's state, for tests.
    static void ForgetLastSelected() { _LastSelected.reset(); }

    // Configured on the menu's scene data.
    std::uint8_t _StartingGameMode = 0;
    float _Duration = 0.3f;
    float ExpandTime = 0.3f;

private:
    enum class LineAction : std::uint8_t { None, Expand, Retract };

    void Initialize();
    void OnChangeSelection(std::uint8_t mode);
    void OnToBattle();
    void FoldOnNavigation();
    void ApplySelection(std::uint8_t mode);
    void ShowSelected(GameModLineView& line);
    void ShowNotSelected(GameModLineView& line);
    void SetLineAction(GameModLineView& line, LineAction action);
    GameModLineView* Line(std::size_t index) const;
    float UnfoldedY(std::size_t index) const;
    void SetY(GameModLineView& line, float y) const;
    float Y(const GameModLineView& line) const;
    void StepUnfold(float a);
    void StepFold(float a);
    void PlaceFolded();
    void KillTweens();

    std::shared_ptr<ui::MainMenuUiPanelsService> _UiService;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientContextDataGroup;

    platform::ByteList _CurrentModeSelection;
    std::uint8_t _SelectedLine = 0;
    static inline std::optional<std::uint8_t> _LastSelected;
    std::vector<engine::Ref<GameModLineView>> _GameModes;
    std::shared_ptr<engine::Tween> _GameModeExpander;
    // The fold itself, after its delay: killed with the menu.
    std::shared_ptr<engine::Tween> _Folding;
    engine::Ref<engine::RectTransform> _ToBattleButtonContainer;
    engine::Vector3 _SelectedModPosition{};
    engine::Vector3 _HiddenPos{};
    float _ModMovementSpeed = 0.0f;
    float _LineHeight = 0.0f;
    bool _Extended = false;
    // The unfold or fold action each line's button holds besides its selection, by mode.
    std::vector<rt::Subscription> _LineActions;
};

}  // namespace fox::menu
