#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/common/modes/RatingModel.h"
#include "core/ui/Panel.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "ui/views/UserWidgetView.h"

namespace fox::battle::modes {

using AvatarLookup = std::function<engine::Sprite*(std::int32_t)>;

// The MVP panel: the first ratings into the widgets of matching index.
class RatingGameViewController {
public:
    RatingGameViewController(core::Panel* panel, AvatarLookup avatars);
    void Process(const std::vector<UnitRatingData>& ratings);

private:
    std::vector<engine::Ref<ui::UserWidgetView>> UserWidgets;
    AvatarLookup avatars_;
};

// The team results panel: every unit, the local side first, the local player in its side's
// lowest-indexed widget.
class TeamRatingViewController {
public:
    TeamRatingViewController(core::Panel* panel, AvatarLookup avatars,
                             std::function<void(const std::string&)> error);
    void Process(const std::vector<UnitRatingData>& ratings);

private:
    std::vector<engine::Ref<ui::UserWidgetView>> UserWidgets;
    AvatarLookup avatars_;
    std::function<void(const std::string&)> _Error;
};

}  // namespace fox::battle::modes
