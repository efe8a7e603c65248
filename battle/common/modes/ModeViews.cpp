/*
 * Looks up palette colours for the mode views, switches off one group of a score view's parts, and
 * gathers the point discs below their root.
 */
#include "battle/common/modes/ModeViews.h"

#include "ui/palette/PalleteColorConfig.h"

namespace fox::battle::modes {

namespace {
// Switches off the whole scene object, so other components on it go too; a null reference is
// skipped.
void Deactivate(engine::Component* c) {
    if (c) c->gameObject()->SetActive(false);
}
}  // namespace

engine::Color RawColor(const std::string& key) {
    auto* palette = ui::PalleteColorConfig::Instance();
    return palette ? palette->GetRawColor(key) : engine::Color::magenta;
}

void TeamScoreView::DisableCP() {
    Deactivate(_SimpleProgressLineCP.get());
    Deactivate(_TextCP.get());
    // This reference is already a scene object, so it is switched directly; DisableDM leaves it
    // alone.
    if (_ScoreShadowView) _ScoreShadowView->SetActive(false);
}

void TeamScoreView::DisableDM() {
    Deactivate(_SimpleProgressLineDM.get());
    Deactivate(_TextDM.get());
}

void ControlPointUiRootView::OnValidate() {
    // Emptied first so that a repeated call does not list a disc twice; the search order then
    // decides which point each disc gets.
    ControlPointUiViews.clear();
    for (ControlPointUiView* v : GetComponentsInChildren<ControlPointUiView>(true))
        ControlPointUiViews.emplace_back(v);
}

}  // namespace fox::battle::modes

FOX_TYPE(fox::battle::modes::CapturedPointAnimView)
FOX_TYPE(fox::battle::modes::ControlPointUiRootView)
FOX_TYPE(fox::battle::modes::ControlPointUiView)
FOX_TYPE(fox::battle::modes::KillsToWinView)
FOX_TYPE(fox::battle::modes::PointsAlarmView)
FOX_TYPE(fox::battle::modes::TeamFinalScoreView)
FOX_TYPE(fox::battle::modes::TeamResultsPanel)
FOX_TYPE(fox::battle::modes::TeamScoreView)

FOX_TYPE(fox::battle::modes::ColorAffectedView)
FOX_TYPE(fox::battle::modes::ControlPointsMarkerHolderView)
