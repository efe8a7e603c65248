/*
 * Adds to a case header's own text the number of reward items that have an id, wrapped in a
 * rich-text colour tag.
 */
#include "menu/rewards/RewardInfoProcesses.h"

#include "core/helpers/Utils.h"
#include "menu/rewards/RewardItemViewProcessors.h"
#include "menu/rewards/RewardViews.h"
#include "runtime/Format.h"
#include "ui/palette/PalleteColor.h"

namespace fox::menu {

void CaseRewardInfoViewInitProcess::OnProcess(core::ViewsContainer& view, const shared::IReward& reward) {
    auto* info = dynamic_cast<RewardInfoView*>(&view);
    if (!info || !info->_Text) return;
    const int filled = FilledRewardItems(reward);
    const std::string colour = core::Utils::ColorToHexRGBA(ui::PalleteColor(kCountColor).ToColor());
    // Appended rather than replaced: a second run on the same view would add a second number.
    info->_Text->set_text(info->_Text->text() + rt::Format(" <color=#{0}>{1}</color>", colour, filled));
}

}  // namespace fox::menu
