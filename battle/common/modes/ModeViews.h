#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/common/match-flow/EndGamePanels.h"
#include "core/ui/Panel.h"
#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match-network/state/ControlPointLevelView.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"
#include "ui/views/PlayerPointsView.h"
#include "ui/views/StandardTextView.h"
#include "ui/views/UiEffectAnimatableView.h"
#include "ui/views/progress/SimpleProgressLine.h"

// The battle interface's views that the match modes write: score bars, final scores, the top-centre
// widget's control-point discs and kills-to-win label, and the panels that hold them.
namespace fox::battle::modes {

// The palette's colour of a key; magenta while no palette is loaded.
engine::Color RawColor(const std::string& key);

// Whose score a view shows: Blue is the local player's team, Red the enemy.
enum class TeamColor : std::uint8_t { None = 0, Blue = 1, Red = 2 };

class TeamScoreView : public core::View {
    FOX_CLASS(TeamScoreView, "TeamScoreView", core::View)
public:
    TeamColor _teamColor = TeamColor::None;
    engine::Ref<engine::Text> _TextCP;
    engine::Ref<engine::Text> _TextDM;
    engine::Ref<ui::SimpleProgressLine> _SimpleProgressLineCP;
    engine::Ref<ui::SimpleProgressLine> _SimpleProgressLineDM;
    engine::Ref<engine::GameObject> _ScoreShadowView;

    TeamColor teamColor() const { return _teamColor; }
    void set_ScoreCP(std::string text) {
        if (_TextCP) _TextCP->set_text(std::move(text));
    }
    void set_ScoreDM(std::string text) {
        if (_TextDM) _TextDM->set_text(std::move(text));
    }
    void set_ColorCP(engine::Color c) {
        if (_TextCP) _TextCP->set_color(c);
    }
    void set_ColorDM(engine::Color c) {
        if (_TextDM) _TextDM->set_color(c);
    }
    ui::SimpleProgressLine* ProgressCP() const { return _SimpleProgressLineCP.get(); }
    ui::SimpleProgressLine* ProgressDM() const { return _SimpleProgressLineDM.get(); }
    void DisableCP();
    void DisableDM();
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_TextCP);
        remap(_TextDM);
        remap(_SimpleProgressLineCP);
        remap(_SimpleProgressLineDM);
        remap(_ScoreShadowView);
    }
};

class TeamFinalScoreView : public core::View {
    FOX_CLASS(TeamFinalScoreView, "TeamFinalScoreView", core::View)
public:
    TeamColor _teamColor = TeamColor::None;
    engine::Ref<engine::Text> _Text;

    TeamColor teamColor() const { return _teamColor; }
    void set_Score(std::string text) {
        if (_Text) _Text->set_text(std::move(text));
    }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Text); }
};

class KillsToWinView : public core::View {
    FOX_CLASS(KillsToWinView, "KillsToWinView", core::View)
public:
    engine::Ref<engine::Text> _Text;
    void set_KillsToWin(std::string text) {
        if (_Text) _Text->set_text(std::move(text));
    }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Text); }
};

// The alarm light of one side's score.
class PointsAlarmView : public core::View {
    FOX_CLASS(PointsAlarmView, "PointsAlarmView", core::View)
public:
    TeamColor _TeamColor = TeamColor::None;
    engine::Ref<engine::Image> _Image;

    TeamColor teamColor() const { return _TeamColor; }
    engine::Color Color() const { return _Image ? _Image->color() : engine::Color(); }
    void set_Color(engine::Color c) {
        if (_Image) _Image->set_color(c);
    }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Image); }
};

// The local player's points (the killer panel).
using PlayerPointsView = ui::PlayerPointsView;

// The effect that plays on a point's disc when it is captured.
class CapturedPointAnimView final : public ui::UiEffectAnimatableView {
    FOX_CLASS(CapturedPointAnimView, "CapturedPointAnimView", ui::UiEffectAnimatableView)
public:
    std::string Group() const override { return "CapturedPoint"; }
};

// One point's disc in the top-centre widget: its colour, fill and name.
class ControlPointUiView : public core::View {
    FOX_CLASS(ControlPointUiView, "ControlPointUiView", core::View)
public:
    engine::Ref<engine::Image> _Image;
    engine::Ref<engine::Text> _Text;
    engine::Ref<CapturedPointAnimView> _CapturedPointAnimView;

    engine::Color Color() const { return _Image ? _Image->color() : engine::Color(); }
    void set_Color(engine::Color c) {
        if (_Image) _Image->set_color(c);
    }
    void set_PointName(std::string name) {
        if (_Text) _Text->set_text(std::move(name));
    }
    float Progress() const { return _Image ? _Image->fillAmount() : 0.0f; }
    void set_Progress(float value) {
        if (_Image) _Image->set_fillAmount(value);
    }
    CapturedPointAnimView* capturedPointAnimView() const { return _CapturedPointAnimView.get(); }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_Image);
        remap(_Text);
        remap(_CapturedPointAnimView);
    }
};

// The discs of the points; entry i belongs to the i-th point.
class ControlPointUiRootView : public core::View {
    FOX_CLASS(ControlPointUiRootView, "ControlPointUiRootView", core::View)
public:
    std::vector<engine::Ref<ControlPointUiView>> ControlPointUiViews;
    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        for (auto& v : ControlPointUiViews) remap(v);
    }
};

// Marks a child of a point that switches off where the mode has no points.
using matchnet::ControlPointDisableView;

// Where the control points' screen markers are held.
class ControlPointsMarkerHolderView final : public core::View {
    FOX_CLASS(ControlPointsMarkerHolderView, "ControlPointsMarkerHolderView", core::View)
};

// A renderer of a point's scenery and the colour property it takes (read by no code; the level view
// colours its materials by name).
class ColorAffectedView final : public core::View {
    FOX_CLASS(ColorAffectedView, "ColorAffectedView", core::View)
public:
    std::string ShaderColorPropertyName;
    bool IsEmission = false;
    engine::Ref<engine::Renderer> Renderer;

    // The object's own renderer when none is set.
    void OnValidate() override {
        if (!Renderer) Renderer = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
    }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(Renderer); }
};

// The battle panels the modes read, by class; their views are listed in their containers.
using battle::WinLosePanel;
using ui::SharedPanel;
class TeamResultsPanel : public core::Panel {
    FOX_CLASS(TeamResultsPanel, "TeamResultsPanel", core::Panel)
};
using ui::MiniMapPanel;

}  // namespace fox::battle::modes
